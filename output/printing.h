// SPDX-License-Identifier: MIT
// Printing the window's picture and choosing the printer, through Qt's print support.
#pragma once

#include <functional>
#include <memory>

#include "user_error.h"

class QPainter;
class QPrinter;
class QWidget;

// A print that could not be made; the message is meant for the user.
class PrintError : public UserError {
 public:
  explicit PrintError(const std::string& message) : UserError(message, kExitFailed) {}
};

// Exactly what the user is told when the print system lists no printer at all.
inline constexpr char kNoPrinterMessage[] = "There is no default printer currently selected";

// True when the print system lists at least one printer. Asks the print system
// each time: a QPrinter keeps looking valid after its printers are gone.
bool PrinterAvailable();

// Prints count pages on `printer` in one job, each drawn by draw(i, painter)
// as the job reaches it, in the units of the window: one unit is one pixel of
// a 96-dpi screen, (0, 0) the top-left corner of the page's printable area
// (the printer's own minimum margins, nothing more), so a drawing keeps its
// on-screen size in inches. Lines and text drawn stay lines and text, at the
// printer's own resolution. A printer set to PDF output with a file name
// prints into that file, whether or not any queue exists. Throws PrintError,
// before any job is made, when no printer is available (kNoPrinterMessage),
// when the printer's queue has gone, or when the print system refuses to
// start the job.
void PrintPages(QPrinter& printer, int count, const std::function<void(int, QPainter&)>& draw);

// Runs the print dialog on a copy of `current`. Returns the printer as the user
// confirmed it, or nullptr when the dialog was cancelled. `current` is never
// changed: Qt's dialog rewrites the printer it runs on as soon as another queue
// is picked, and cancelling does not undo that.
std::unique_ptr<QPrinter> RunPrintOptions(const QPrinter& current, QWidget* parent);
