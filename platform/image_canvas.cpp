// SPDX-License-Identifier: MIT
// The canvas that paints a QImage.
#include "image_canvas.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <algorithm>
#include <string>

#include "canvas_text.h"
#include "user_error.h"

namespace {

// 96 dpi in dots per metre (96 / 0.0254, rounded): an 8-point font is then
// the same number of pixels high on every machine, whatever the screen.
constexpr int kDotsPerMeter96Dpi = 3780;

// A new white picture. Throws UserError when the memory cannot hold it: Qt
// would hand back an empty image and warn about every painting after.
QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) {
    const qint64 bytes = qint64{width} * height * 4;
    const qint64 mebibytes = (bytes + (1 << 20) - 1) >> 20;
    throw UserError("Cannot draw the page: its picture of " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels needs " + std::to_string(mebibytes) +
                    " MiB of memory, which could not be had");
  }
  image.setDotsPerMeterX(kDotsPerMeter96Dpi);
  image.setDotsPerMeterY(kDotsPerMeter96Dpi);
  image.fill(Qt::white);
  return image;
}

// The points of event text at each EventSize.
double EventPoints(EventSize size) {
  return size == EventSize::kLarge ? kEventTextPoints : kSmallTextPoints;
}

int Index(EventSize size) { return size == EventSize::kLarge ? 0 : 1; }

}  // namespace

ImageCanvas::ImageCanvas(int width, int height, double scale)
    : width_(width),
      height_(height),
      scale_(scale),
      image_(WhiteImage(DevicePixel(width, scale), DevicePixel(height, scale))) {
  SetFonts();
}

void ImageCanvas::SetFonts() {
  font_ = PageFont(8.0 * scale_);
  smallFont_ = PageFont(kSmallTextPoints * scale_);
  styled_.clear();
  for (const EventSize size : {EventSize::kLarge, EventSize::kSmall}) {
    eventFonts_[Index(size)] = EventFont(EventPoints(size) * scale_);
  }
}

int ImageCanvas::Width() const { return width_; }

int ImageCanvas::Height() const { return height_; }

double ImageCanvas::Scale() const { return scale_; }

void ImageCanvas::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  SetFonts();
}

void ImageCanvas::Clear() {
  // Filled in place when no one holds a copy of the picture and it is of the
  // scale drawn for. A copy the window still shows keeps the old page: then a
  // new white image, since a fill would first copy the old page only to paint
  // over it.
  const int deviceWidth = DevicePixel(width_, scale_);
  const int deviceHeight = DevicePixel(height_, scale_);
  if (image_.isDetached() && image_.width() == deviceWidth && image_.height() == deviceHeight) {
    image_.fill(Qt::white);
  } else {
    image_ = WhiteImage(deviceWidth, deviceHeight);
  }
  pen_ = QPoint(0, 0);
}

void ImageCanvas::MoveTo(int x, int y) { pen_ = QPoint(x, y); }

void ImageCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  const int width = RuleWidth(scale_);
  const QPoint a(DevicePixel(pen_.x(), scale_), DevicePixel(pen_.y(), scale_));
  const QPoint b(DevicePixel(x, scale_), DevicePixel(y, scale_));
  QPainter painter(&image_);
  if (a.x() == b.x() || a.y() == b.y()) {
    // A rule: every pixel from its start to its end, both included, the
    // rule's width to the right of or below its path.
    const QRect ends = QRect(a, b).normalized();
    painter.fillRect(ends.adjusted(0, 0, width - 1, width - 1), Qt::black);
  } else {
    painter.setPen(QPen(Qt::black, width));
    painter.drawLine(a, b);
  }
  pen_ = to;
}

void ImageCanvas::TextOut(int x, int y, const std::string& text) { Write(font_, x, y, text); }

void ImageCanvas::SmallTextOut(int x, int y, const std::string& text) {
  Write(smallFont_, x, y, text);
}

int ImageCanvas::TextWidth(const std::string& text) const {
  return Metrics().horizontalAdvance(QString::fromStdString(text));
}

int ImageCanvas::SmallTextWidth(const std::string& text) const {
  return SmallMetrics().horizontalAdvance(QString::fromStdString(text));
}

int ImageCanvas::SmallLineHeight() const { return SmallMetrics().height(); }

void ImageCanvas::StyledTextOut(int x, int y, const std::string& text, const TextStyle& style) {
  Styled(style).Stamp(image_, QPoint(DevicePixel(x, scale_), DevicePixel(y, scale_)), text);
}

int ImageCanvas::StyledTextWidth(const std::string& text, const TextStyle& style) const {
  return Styled(style).Width(text);
}

int ImageCanvas::StyledLineHeight(const TextStyle& style) const {
  return Styled(style).LineHeight();
}

// The place's pixels: those its layout covers, less any that would leave
// no blank pixel between the text and a rule beside the place (below scale
// 1 a layout unit is less than a pixel).
void ImageCanvas::EventTextOut(const LinePlace& place, int x, EventSize size,
                               const std::string& text) {
  const int rule = RuleWidth(scale_);
  const int bottom = place.top + EventLineHeight();
  const QPoint topLeft(
      std::max(DevicePixel(place.left, scale_), DevicePixel(place.left - 2, scale_) + rule + 1),
      std::max(DevicePixel(place.top, scale_), DevicePixel(place.top - 2, scale_) + rule + 1));
  const QPoint end(
      std::min(DevicePixel(place.right, scale_), DevicePixel(place.right + 1, scale_) - 1),
      std::min(DevicePixel(bottom, scale_), DevicePixel(bottom + 1, scale_) - 1));
  if (end.x() <= topLeft.x() || end.y() <= topLeft.y()) return;
  QPainter painter(&image_);
  painter.setClipRect(QRect(topLeft, end - QPoint(1, 1)));
  WriteBareText(painter, eventFonts_[Index(size)],
                QPointF(DevicePixel(x, scale_), DevicePixel(place.top, scale_)),
                QString::fromStdString(text));
}

int ImageCanvas::EventTextWidth(EventSize size, const std::string& text) const {
  return EventMetrics(size).horizontalAdvance(QString::fromStdString(text));
}

int ImageCanvas::EventLineHeight() const {
  return std::max(EventMetrics(EventSize::kLarge).height(),
                  EventMetrics(EventSize::kSmall).height());
}

void ImageCanvas::Write(const QFont& font, int x, int y, const std::string& text) {
  QPainter painter(&image_);
  WriteText(painter, font, QPointF(DevicePixel(x, scale_), DevicePixel(y, scale_)),
            QString::fromStdString(text));
}

const QImage& ImageCanvas::Image() const { return image_; }

// Measured in the layout's units, the font at scale 1, so that a line is cut
// at the same letter and a text aligned at the same place on every screen and
// in every file.
const QFontMetrics& ImageCanvas::Metrics() const {
  if (!metrics_) metrics_.emplace(PageFont(8.0), &image_);
  return *metrics_;
}

const QFontMetrics& ImageCanvas::SmallMetrics() const {
  if (!smallMetrics_) smallMetrics_.emplace(PageFont(kSmallTextPoints), &image_);
  return *smallMetrics_;
}

const StyledFont& ImageCanvas::Styled(const TextStyle& style) const {
  for (const StyledFont& styled : styled_) {
    if (styled.Style() == style) return styled;
  }
  return styled_.emplace_back(style, StyleFont(style, scale_), StyleFont(style, 1.0), &image_);
}

const QFontMetrics& ImageCanvas::EventMetrics(EventSize size) const {
  std::optional<QFontMetrics>& metrics = eventMetrics_[Index(size)];
  if (!metrics) metrics.emplace(EventFont(EventPoints(size)), &image_);
  return *metrics;
}
