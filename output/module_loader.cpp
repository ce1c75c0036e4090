// SPDX-License-Identifier: MIT
// Finding and loading the renderer's modules.
#include "module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace {

// The folders a module is looked for in, in order: the program's own folder
// (the build tree, where the modules are built beside the programs), then the
// install's module folder, found from the program's folder (bin/) as
// ../lib/monthpage/modules (the lib folder as configured).
std::vector<std::string> ModuleFolders() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  const std::string folder = program.substr(0, program.rfind('/') + 1);
  return {folder, folder + MONTHPAGE_MODULE_FOLDER "/"};
}

}  // namespace

const void* LoadModuleEntry(const char* name, const char* entry) {
  const std::string file = std::string("monthpage-") + name + ".so";
  void* handle = nullptr;
  const std::vector<std::string> folders = ModuleFolders();
  std::string reason = "not found in";
  for (const std::string& folder : folders) reason += " " + folder;
  for (const std::string& folder : folders) {
    const std::string candidate = folder + file;
    if (::access(candidate.c_str(), F_OK) != 0) continue;
    // Kept loaded until the process ends: Qt holds on to what it registers.
    handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) break;
    reason = ::dlerror();
  }
  if (!handle) throw ModuleError("Cannot load the module " + file + ": " + reason);
  using Entry = const void* (*)();
  const auto function = reinterpret_cast<Entry>(::dlsym(handle, entry));
  if (!function) throw ModuleError("The module " + file + " has no entry " + entry);
  return function();
}
