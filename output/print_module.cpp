// Printing pages on a queue chosen by name, as the window prints them.
#include "print_module.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "printing.h"

namespace {

void Print(const std::string& printerName, int count, const std::function<QImage(int)>& picture) {
  if (!PrinterAvailable()) throw PrintError(kNoPrinterMessage);
  // The window's printer: the default queue, or the one named, at the
  // printer's full resolution.
  QPrinterInfo queue = QPrinterInfo::defaultPrinter();
  if (!printerName.empty()) {
    queue = QPrinterInfo::printerInfo(QString::fromStdString(printerName));
    if (queue.isNull()) {
      throw PrintError("The printer \"" + printerName + "\" is not available");
    }
  }
  QPrinter printer(queue, QPrinter::HighResolution);
  PrintImages(printer, count, picture);
}

const PrintModule kModule = {Print};

}  // namespace

const PrintModule* monthpage_print_module() { return &kModule; }
