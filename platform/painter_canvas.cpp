// SPDX-License-Identifier: MIT
// A canvas that paints through a QPainter on any paint device.
#include "painter_canvas.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>

#include "canvas_text.h"

namespace {

// A one-pixel line on the screen covers the pixels from its start to its end
// inclusive, each a unit square whose corner is the pixel's coordinates. A
// vector line of width 1 is centred on its path, so the path runs through the
// pixels' centres, and its square caps reach the outer edges of the end pixels.
QPointF PixelCentre(QPoint p) { return QPointF(p.x() + 0.5, p.y() + 0.5); }

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {
  // ImageCanvas's font: 8 points on a 96-dpi surface. The device may count
  // more units per inch than that; the painter's transform scales them back.
  const int deviceDpi = painter_.device() ? painter_.device()->logicalDpiY() : kPixelsPerInch;
  font_ = PageFont(8.0 * kPixelsPerInch / deviceDpi);
  smallFont_ = PageFont(kSmallTextPoints * kPixelsPerInch / deviceDpi);
  eventFont_ = EventFont(kEventTextPoints * kPixelsPerInch / deviceDpi);
  smallEventFont_ = EventFont(kSmallTextPoints * kPixelsPerInch / deviceDpi);
}

int PainterCanvas::Width() const { return width_; }

int PainterCanvas::Height() const { return height_; }

void PainterCanvas::Clear() {
  painter_.fillRect(QRectF(0, 0, width_, height_), Qt::white);
  pen_ = QPoint(0, 0);
}

void PainterCanvas::MoveTo(int x, int y) { pen_ = QPoint(x, y); }

void PainterCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap));
  painter_.drawLine(PixelCentre(pen_), PixelCentre(to));
  pen_ = to;
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) { Write(font_, x, y, text); }

void PainterCanvas::SmallTextOut(int x, int y, const std::string& text) {
  Write(smallFont_, x, y, text);
}

int PainterCanvas::TextWidth(const std::string& text) const {
  return Metrics().horizontalAdvance(QString::fromStdString(text));
}

int PainterCanvas::SmallTextWidth(const std::string& text) const {
  return SmallMetrics().horizontalAdvance(QString::fromStdString(text));
}

int PainterCanvas::SmallLineHeight() const { return SmallMetrics().height(); }

void PainterCanvas::StyledTextOut(int x, int y, const std::string& text, const TextStyle& style) {
  Styled(style).Write(painter_, QPointF(x, y), text);
}

int PainterCanvas::StyledTextWidth(const std::string& text, const TextStyle& style) const {
  return Styled(style).Width(text);
}

int PainterCanvas::StyledLineHeight(const TextStyle& style) const {
  return Styled(style).LineHeight();
}

void PainterCanvas::EventTextOut(const LinePlace& place, int x, EventSize size,
                                 const std::string& text) {
  WriteBareText(painter_, EventFontOf(size), QPointF(x, place.top), QString::fromStdString(text));
}

int PainterCanvas::EventTextWidth(EventSize size, const std::string& text) const {
  return EventMetrics(size).horizontalAdvance(QString::fromStdString(text));
}

int PainterCanvas::EventLineHeight() const {
  return std::max(EventMetrics(EventSize::kLarge).height(),
                  EventMetrics(EventSize::kSmall).height());
}

const QFont& PainterCanvas::EventFontOf(EventSize size) const {
  return size == EventSize::kLarge ? eventFont_ : smallEventFont_;
}

void PainterCanvas::Write(const QFont& font, int x, int y, const std::string& text) {
  WriteText(painter_, font, QPointF(x, y), QString::fromStdString(text));
}

const QFontMetrics& PainterCanvas::Metrics() const {
  if (!metrics_) metrics_.emplace(font_, painter_.device());
  return *metrics_;
}

const QFontMetrics& PainterCanvas::SmallMetrics() const {
  if (!smallMetrics_) smallMetrics_.emplace(smallFont_, painter_.device());
  return *smallMetrics_;
}

// The font of a style as the constructor makes the page's two: the device's
// units per inch scaled back to the canvas's 96.
const StyledFont& PainterCanvas::Styled(const TextStyle& style) const {
  for (const StyledFont& styled : styled_) {
    if (styled.Style() == style) return styled;
  }
  const int deviceDpi = painter_.device() ? painter_.device()->logicalDpiY() : kPixelsPerInch;
  const QFont font = StyleFont(style, kPixelsPerInch / deviceDpi);
  return styled_.emplace_back(style, font, font, painter_.device());
}

const QFontMetrics& PainterCanvas::EventMetrics(EventSize size) const {
  std::optional<QFontMetrics>& metrics =
      size == EventSize::kLarge ? eventMetrics_ : smallEventMetrics_;
  if (!metrics) metrics.emplace(EventFontOf(size), painter_.device());
  return *metrics;
}
