// SPDX-License-Identifier: MIT
// Checking and quoting file names (declared in save_file.h): the bytes a name
// shown as text stands for, a name as messages show it, and the checks made
// before a run writes its first file.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <tuple>

#include "save_file.h"
#include "save_internal.h"

namespace save_internal {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string OpenableFolder(const std::string& folder) { return folder.empty() ? "." : folder; }

}  // namespace save_internal

using save_internal::Fail;
using save_internal::FolderOf;
using save_internal::OpenableFolder;

std::string NativeFileName(const QString& name) {
  // Qt shows a byte that is no valid text as U+FFFD; text without one maps
  // back to its bytes directly.
  static const QChar kReplacement(0xFFFD);
  if (!name.contains(kReplacement)) return QFile::encodeName(name).toStdString();
  const qsizetype slash = name.lastIndexOf('/');
  const QString shown = name.mid(slash + 1);
  std::string folder;
  if (slash == 0) folder = "/";
  if (slash > 0) folder = NativeFileName(name.left(slash)) + "/";
  if (!shown.contains(kReplacement)) return folder + QFile::encodeName(shown).toStdString();

  // The entry of the folder that Qt would show as this text.
  std::vector<std::string> matches;
  if (DIR* dir = ::opendir(OpenableFolder(folder).c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (QFile::decodeName(entry->d_name) == shown) matches.emplace_back(entry->d_name);
    }
    ::closedir(dir);
  }
  if (matches.size() > 1) {
    throw WriteError("Cannot write " + QuotedFileName(QFile::encodeName(name).toStdString()) +
                     ": more than one file in its folder shows as this name");
  }
  return folder + (matches.empty() ? QFile::encodeName(shown).toStdString() : matches.front());
}

std::string QuotedFileName(const std::string& name) {
  const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
  if (std::none_of(name.begin(), name.end(), control)) {
    std::string quoted(1, '"');
    quoted += QFile::decodeName(name.c_str()).toStdString();
    quoted += '"';
    return quoted;
  }
  // As the shell writes such a name: $'...' with C escapes.
  std::string quoted = "$'";
  std::string run;  // bytes between control characters, shown as text
  const auto flush = [&] {
    for (const char c : QFile::decodeName(run.c_str()).toStdString()) {
      if (c == '\'' || c == '\\') quoted += '\\';
      quoted += c;
    }
    run.clear();
  };
  for (const char c : name) {
    if (!control(static_cast<unsigned char>(c))) {
      run += c;
      continue;
    }
    flush();
    switch (c) {
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default: {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        quoted += hex;
      }
    }
  }
  flush();
  return quoted + "'";
}

void CheckSavableNames(const std::vector<std::string>& names) {
  // Which file each name reaches: an existing file by its device and inode
  // (through links and "..", as the kernel sees it), a new one by its
  // folder's device and inode and its own name.
  std::map<std::tuple<dev_t, ino_t, std::string>, const std::string*> reached;
  for (const std::string& name : names) {
    const std::string folder = OpenableFolder(FolderOf(name));
    const std::string own = name.substr(FolderOf(name).size());
    errno = 0;
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax > 0 && own.size() > static_cast<size_t>(nameMax)) Fail(name, ENAMETOOLONG);
    const long pathMax = ::pathconf(folder.c_str(), _PC_PATH_MAX);
    if (pathMax > 0 && name.size() >= static_cast<size_t>(pathMax)) Fail(name, ENAMETOOLONG);
    struct stat status {};
    std::tuple<dev_t, ino_t, std::string> key;
    if (::stat(name.c_str(), &status) == 0) {
      key = {status.st_dev, status.st_ino, ""};
    } else if (::stat(folder.c_str(), &status) == 0) {
      key = {status.st_dev, status.st_ino, own};
    } else {
      continue;  // the save itself says why
    }
    const auto [at, added] = reached.emplace(key, &name);
    if (!added) {
      throw WriteError("Cannot write " + QuotedFileName(name) + ": " + QuotedFileName(*at->second) +
                       " is the same file");
    }
  }
}
