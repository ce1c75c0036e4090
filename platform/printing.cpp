// Printing the window's picture and choosing the printer, through Qt's print support.
#include "printing.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

namespace {

// The window's pixels are laid out at 96 per inch.
constexpr double kScreenDpi = 96.0;

PrintError ErrorNaming(const char* format, const QString& name) {
  return PrintError(QString::fromLatin1(format).arg(name).toStdString());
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

void PrintImage(QPrinter& printer, const QImage& image) { PrintImages(printer, {image}); }

void PrintImages(QPrinter& printer, const std::vector<QImage>& images) {
  // QPrinter's own state cannot tell: with no printer it quietly switches to PDF
  // output, and on a queue that has since been deleted it "prints" into nothing.
  const QStringList printers = QPrinterInfo::availablePrinterNames();
  if (printers.isEmpty()) throw PrintError(kNoPrinterMessage);
  QString target;
  if (printer.outputFormat() == QPrinter::NativeFormat) {
    target = printer.printerName();
    if (target.isEmpty()) throw PrintError(kNoPrinterMessage);
    if (!printers.contains(target))
      throw ErrorNaming("The printer \"%1\" is not available", target);
  } else {
    // PDF output without a file is Qt's stand-in for "no default printer".
    target = printer.outputFileName();
    if (target.isEmpty()) throw PrintError(kNoPrinterMessage);
  }

  QPainter painter;
  if (!painter.begin(&printer)) throw ErrorNaming("Could not start printing on \"%1\"", target);
  // Unless full-page printing was asked for, (0, 0) is already the top-left of
  // the printable area.
  painter.scale(printer.logicalDpiX() / kScreenDpi, printer.logicalDpiY() / kScreenDpi);
  // Qt's PDF output (which CUPS printing goes through) would otherwise store the
  // picture as JPEG, blurring its rules and text.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  bool first = true;
  for (const QImage& image : images) {
    if (!first && !printer.newPage()) throw ErrorNaming("Printing on \"%1\" failed", target);
    first = false;
    painter.drawImage(QPointF(0, 0), image);
  }
  // end() reports success even when the scheduler later rejects the job; a false
  // here is a failure seen on our side (the spool file could not be written).
  if (!painter.end()) throw ErrorNaming("Printing on \"%1\" failed", target);
}

std::unique_ptr<QPrinter> RunPrintOptions(const QPrinter& current, QWidget* parent) {
  std::unique_ptr<QPrinter> candidate = CopyPrinter(current);
  QPrintDialog dialog(candidate.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return candidate;
}
