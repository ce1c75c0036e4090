// PNG and PDF encodings of the page picture, and the sheet of a vector page.
#include "page_formats.h"

#include <png.h>

#include <QBuffer>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <csetjmp>
#include <string>
#include <vector>

#include "painter_canvas.h"

namespace {

constexpr int kPngLevel = 6;

// The page is black on white. As a one-bit picture its PNG encodes in a
// fraction of a millisecond (about 1 KB); as 32-bit colour, at any level, it
// takes 6 to 11 ms, more than starting the whole program.
//
// Packs a 32-bit picture into one bit a pixel, 1 for white, rows of stride
// bytes; false if it holds any colour but black and white. No branch on a
// pixel: eight are compared and packed at a time.
bool PackTwoColours(const QImage& image, uchar* bits, qsizetype stride) {
  constexpr QRgb kColour = 0x00ffffffu;
  const int width = image.width();
  const int whole = width / 8 * 8;
  unsigned others = 0;  // not 0: some pixel was neither black nor white
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* to = bits + y * stride;
    for (int x0 = 0; x0 < width; x0 += 8) {
      const int count = x0 < whole ? 8 : width - x0;
      unsigned byte = 0;
      for (int i = 0; i < count; ++i) {
        const QRgb colour = from[x0 + i] & kColour;
        const unsigned white = colour == kColour;
        byte |= white << (7 - i);
        others |= (colour != 0) & !white;
      }
      to[x0 / 8] = static_cast<uchar>(byte);
    }
  }
  return others == 0;
}

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void NoFlush(png_structp) {}

// The picture as a one-bit greyscale PNG into bytes, its rows packed in bits
// (stride bytes a row); false if libpng fails. Nothing here needs unwinding
// when libpng jumps back on an error.
bool WriteOneBitPng(const QImage& image, const uchar* bits, qsizetype stride, QByteArray& bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, AppendPngBytes, NoFlush);
  // A page is long runs of white with short runs of black: unfiltered rows
  // compress best.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kPngLevel);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
               static_cast<png_uint_32>(image.height()), 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
    png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                 static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
  }
  png_write_info(png, info);
  for (int y = 0; y < image.height(); ++y) {
    png_write_row(png, bits + y * stride);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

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
  const QSizeF points(width * kPointsPerInch / kPixelsPerInch,
                      height * kPointsPerInch / kPixelsPerInch);
  return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                     portrait, QMarginsF(), QPageLayout::Point);
}

double ScaleOn(const QPageLayout& sheet, const SheetLayout& layout, int width) {
  if (!layout.fit) return 1.0;
  return sheet.paintRect(QPageLayout::Point).width() * kPixelsPerInch / kPointsPerInch / width;
}

QByteArray EncodePng(const QImage& image) {
  if (image.format() == QImage::Format_RGB32) {
    const qsizetype stride = (image.width() + 7) / 8;
    std::vector<uchar> bits(static_cast<std::size_t>(stride * image.height()));
    if (PackTwoColours(image, bits.data(), stride)) {
      QByteArray bytes;
      bytes.reserve(16 * 1024);
      if (!WriteOneBitPng(image, bits.data(), stride, bytes)) {
        throw WriteError("Cannot encode the picture as PNG");
      }
      return bytes;
    }
  }
  // Any other picture is written as it is, by Qt.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) {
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
