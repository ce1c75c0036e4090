// SPDX-License-Identifier: MIT
// Reads a printed PDF back, for pixel checks: its pages rendered, the pictures
// it carries, and where the dark marks on a rendered page lie.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <filesystem>
#include <vector>

// Renders every page of `pdf` with pdftoppm at `dpi` dots per inch; at 96 one
// pixel stands for one window pixel. Adds a test failure, with pdftoppm's message,
// and returns no pages when the file cannot be rendered.
std::vector<QImage> RenderPdfPages(const std::filesystem::path& pdf, int dpi = 96);

// Only `area` (in pixels at `dpi`, from the sheet's top-left corner) of the
// first page, rendered at `dpi`: a printer's resolution without the whole
// sheet's pixels.
QImage RenderPdfArea(const std::filesystem::path& pdf, int dpi, const QRect& area);

// Every picture in `pdf`, in page order, exactly as stored (no rendering, so no
// scaling or smoothing), through pdfimages; RGB32. Adds a test failure and
// returns none when it cannot run.
std::vector<QImage> PicturesInPdf(const std::filesystem::path& pdf);

// The text of `pdf` as pdftotext reads it, in reading order: what a search
// in a PDF viewer finds. Adds a test failure and returns "" when it cannot run.
QString TextInPdf(const std::filesystem::path& pdf);

// A word of a PDF page and its box, in points from the page's top-left corner.
struct PdfWord {
  QString text;
  double left, top, right, bottom;
};

// The words of each page of `pdf`, in reading order, as pdftotext -bbox finds
// them. Adds a test failure and returns none when it cannot run.
std::vector<std::vector<PdfWord>> WordsInPdf(const std::filesystem::path& pdf);

// Centres of the runs of dark pixels along row `at` (alongRow) or column `at`
// of a rendered page, in pixels.
std::vector<double> DarkRuns(const QImage& page, bool alongRow, int at);
