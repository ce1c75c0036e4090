// SPDX-License-Identifier: MIT
// The image control: shows a picture at its top-left corner and keeps it.
#pragma once

#include <QImage>
#include <QWidget>

// Holds the last picture it was given, shown or hidden, until the next one
// replaces it; before the first it holds a null image.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
