// SPDX-License-Identifier: MIT
// The file formats a page is written in, one row each of one table: the
// renderer's --format, its guess from a file's extension and its writing all
// read it, so a new format is one row and its writer. Here too are the PNG
// and PDF writers, and the sheet a vector page (PDF or SVG) is laid on; BMP
// is in bmp_file.h, SVG in the svg module.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QSize>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "canvas.h"
#include "save_file.h"

// The picture as the bytes of a PNG file: lossless, so it reads back as the
// same pixels. Throws WriteError if it cannot be encoded.
QByteArray EncodePng(const QImage& image);

// The sheet a vector page is laid on.
enum class Paper {
  kPage,    // a sheet the size of the picture, no margins
  kA4,      // ISO A4
  kLetter,  // US Letter
  kA3,      // ISO A3
};

struct SheetLayout {
  Paper paper = Paper::kPage;
  // false: the picture at its on-screen size (96 pixels to the inch) at the
  // top-left of the printable area, as the window prints it; true: scaled to
  // the printable area's width instead.
  bool fit = false;
  // A4, Letter and A3 on their side, wider than high; else upright.
  bool landscape = false;
};

// Draws page `page` (from 0) of a document on canvas: a picture of the
// canvas's width x height (96-dpi pixels).
using PageDrawer = std::function<void(int page, Canvas& canvas)>;

// A document of pageCount pages of width x height, page i drawn by
// draw(i, canvas), in memory, on sheets as layout says. Throws WriteError if
// it cannot be made; whatever draw throws passes through.
using DocumentWriter = QByteArray (*)(int pageCount, int width, int height,
                                      const SheetLayout& layout, const PageDrawer& draw);

// A picture's bytes in a file format. Throws WriteError if it cannot be encoded.
using ImageWriter = QByteArray (*)(const QImage& image);

struct FileFormat {
  const char* name;  // --format's value and the file name's extension, in lower case: "png"
  // Raster formats hold pixels (an ImageCanvas at any --scale) and have an
  // image writer; vector formats hold lines and text on a sheet (--paper,
  // --fit) and have a document writer.
  ImageWriter image;
  DocumentWriter document;
  bool allPagesInOneFile;  // else a file a page
  const char* module;      // the module its writer loads, or nullptr

  bool Vector() const { return document != nullptr; }
};

// Every format, BMP first: the one a name without a known extension gets.
std::span<const FileFormat> FileFormats();

// The format called name, in any case ("PNG"), or nullptr.
const FileFormat* FindFileFormat(std::string_view name);

// The format a file name's extension asks for: "x.png" PNG, "x.PDF" PDF; BMP
// for a name without a known extension.
const FileFormat& FileFormatOf(std::string_view fileName);

// One PDF document, as DocumentWriter.
QByteArray EncodePdf(int pageCount, int width, int height, const SheetLayout& layout,
                     const PageDrawer& draw);

// The sheet for a picture of width x height (96-dpi pixels), in points, its
// printable area the whole sheet.
QPageLayout SheetFor(const SheetLayout& layout, int width, int height);

// How much the picture is scaled on the sheet: 1 at its on-screen size.
double ScaleOn(const QPageLayout& sheet, const SheetLayout& layout, int width);

// The whole of a sheet of paper (not kPage) in 96-dpi pixels, rounded down:
// A4 on its side is 1122 x 793.
QSize SheetPixels(const SheetLayout& layout);
