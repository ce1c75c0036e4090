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
#include <vector>

#include "user_error.h"

// A module that is not there or not whole; the message is one line for the user.
class ModuleError : public UserError {
 public:
  explicit ModuleError(const std::string& message) : UserError(message, kExitFailed) {}
};

// The folders a module is looked for in, in order: the program's own folder
// (the build tree, where the modules are built beside the programs), then the
// install's module folder, found from the program's folder (bin/) as
// ../lib/monthpage/modules (the lib folder as configured).
std::vector<std::string> ModuleFolders();

// Loads monthpage-<name>.so once for the process and calls its entry; throws
// ModuleError if it is in none of ModuleFolders() or has no such entry.
const void* LoadModuleEntry(const char* name, const char* entry);

template <class Table>
const Table& LoadModule() {
  static const Table& table =
      *static_cast<const Table*>(LoadModuleEntry(Table::kName, Table::kEntry));
  return table;
}
