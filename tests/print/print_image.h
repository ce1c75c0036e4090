// SPDX-License-Identifier: MIT
// A picture printed as one page through PrintPages, which the print tests use
// to check where a print lands and how a failed one is reported.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPrinter>

#include "printing.h"

// Prints `image` as a one-page document on `printer`, its top-left corner at the
// top-left of the page's printable area (the printer's own minimum margins,
// nothing more), scaled by the printer's resolution against the screen's 96
// pixels per inch so it keeps its on-screen size. A printer set to PDF output
// with a file name prints into that file, whether or not any queue exists.
// Throws PrintError, before any job is made, when no printer is available
// (kNoPrinterMessage), when the printer's queue has gone, or when the print
// system refuses to start the job.
inline void PrintImage(QPrinter& printer, const QImage& image) {
  PrintPages(printer, 1, [&](int, QPainter& painter) {
    // Qt's PDF output (which CUPS printing goes through) would otherwise store
    // the picture as JPEG, blurring its rules and text.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QPointF(0, 0), image);
  });
}
