// SPDX-License-Identifier: MIT
// Reads a printed PDF back through poppler's command-line tools.
#include "pdf_pages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "child_process.h"

namespace {

// Runs poppler's `tool` on `pdf` with `options`, writing PNG files named
// `prefix`-N.png into `folder`; then loads them in order. On any failure adds a
// test failure naming the tool and returns nothing.
std::vector<QImage> RunPdfTool(const QString& tool, const QStringList& options,
                               const std::filesystem::path& pdf, const QString& prefix) {
  QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) program = QStandardPaths::findExecutable(tool, {"/usr/bin", "/bin"});
  if (program.isEmpty()) {
    ADD_FAILURE() << tool.toStdString()
                  << " not found: install poppler-utils (scripts/install-deps.sh)";
    return {};
  }
  QTemporaryDir folder;
  if (!folder.isValid()) {
    ADD_FAILURE() << "no temporary folder: " << folder.errorString().toStdString();
    return {};
  }
  ChildOptions merged;
  merged.mergeErrors = true;
  merged.timeoutMs = 30000;
  const ChildResult run = RunChild(
      program, QStringList(options) << QString::fromStdString(pdf.string()) << folder.filePath(prefix),
      merged);
  if (!run.finished || run.exitCode != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed on " << pdf << ": " << run.out << run.err;
    return {};
  }
  // prefix-1.png, prefix-2.png, ... (zero-padded to the same width, so names sort).
  std::vector<QImage> images;
  const QDir dir(folder.path());
  for (const QString& name : dir.entryList({prefix + "-*.png"}, QDir::Files, QDir::Name)) {
    images.emplace_back(dir.filePath(name));
  }
  return images;
}

}  // namespace

std::vector<QImage> RenderPdfPages(const std::filesystem::path& pdf, int dpi) {
  return RunPdfTool("pdftoppm", {"-r", QString::number(dpi), "-png"}, pdf, "page");
}

QImage RenderPdfArea(const std::filesystem::path& pdf, int dpi, const QRect& area) {
  const std::vector<QImage> pages =
      RunPdfTool("pdftoppm",
                 {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-x", QString::number(area.x()),
                  "-y", QString::number(area.y()), "-W", QString::number(area.width()), "-H",
                  QString::number(area.height()), "-png"},
                 pdf, "area");
  return pages.empty() ? QImage() : pages.front();
}

std::vector<QImage> PicturesInPdf(const std::filesystem::path& pdf) {
  // -png writes every picture losslessly, whatever its encoding in the PDF.
  std::vector<QImage> pictures = RunPdfTool("pdfimages", {"-png"}, pdf, "picture");
  for (QImage& picture : pictures) picture = picture.convertToFormat(QImage::Format_RGB32);
  return pictures;
}

QString TextInPdf(const std::filesystem::path& pdf) {
  QString program = QStandardPaths::findExecutable("pdftotext");
  if (program.isEmpty())
    program = QStandardPaths::findExecutable("pdftotext", {"/usr/bin", "/bin"});
  if (program.isEmpty()) {
    ADD_FAILURE() << "pdftotext not found: install poppler-utils (scripts/install-deps.sh)";
    return {};
  }
  QProcess run;
  run.start(program, {QString::fromStdString(pdf.string()), "-"});
  if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit ||
      run.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed on " << pdf << ": "
                  << run.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(run.readAllStandardOutput());
}

std::vector<std::vector<PdfWord>> WordsInPdf(const std::filesystem::path& pdf) {
  const ChildResult run =
      RunChild("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
  if (!run.finished || run.exitCode != 0) {
    ADD_FAILURE() << "pdftotext -bbox failed on " << pdf << ": " << run.err;
    return {};
  }
  const QString xml = QString::fromStdString(run.out);
  static const QRegularExpression kTag(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
      "yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<std::vector<PdfWord>> pages;
  for (auto it = kTag.globalMatch(xml); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0) == "<page ") {
      pages.emplace_back();
      continue;
    }
    QString text = m.captured(5);
    text.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">");
    text.replace("&amp;", "&");
    if (!pages.empty()) {
      pages.back().push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(),
                              m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
  }
  return pages;
}

std::vector<double> DarkRuns(const QImage& page, bool alongRow, int at) {
  const int length = alongRow ? page.width() : page.height();
  std::vector<double> centres;
  int start = -1;
  for (int i = 0; i <= length; ++i) {
    const bool dark = i < length && qGray(alongRow ? page.pixel(i, at) : page.pixel(at, i)) < 128;
    if (dark && start < 0) start = i;
    if (!dark && start >= 0) {
      centres.push_back((start + i) / 2.0);  // centre of pixels start..i-1
      start = -1;
    }
  }
  return centres;
}
