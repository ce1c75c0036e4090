// SPDX-License-Identifier: MIT
// The canvas that paints a QImage.
#include "image_canvas.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QString>

namespace {

// 96 dpi in dots per metre (96 / 0.0254, rounded): an 8-point font is then
// the same number of pixels high on every machine, whatever the screen.
constexpr int kDotsPerMeter96Dpi = 3780;

QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter96Dpi);
  image.setDotsPerMeterY(kDotsPerMeter96Dpi);
  image.fill(Qt::white);
  return image;
}

}  // namespace

ImageCanvas::ImageCanvas(int width, int height) : image_(WhiteImage(width, height)) {
  font_ = QFont(QGuiApplication::font().family());
  font_.setPointSize(8);
  // Plain black pixels, no grey fringes: the page is pure black and white,
  // like the rules, and stays crisp when saved or printed.
  font_.setStyleStrategy(QFont::NoAntialias);
}

int ImageCanvas::Width() const { return image_.width(); }

int ImageCanvas::Height() const { return image_.height(); }

void ImageCanvas::Clear() {
  // A new image rather than a fill: a copy the window still shows keeps the
  // old page instead of changing under it.
  image_ = WhiteImage(image_.width(), image_.height());
  pen_ = QPoint(0, 0);
}

void ImageCanvas::MoveTo(int x, int y) { pen_ = QPoint(x, y); }

void ImageCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  QPainter painter(&image_);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(pen_, to);
  pen_ = to;
}

void ImageCanvas::TextOut(int x, int y, const std::string& text) {
  const QString qtext = QString::fromStdString(text);
  QPainter painter(&image_);
  painter.setFont(font_);
  const QFontMetrics metrics = painter.fontMetrics();
  // The opaque background is the text's cell: its advance by the font's height.
  painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()), Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
}

const QImage& ImageCanvas::Image() const { return image_; }
