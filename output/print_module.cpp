// SPDX-License-Identifier: MIT
// Printing pages on a queue chosen by name, as the window prints them.
#include "print_module.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "painter_canvas.h"
#include "printing.h"
#include "save_file.h"

namespace {

void Print(const std::string& printerName, int count, int width, int height,
           const PageDrawer& draw) {
  if (!PrinterAvailable()) throw PrintError(kNoPrinterMessage);
  // The window's printer: the default queue, or the one named, at the
  // printer's full resolution.
  QPrinterInfo queue = QPrinterInfo::defaultPrinter();
  if (!printerName.empty()) {
    queue = QPrinterInfo::printerInfo(QString::fromStdString(printerName));
    if (queue.isNull()) {
      throw PrintError("The printer " + QuotedFileName(printerName) + " is not available");
    }
  }
  QPrinter printer(queue, QPrinter::HighResolution);
  PrintPages(printer, count, [&](int page, QPainter& painter) {
    PainterCanvas canvas(painter, width, height);
    draw(page, canvas);
  });
}

const PrintModule kModule = {Print};

}  // namespace

const PrintModule* monthpage_print_module() { return &kModule; }
