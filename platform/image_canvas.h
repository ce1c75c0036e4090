// The canvas that paints a QImage: what the window shows, saves and prints.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <optional>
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
  void SmallTextOut(int x, int y, const std::string& text) override;
  int SmallTextWidth(const std::string& text) const override;
  int SmallLineHeight() const override;

  const QImage& Image() const;

 private:
  void Write(const QFont& font, int x, int y, const std::string& text);

  QImage image_;
  QPoint pen_;
  QFont font_;
  QFont smallFont_;
  // Made at the first measure and kept: the page cuts many lines to width,
  // and a page without events never needs it.
  mutable std::optional<QFontMetrics> smallMetrics_;
  const QFontMetrics& SmallMetrics() const;
};
