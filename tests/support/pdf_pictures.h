// The pictures a printed PDF carries, exactly as stored (no rendering, so no
// scaling or smoothing), for comparing what was printed with what was shown.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <vector>

// Every picture in `pdf`, in page order, through pdfimages. Adds a test
// failure, with pdfimages' message, and returns none when it cannot run.
inline std::vector<QImage> PicturesInPdf(const std::filesystem::path& pdf) {
  QString program = QStandardPaths::findExecutable("pdfimages");
  if (program.isEmpty()) program = QStandardPaths::findExecutable("pdfimages", {"/usr/bin"});
  if (program.isEmpty()) {
    ADD_FAILURE() << "pdfimages not found: install poppler-utils (scripts/install-deps.sh)";
    return {};
  }
  QTemporaryDir folder;
  if (!folder.isValid()) {
    ADD_FAILURE() << "no temporary folder: " << folder.errorString().toStdString();
    return {};
  }
  QProcess extract;
  extract.setProcessChannelMode(QProcess::MergedChannels);
  // -png writes every picture losslessly, whatever its encoding in the PDF.
  extract.start(program,
                {"-png", QString::fromStdString(pdf.string()), folder.filePath("picture")});
  if (!extract.waitForFinished(30000) || extract.exitStatus() != QProcess::NormalExit ||
      extract.exitCode() != 0) {
    ADD_FAILURE() << "pdfimages failed on " << pdf << ": " << extract.readAll().toStdString();
    return {};
  }
  std::vector<QImage> pictures;
  const QDir dir(folder.path());
  for (const QString& name : dir.entryList({"picture-*.png"}, QDir::Files, QDir::Name)) {
    pictures.emplace_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
  }
  return pictures;
}
