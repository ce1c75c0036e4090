// The one save every file the program writes goes through: whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

// A file could not be written; what() names the file and the system's reason.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// File names are the exact bytes the system takes, which need not be valid
// text. This turns a name shown as text (the save dialog's answer) back into
// the bytes of the file it stands for.
std::string NativeFileName(const QString& name);

// Writes bytes under name (exact bytes). A regular file (or a new name) is
// written beside it and put in place in one step, so a failed save leaves no
// partial file and the old file untouched. A device or FIFO is written in
// place and never replaced. Throws WriteError on failure.
void SaveFile(const QByteArray& bytes, const std::string& name);

struct FileToSave {
  std::string name;  // exact bytes
  QByteArray bytes;
};

// Saves each file as SaveFile does, in order. Stops at the first failure and
// throws its WriteError; the files saved before it stay whole.
void SaveFiles(const std::vector<FileToSave>& files);
