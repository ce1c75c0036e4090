// SPDX-License-Identifier: MIT
// PNG, PDF and SVG encodings of the page picture.
#include "page_formats.h"

#include <QBuffer>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <optional>
#include <string>

#include "painter_canvas.h"

namespace {

// The page is black on white. As a one-bit picture its PNG encodes in about
// 0.2 ms at zlib's default level (about 1 KB); as 32-bit colour, at any level,
// it takes 6 to 11 ms, more than starting the whole program.
std::optional<QImage> TwoColourPicture(const QImage& image) {
  if (image.format() != QImage::Format_RGB32) return std::nullopt;
  const QRgb black = qRgb(0, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  QImage bits(image.size(), QImage::Format_Mono);
  bits.setColorTable({black, white});
  bits.setDotsPerMeterX(image.dotsPerMeterX());
  bits.setDotsPerMeterY(image.dotsPerMeterY());
  const int width = image.width();
  const int height = image.height();
  for (int y = 0; y < height; ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* to = bits.scanLine(y);
    for (int x0 = 0; x0 < width; x0 += 8) {
      uchar byte = 0;
      const int end = std::min(width, x0 + 8);
      for (int x = x0; x < end; ++x) {
        const QRgb pixel = from[x] | 0xff000000u;
        if (pixel == white) {
          byte |= static_cast<uchar>(0x80 >> (x - x0));
        } else if (pixel != black) {
          return std::nullopt;
        }
      }
      to[x0 >> 3] = byte;
    }
  }
  return bits;
}

QPageLayout SheetFor(const SheetLayout& layout, int width, int height) {
  const QPageLayout::Orientation portrait = QPageLayout::Portrait;
  switch (layout.paper) {
    case Paper::kA4:
    case Paper::kLetter: {
      const QPageSize size(layout.paper == Paper::kA4 ? QPageSize::A4 : QPageSize::Letter);
      // A file has no unprintable border: the whole sheet is printable, as
      // for the window printing into a PDF file.
      return QPageLayout(size, portrait, QMarginsF(), QPageLayout::Point);
    }
    case Paper::kPage:
      break;
  }
  const QSizeF points(width * kPointsPerInch / kPixelsPerInch, height * kPointsPerInch / kPixelsPerInch);
  return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                     portrait, QMarginsF(), QPageLayout::Point);
}

// How much the picture is scaled on the sheet: 1 at its on-screen size.
double ScaleOn(const QPageLayout& sheet, const SheetLayout& layout, int width) {
  if (!layout.fit) return 1.0;
  return sheet.paintRect(QPageLayout::Point).width() * kPixelsPerInch / kPointsPerInch / width;
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  const std::optional<QImage> twoColours = TwoColourPicture(image);
  if (!writer.write(twoColours ? *twoColours : image)) {
    throw WriteError("Cannot encode the picture as PNG: " + writer.errorString().toStdString());
  }
  return bytes;
}

QByteArray EncodePdf(int pageCount, int width, int height, const SheetLayout& layout,
                     const DrawPage& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator("monthpage-render");
  // One device unit is one pixel of the picture on a 96-dpi screen.
  writer.setResolution(static_cast<int>(kPixelsPerInch));
  const QPageLayout sheet = SheetFor(layout, width, height);
  if (!writer.setPageLayout(sheet)) throw WriteError("Cannot lay out the PDF's pages");

  QPainter painter;
  if (!painter.begin(&writer)) throw WriteError("Cannot start the PDF document");
  // (0, 0) is the top-left corner of the printable area.
  const double scale = ScaleOn(sheet, layout, width);
  painter.scale(scale, scale);
  for (int page = 0; page < pageCount; ++page) {
    if (page > 0 && !writer.newPage()) throw WriteError("Cannot add a page to the PDF");
    PainterCanvas canvas(painter, width, height);
    draw(page, canvas);
  }
  if (!painter.end()) throw WriteError("Cannot finish the PDF document");
  return bytes;
}

QByteArray EncodeSvg(int width, int height, const SheetLayout& layout, const DrawPage& draw) {
  const QPageLayout sheet = SheetFor(layout, width, height);
  const double pixelsPerPoint = kPixelsPerInch / kPointsPerInch;
  const QSizeF sheetPixels = sheet.fullRect(QPageLayout::Point).size() * pixelsPerPoint;
  const QPointF corner = sheet.paintRect(QPageLayout::Point).topLeft() * pixelsPerPoint;

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setTitle("Calendar page");
  generator.setDescription("Drawn by monthpage-render");
  generator.setResolution(static_cast<int>(kPixelsPerInch));
  generator.setSize(sheetPixels.toSize());
  generator.setViewBox(QRectF(QPointF(0, 0), sheetPixels));

  QPainter painter;
  if (!painter.begin(&generator)) throw WriteError("Cannot start the SVG document");
  painter.translate(corner);
  const double scale = ScaleOn(sheet, layout, width);
  painter.scale(scale, scale);
  PainterCanvas canvas(painter, width, height);
  draw(0, canvas);
  if (!painter.end()) throw WriteError("Cannot finish the SVG document");
  return bytes;
}
