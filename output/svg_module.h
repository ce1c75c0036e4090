// SPDX-License-Identifier: MIT
// The renderer's SVG writer, a module (see module_loader.h): Qt's SVG support
// is loaded only by a run that writes SVG.
#pragma once

#include <QByteArray>

#include "file_formats.h"

struct SvgModule {
  static constexpr char kName[] = "svg";
  static constexpr char kEntry[] = "monthpage_svg_module";

  // One SVG document holding the picture drawn by draw(0, canvas); an SVG
  // holds one page, so pageCount is 1.
  DocumentWriter encode;
};

extern "C" const SvgModule* monthpage_svg_module();
