// Writing a page picture as a Windows bitmap (BMP) file or byte stream.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <stdexcept>

// A file could not be written; what() names the file and the system's reason.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The image as the bytes of a BMP file.
QByteArray EncodeBmp(const QImage& image);

// Writes the image as BMP under fileName. A regular file (or a new name) is
// written to a temporary file beside it and renamed over it, so a failed save
// leaves no partial file and the old file untouched. A device or FIFO is
// written in place and never replaced. Throws WriteError on failure.
void SaveBmpFile(const QImage& image, const QString& fileName);
