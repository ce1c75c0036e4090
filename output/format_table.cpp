// SPDX-License-Identifier: MIT
// The table of file formats, and finding a format by name or by a file's
// extension.
#include <algorithm>
#include <cctype>

#include "bmp_file.h"
#include "file_formats.h"
#include "module_loader.h"
#include "svg_module.h"

namespace {

// SVG is written by a module: Qt's SVG support is loaded by a run that writes SVG.
QByteArray EncodeSvg(int pageCount, int width, int height, const SheetLayout& layout,
                     const PageDrawer& draw) {
  return LoadModule<SvgModule>().encode(pageCount, width, height, layout, draw);
}

constexpr FileFormat kFormats[] = {
    {"bmp", EncodeBmp, nullptr, false, nullptr},
    {"png", EncodePng, nullptr, false, nullptr},
    {"pdf", nullptr, EncodePdf, true, nullptr},
    {"svg", nullptr, EncodeSvg, false, SvgModule::kName},
};

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::span<const FileFormat> FileFormats() { return kFormats; }

const FileFormat* FindFileFormat(std::string_view name) {
  for (const FileFormat& format : kFormats) {
    if (SameName(name, format.name)) return &format;
  }
  return nullptr;
}

const FileFormat& FileFormatOf(std::string_view fileName) {
  const std::string_view base = fileName.substr(fileName.rfind('/') + 1);
  const std::size_t dot = base.rfind('.');
  const FileFormat* format = nullptr;
  if (dot != std::string_view::npos && dot > 0) format = FindFileFormat(base.substr(dot + 1));
  return format ? *format : kFormats[0];
}
