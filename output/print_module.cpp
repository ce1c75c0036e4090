// SPDX-License-Identifier: MIT
// Printing pages on a queue chosen by name, as the window prints them.
#include "print_module.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "painter_canvas.h"
#include "printing.h"
#include "save_file.h"

namespace {

// The window's printer: the default queue, or the one named.
QPrinterInfo Queue(const std::string& printerName) {
  if (!PrinterAvailable()) throw PrintError(kNoPrinterMessage);
  QPrinterInfo queue = QPrinterInfo::defaultPrinter();
  if (!printerName.empty()) {
    queue = QPrinterInfo::printerInfo(QString::fromStdString(printerName));
    if (queue.isNull()) {
      throw PrintError("The printer " + QuotedFileName(printerName) + " is not available");
    }
  }
  return queue;
}

void Print(const std::string& printerName, int count, int width, int height,
           const PageDrawer& draw) {
  // At the printer's full resolution.
  QPrinter printer(Queue(printerName), QPrinter::HighResolution);
  PrintPages(printer, count, [&](int page, QPainter& painter) {
    PainterCanvas canvas(painter, width, height);
    draw(page, canvas);
  });
}

void PrintSheets(const std::string& printerName, int count, const QPageLayout& paper,
                 const PageDrawer& draw) {
  QPrinter printer(Queue(printerName), QPrinter::HighResolution);
  printer.setPageSize(paper.pageSize());
  printer.setPageOrientation(paper.orientation());
  // PrintPages draws from the corner of the printable area, in 96-dpi
  // pixels: the sheet less the printer's own margins.
  QPageLayout sheet = printer.pageLayout();
  sheet.setUnits(QPageLayout::Point);
  const QRectF printable = sheet.fullRect().marginsRemoved(sheet.minimumMargins());
  const int width = static_cast<int>(printable.width() * kPixelsPerInch / kPointsPerInch);
  const int height = static_cast<int>(printable.height() * kPixelsPerInch / kPointsPerInch);
  PrintPages(printer, count, [&](int page, QPainter& painter) {
    PainterCanvas canvas(painter, width, height);
    draw(page, canvas);
  });
}

const PrintModule kModule = {Print, PrintSheets};

}  // namespace

const PrintModule* monthpage_print_module() { return &kModule; }
