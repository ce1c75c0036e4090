// SPDX-License-Identifier: MIT
// The page picture in the file formats besides BMP: PNG (the same pixels),
// and PDF and SVG, where the page is drawn again as vector drawing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>

#include "canvas.h"
#include "save_file.h"

// The picture as the bytes of a PNG file: lossless, so it reads back as the
// same pixels. Throws WriteError if it cannot be encoded.
QByteArray EncodePng(const QImage& image);

// The sheet a vector page is laid on.
enum class Paper {
  kPage,    // a sheet the size of the picture, no margins
  kA4,      // ISO A4, portrait
  kLetter,  // US Letter, portrait
};

struct SheetLayout {
  Paper paper = Paper::kPage;
  // false: the picture at its on-screen size (96 pixels to the inch) at the
  // top-left of the printable area, as the window prints it; true: scaled to
  // the printable area's width instead.
  bool fit = false;
};

// Draws one picture of width x height (96-dpi pixels) per page.
using DrawPage = std::function<void(int page, Canvas& canvas)>;

// One PDF document of pageCount pages, page i drawn by draw(i, canvas), in
// memory. Throws WriteError if it cannot be made; whatever draw throws passes through.
QByteArray EncodePdf(int pageCount, int width, int height, const SheetLayout& layout,
                     const DrawPage& draw);

// One SVG document holding the picture drawn by draw(0, canvas).
QByteArray EncodeSvg(int width, int height, const SheetLayout& layout, const DrawPage& draw);
