// SPDX-License-Identifier: MIT
// The renderer's printing, a module (see module_loader.h): Qt's print support
// and widgets are loaded only by a run that prints.
#pragma once

#include <string>

#include "file_formats.h"

struct PrintModule {
  static constexpr char kName[] = "print";
  static constexpr char kEntry[] = "monthpage_print_module";

  // Prints count pages of width x height (96-dpi pixels), each drawn by
  // draw(i, canvas) as the job reaches it, as lines and text at the printer's
  // resolution, as one job on the queue named printer (the default queue when
  // it is empty), placed as the window prints. Throws PrintError (printing.h)
  // with the message for the user.
  void (*print)(const std::string& printer, int count, int width, int height,
                const PageDrawer& draw);
  // Prints count sheets as print does, on paper of the size and orientation
  // of `paper` (SheetFor's layout of a sheet of paper), each drawn by
  // draw(i, canvas) on a canvas the size of what the printer can print of it
  // (96-dpi pixels), from its top-left corner.
  void (*printSheets)(const std::string& printer, int count, const QPageLayout& paper,
                      const PageDrawer& draw);
};

extern "C" const PrintModule* monthpage_print_module();
