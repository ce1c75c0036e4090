// SPDX-License-Identifier: MIT
// BMP encoding of a page picture.
#include "bmp_file.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstdint>

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;

void Put16(uchar*& at, uint16_t value) {
  *at++ = static_cast<uchar>(value);
  *at++ = static_cast<uchar>(value >> 8);
}

void Put32(uchar*& at, uint32_t value) {
  Put16(at, static_cast<uint16_t>(value));
  Put16(at, static_cast<uint16_t>(value >> 16));
}

// A 32-bit picture without alpha, as every page is: written here as a 24-bit
// bitmap straight into a buffer of the file's exact size. The bytes are those
// Qt's BMP writer gives; going through it instead would make Qt load and ask
// every image plugin installed whether it wants to write BMP first.
QByteArray EncodeRgb32(const QImage& image) {
  const int width = image.width();
  const int height = image.height();
  const qsizetype rowBytes = (qsizetype{width} * 3 + 3) / 4 * 4;
  const qsizetype pixelBytes = rowBytes * height;
  const qsizetype offset = kFileHeaderBytes + kInfoHeaderBytes;
  QByteArray bytes(offset + pixelBytes, Qt::Uninitialized);
  uchar* at = reinterpret_cast<uchar*>(bytes.data());

  *at++ = 'B';
  *at++ = 'M';
  Put32(at, static_cast<uint32_t>(bytes.size()));
  Put32(at, 0);  // reserved
  Put32(at, static_cast<uint32_t>(offset));

  Put32(at, kInfoHeaderBytes);
  Put32(at, static_cast<uint32_t>(width));
  Put32(at, static_cast<uint32_t>(height));  // positive: the rows go bottom-up
  Put16(at, 1);                              // planes
  Put16(at, 24);                             // bits per pixel
  Put32(at, 0);                              // no compression
  Put32(at, static_cast<uint32_t>(pixelBytes));
  // 2834 dots per metre (72 dpi) is what Qt writes for a picture without one.
  Put32(at, static_cast<uint32_t>(image.dotsPerMeterX() ? image.dotsPerMeterX() : 2834));
  Put32(at, static_cast<uint32_t>(image.dotsPerMeterY() ? image.dotsPerMeterY() : 2834));
  Put32(at, 0);  // colours used: no table
  Put32(at, 0);  // important colours: all

  for (int y = height - 1; y >= 0; --y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* to = at;
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = from[x];
      to[0] = static_cast<uchar>(qBlue(pixel));
      to[1] = static_cast<uchar>(qGreen(pixel));
      to[2] = static_cast<uchar>(qRed(pixel));
      to += 3;
    }
    for (uchar* pad = to; pad < at + rowBytes; ++pad) *pad = 0;
    at += rowBytes;
  }
  return bytes;
}

}  // namespace

QByteArray EncodeBmp(const QImage& image) {
  if (image.format() == QImage::Format_RGB32) return EncodeRgb32(image);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "bmp");
  if (!writer.write(image)) {
    throw WriteError("Cannot encode the picture as BMP: " + writer.errorString().toStdString());
  }
  return bytes;
}

void SaveBmpFile(const QImage& image, const std::string& name) { SaveFile(EncodeBmp(image), name); }
