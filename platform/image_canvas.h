// SPDX-License-Identifier: MIT
// The canvas that paints a QImage: what the window shows, saves and prints.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>

#include "canvas.h"

// Black one-pixel lines; black text on opaque white in the application's
// default UI font family at 8 points, on a 96-dpi surface so that the text
// has the same pixel size on every screen. Needs a QGuiApplication (fonts).
class ImageCanvas : public Canvas {
 public:
  ImageCanvas(int width, int height);

  int Width() const override;
  int Height() const override;
  void Clear() override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;

  const QImage& Image() const;

 private:
  QImage image_;
  QPoint pen_;
  QFont font_;
};
