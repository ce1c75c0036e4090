// SPDX-License-Identifier: MIT
// Printing the window's picture and choosing the printer, through Qt's print support.
#include "printing.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include "canvas.h"
#include "save_file.h"

namespace {

// A message naming a printer or a PDF file, the name quoted on one line as
// every message names files.
PrintError ErrorNaming(const char* format, const QString& name) {
  const QString quoted =
      QString::fromStdString(QuotedFileName(QFile::encodeName(name).toStdString()));
  return PrintError(QString::fromLatin1(format).arg(quoted).toStdString());
}

// The settings a user can see or change in the print dialog, carried over to a
// fresh printer on the same queue (or the same PDF file).
std::unique_ptr<QPrinter> CopyPrinter(const QPrinter& from) {
  std::unique_ptr<QPrinter> to;
  if (from.outputFormat() == QPrinter::NativeFormat) {
    to = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(from.printerName()));
  } else {
    to = std::make_unique<QPrinter>();
    to->setOutputFormat(QPrinter::PdfFormat);
    to->setOutputFileName(from.outputFileName());
  }
  to->setFullPage(from.fullPage());
  to->setPageLayout(from.pageLayout());
  to->setResolution(from.resolution());
  to->setCopyCount(from.copyCount());
  to->setCollateCopies(from.collateCopies());
  to->setColorMode(from.colorMode());
  to->setDuplex(from.duplex());
  to->setPageOrder(from.pageOrder());
  to->setPaperSource(from.paperSource());
  to->setPrintRange(from.printRange());
  to->setFromTo(from.fromPage(), from.toPage());
  to->setDocName(from.docName());
  to->setCreator(from.creator());
  to->setFontEmbeddingEnabled(from.fontEmbeddingEnabled());
  to->setPdfVersion(from.pdfVersion());
  return to;
}

}  // namespace

bool PrinterAvailable() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

void PrintPages(QPrinter& printer, int count, const std::function<void(int, QPainter&)>& draw) {
  QString target;
  if (printer.outputFormat() == QPrinter::NativeFormat) {
    // QPrinter's own state cannot tell: on a queue that has since been deleted
    // it "prints" into nothing. Only the print system's list says.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    target = printer.printerName();
    if (printers.isEmpty() || target.isEmpty()) throw PrintError(kNoPrinterMessage);
    if (!printers.contains(target))
      throw ErrorNaming("The printer %1 is not available", target);
  } else {
    // A PDF file chosen by the user needs no queue at all. PDF output without
    // a file is Qt's stand-in when the print system lists no printer.
    target = printer.outputFileName();
    if (target.isEmpty()) throw PrintError(kNoPrinterMessage);
  }

  // The picture goes at the corner of what the printer can print: the sheet's
  // own corner moved in by the printer's minimum margins, and no further (Qt
  // would otherwise add default margins of its own on a sheet printable to
  // the edge). Full-page mode puts (0, 0) at the sheet's corner.
  const bool wasFullPage = printer.fullPage();
  printer.setFullPage(true);
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Point);
  const QMarginsF minimum = layout.minimumMargins();

  QPainter painter;
  if (!painter.begin(&printer)) {
    printer.setFullPage(wasFullPage);
    throw ErrorNaming("Could not start printing on %1", target);
  }
  painter.translate(minimum.left() * printer.logicalDpiX() / kPointsPerInch,
                    minimum.top() * printer.logicalDpiY() / kPointsPerInch);
  painter.scale(printer.logicalDpiX() / kPixelsPerInch, printer.logicalDpiY() / kPixelsPerInch);
  bool failed = false;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !printer.newPage()) {
      failed = true;
      break;
    }
    painter.save();
    draw(i, painter);
    painter.restore();
  }
  // end() reports success even when the scheduler later rejects the job; a false
  // here is a failure seen on our side (the spool file could not be written).
  if (!painter.end()) failed = true;
  printer.setFullPage(wasFullPage);
  if (failed) throw ErrorNaming("Printing on %1 failed", target);
}

std::unique_ptr<QPrinter> RunPrintOptions(const QPrinter& current, QWidget* parent) {
  std::unique_ptr<QPrinter> candidate = CopyPrinter(current);
  QPrintDialog dialog(candidate.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return candidate;
}
