// SPDX-License-Identifier: MIT
// Writing a page picture as a Windows bitmap (BMP) file or byte stream.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

#include "save_file.h"

// The image as the bytes of a BMP file. Throws WriteError if it cannot be encoded.
QByteArray EncodeBmp(const QImage& image);

// Writes the image as BMP under name (exact bytes) through SaveFile.
void SaveBmpFile(const QImage& image, const std::string& name);
