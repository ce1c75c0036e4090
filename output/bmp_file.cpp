// SPDX-License-Identifier: MIT
// BMP encoding of a page picture.
#include "bmp_file.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray EncodeBmp(const QImage& image) {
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
