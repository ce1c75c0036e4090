// SPDX-License-Identifier: MIT
// Parts of the programs built as modules and loaded only by the runs that need
// them: a page written as BMP, PNG or PDF never loads Qt's print support, its
// widgets or its SVG writer, and a run without events never loads libical
// (with ICU, GLib and Berkeley DB); each starts that much faster.
//
// A module is a shared object, monthpage-NAME.so, with one C entry that
// returns its table of functions. The table type names both:
//
//   struct SvgModule {
//     static constexpr char kName[] = "svg";
//     static constexpr char kEntry[] = "monthpage_svg_module";
//     QByteArray (*encode)(...);
//   };
//   extern "C" const SvgModule* monthpage_svg_module();   // in the module
//   const SvgModule& svg = LoadModule<SvgModule>();       // in the program
#pragma once

#include <string>

#include "user_error.h"

// A module that is not there or not whole; the message is one line for the user.
class ModuleError : public UserError {
 public:
  explicit ModuleError(const std::string& message) : UserError(message, kExitFailed) {}
};

// Loads monthpage-<name>.so and calls its entry; throws ModuleError if it is
// in none of the folders modules are looked for in (the program's own folder,
// where the build tree has them, then the install's module folder) or has no
// such entry.
const void* LoadModuleEntry(const char* name, const char* entry);

template <class Table>
const Table& LoadModule() {
  static const Table& table =
      *static_cast<const Table*>(LoadModuleEntry(Table::kName, Table::kEntry));
  return table;
}
