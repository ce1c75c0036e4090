// SPDX-License-Identifier: MIT
// The image control: shows a picture at its top-left corner and keeps it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// Holds the last picture it was given, shown or hidden, until the next one
// replaces it; before the first it holds a null image.
//
// A picture drawn for the screen has the screen's device-pixel ratio and
// lands on the screen's pixels one for one. When the box finds itself on a
// screen of another ratio than its picture's, it asks for the picture again
// (SetRedraw) before it paints, rather than let Qt stretch it.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const;

  // Called, when set, to draw the picture anew for the box's current ratio.
  void SetRedraw(std::function<void()> redraw);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  std::function<void()> redraw_;
};
