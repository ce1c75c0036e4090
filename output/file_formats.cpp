// SPDX-License-Identifier: MIT
// PNG and PDF encodings of the page picture, and the sheet of a vector page.
#include "file_formats.h"

#include <png.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QBuffer>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <iterator>
#include <string>
#include <vector>

#include "painter_canvas.h"
#include "pdf_text_map.h"

namespace {

// zlib's fastest level: on a page it takes about 0.13 ms less than the
// default level 6 and writes about 1.8 KB instead of 1.1 KB; level 9 takes
// over 2 ms more. Other strategies (run-length) gave larger files, no faster.
constexpr int kPngLevel = 1;

// The page is black on white. As a one-bit picture its PNG encodes in a
// fraction of a millisecond (about 1 KB); as 32-bit colour, at any level, it
// takes 6 to 11 ms, more than starting the whole program.
//
// Packs a 32-bit picture into one bit a pixel, 1 for white, rows of stride
// bytes; false if it holds any colour but black and white. No branch on a
// pixel: eight at a time are compared (four to an SSE2 instruction where the
// processor has it) and their bits gathered into a byte.
constexpr QRgb kWhite = 0x00ffffffu;

// Bit i of a gathered byte belongs to pixel i; in the file pixel 0 is the
// highest bit.
constexpr std::array<uchar, 256> kReversed = [] {
  std::array<uchar, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned reversed = 0;
    for (unsigned bit = 0; bit < 8; ++bit) reversed |= ((i >> bit) & 1u) << (7 - bit);
    table[i] = static_cast<uchar>(reversed);
  }
  return table;
}();

#ifdef __SSE2__
struct EightPixels {
  __m128i others = _mm_setzero_si128();  // lanes not 0: a pixel neither black nor white
  uchar operator()(const QRgb* from) {
    const __m128i colour = _mm_set1_epi32(static_cast<int>(kWhite));
    const __m128i zero = _mm_setzero_si128();
    const __m128i low =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), colour);
    const __m128i high =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4)), colour);
    const __m128i lowWhite = _mm_cmpeq_epi32(low, colour);
    const __m128i highWhite = _mm_cmpeq_epi32(high, colour);
    const __m128i lowPure = _mm_or_si128(lowWhite, _mm_cmpeq_epi32(low, zero));
    const __m128i highPure = _mm_or_si128(highWhite, _mm_cmpeq_epi32(high, zero));
    others = _mm_or_si128(others,
                          _mm_andnot_si128(_mm_and_si128(lowPure, highPure), _mm_set1_epi32(-1)));
    const int bits = _mm_movemask_ps(_mm_castsi128_ps(lowWhite)) |
                     _mm_movemask_ps(_mm_castsi128_ps(highWhite)) << 4;
    return kReversed[static_cast<unsigned>(bits)];
  }
  bool TwoColours() const { return _mm_movemask_epi8(others) == 0; }
};
#else
struct EightPixels {
  unsigned others = 0;
  uchar operator()(const QRgb* from) {
    unsigned bits = 0;
    for (int i = 0; i < 8; ++i) {
      const QRgb colour = from[i] & kWhite;
      bits |= static_cast<unsigned>(colour == kWhite) << i;
      // Neither 0 (black) nor kWhite: colour - 1 wraps to the top for black.
      others |= static_cast<unsigned>(colour - 1u < kWhite - 1u);
    }
    return kReversed[bits];
  }
  bool TwoColours() const { return others == 0; }
};
#endif

bool PackTwoColours(const QImage& image, uchar* bits, qsizetype stride) {
  const int width = image.width();
  const int whole = width / 8 * 8;
  EightPixels pack;
  // Past the last whole byte of a row, pixels beyond the width count as black.
  QRgb rest[8];
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* to = bits + y * stride;
    for (int x0 = 0; x0 < whole; x0 += 8) to[x0 / 8] = pack(from + x0);
    if (whole < width) {
      std::fill(std::begin(rest), std::end(rest), 0u);
      std::copy(from + whole, from + width, rest);
      to[whole / 8] = pack(rest);
    }
  }
  return pack.TwoColours();
}

// A page with events has grey pixels too, at the edges of their letters:
// packed into one byte a pixel, its grey; false if any pixel is coloured.
bool PackGrey(const QImage& image, uchar* bytes) {
  const int width = image.width();
  QRgb others = 0;  // not 0: a pixel whose red, green and blue differ
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* to = bytes + qsizetype{y} * width;
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = from[x];
      others |= (pixel ^ (pixel >> 8)) & 0xFFFFu;
      to[x] = static_cast<uchar>(pixel);
    }
  }
  return others == 0;
}

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void NoFlush(png_structp) {}

// The picture as a greyscale PNG of `depth` bits a pixel (1 or 8) into
// bytes, its rows packed so (stride bytes a row); false if libpng fails.
// Nothing here needs unwinding when libpng jumps back on an error.
bool WriteGreyPng(const QImage& image, int depth, const uchar* bits, qsizetype stride,
                  QByteArray& bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, AppendPngBytes, NoFlush);
  // A page is long runs of white with short runs of black (and a few greys):
  // unfiltered rows compress well, and filtering costs time for nothing.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kPngLevel);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
               static_cast<png_uint_32>(image.height()), depth, PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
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

// The size of a paper: A4, Letter or A3 (and A4 for kPage, which has none of
// its own).
QPageSize PaperSize(Paper paper) {
  switch (paper) {
    case Paper::kA3:
      return QPageSize(QPageSize::A3);
    case Paper::kLetter:
      return QPageSize(QPageSize::Letter);
    case Paper::kA4:
    case Paper::kPage:
      break;
  }
  return QPageSize(QPageSize::A4);
}

}  // namespace

QSize SheetPixels(const SheetLayout& layout) {
  const QRectF points = SheetFor(layout, 1, 1).fullRect(QPageLayout::Point);
  return QSize(static_cast<int>(points.width() * kPixelsPerInch / kPointsPerInch),
               static_cast<int>(points.height() * kPixelsPerInch / kPointsPerInch));
}

QPageLayout SheetFor(const SheetLayout& layout, int width, int height) {
  const QPageLayout::Orientation portrait = QPageLayout::Portrait;
  if (layout.paper != Paper::kPage) {
    // A file has no unprintable border: the whole sheet is printable, as
    // for the window printing into a PDF file.
    return QPageLayout(PaperSize(layout.paper),
                       layout.landscape ? QPageLayout::Landscape : portrait, QMarginsF(),
                       QPageLayout::Point);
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
    const auto write = [&](int depth, const std::vector<uchar>& bits, qsizetype stride) {
      QByteArray bytes;
      bytes.reserve(4 * 1024);  // a page is about 1 KB
      if (!WriteGreyPng(image, depth, bits.data(), stride, bytes)) {
        throw WriteError("Cannot encode the picture as PNG");
      }
      // Thousands of pages may wait in memory to be saved: each at its size.
      bytes.squeeze();
      return bytes;
    };
    const qsizetype stride = (image.width() + 7) / 8;
    std::vector<uchar> bits(static_cast<std::size_t>(stride * image.height()));
    if (PackTwoColours(image, bits.data(), stride)) return write(1, bits, stride);
    std::vector<uchar> greys(static_cast<std::size_t>(qsizetype{image.width()} * image.height()));
    if (PackGrey(image, greys.data())) return write(8, greys, image.width());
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
                     const PageDrawer& draw) {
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
  NameGlyphsByTheirLetters(bytes);
  return bytes;
}
