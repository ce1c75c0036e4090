// SPDX-License-Identifier: MIT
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
// the bytes of the file it stands for: Qt shows a byte that is no valid text as
// U+FFFD, so such a name is looked up in its folder. Throws WriteError when
// more than one entry there shows as the same text.
std::string NativeFileName(const QString& name);

// Writes bytes under name (exact bytes), whole or not at all:
// - A regular file (or a new name) is written into an unnamed file in the same
//   folder, synced, and renamed over the target, so a failed or killed save
//   leaves the old file as it was and no temporary file (short of SIGKILL in
//   the instant between naming it and the rename). The new file keeps the old
//   one's owner and group (where allowed), mode and extended attributes; a new
//   name gets 0666 less the umask. A hard link to the old file keeps the old
//   bytes.
// - Symbolic links are followed: the file a link leads to is replaced, or made
//   when the link dangles, and the link stays. A loop is refused.
// - A folder that takes no new entry for us, around an existing file we may
//   write, gets the file written in place.
// - A device or FIFO is written in place and never replaced; a FIFO with no
//   reader is refused at once (ENXIO) instead of waited on.
// SIGPIPE and SIGXFSZ raised by the writes are kept from the process: the save
// fails with EPIPE or EFBIG instead. Throws WriteError, whose what() reads
// `Cannot write "NAME": REASON` with the system's reason.
void SaveFile(const QByteArray& bytes, const std::string& name);

// Writes every byte of bytes to the open descriptor fd, going on after a
// short write until all is written or the system refuses. Returns 0, or the
// errno of the refusal.
int WriteAll(int fd, const QByteArray& bytes);

struct FileToSave {
  std::string name;  // exact bytes
  QByteArray bytes;
};

// Saves each file as SaveFile does, in order, with one wait on the disk for
// each batch of files rather than one per file. Stops at the first failure
// and throws its WriteError: the files before it are in place and whole,
// nothing of it or of the files after it is left.
void SaveFiles(const std::vector<FileToSave>& files);
