// Turns a printed PDF back into pictures, one per page, for pixel checks.
#include "pdf_pages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

std::vector<QImage> RenderPdfPages(const std::filesystem::path& pdf, int dpi) {
  QString program = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (program.isEmpty()) {
    program = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"),
                                             {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
  }
  if (program.isEmpty()) {
    ADD_FAILURE() << "pdftoppm not found: install poppler-utils (scripts/install-deps.sh)";
    return {};
  }
  QTemporaryDir folder;
  if (!folder.isValid()) {
    ADD_FAILURE() << "no temporary folder: " << folder.errorString().toStdString();
    return {};
  }
  QProcess render;
  render.setProcessChannelMode(QProcess::MergedChannels);
  render.start(program, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                         QString::fromStdString(pdf.string()), folder.filePath("page")});
  if (!render.waitForFinished(30000) || render.exitStatus() != QProcess::NormalExit ||
      render.exitCode() != 0) {
    ADD_FAILURE() << "pdftoppm failed on " << pdf << ": " << render.readAll().toStdString();
    return {};
  }
  // page-1.png, page-2.png, ... (zero-padded to the same width, so names sort).
  std::vector<QImage> pages;
  const QDir dir(folder.path());
  for (const QString& name :
       dir.entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name)) {
    pages.emplace_back(dir.filePath(name));
  }
  return pages;
}
