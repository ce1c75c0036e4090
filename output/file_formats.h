// SPDX-License-Identifier: MIT
// The page picture in the file formats besides BMP: PNG (the same pixels),
// and PDF, where the page is drawn again as vector drawing, and the sheet a
// vector page (PDF or SVG) is laid on.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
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

// The sheet for a picture of width x height (96-dpi pixels), in points, its
// printable area the whole sheet.
QPageLayout SheetFor(const SheetLayout& layout, int width, int height);

// How much the picture is scaled on the sheet: 1 at its on-screen size.
double ScaleOn(const QPageLayout& sheet, const SheetLayout& layout, int width);
