// SPDX-License-Identifier: MIT
// The one save every file the program writes goes through: whole or not at
// all, short of the cases SaveFile lists.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "user_error.h"

// A file could not be written; what() names the file and the system's reason.
class WriteError : public UserError {
 public:
  explicit WriteError(const std::string& message) : UserError(message, kExitFailed) {}
};

// File names are the exact bytes the system takes, which need not be valid
// text. This turns a name shown as text (the save dialog's answer) back into
// the bytes of the file it stands for: Qt shows a byte that is no valid text as
// U+FFFD, so such a name is looked up in its folder. Throws WriteError when
// more than one entry there shows as the same text.
std::string NativeFileName(const QString& name);

// Writes bytes under name (exact bytes), whole or not at all, except where
// said below:
// - A regular file (or a new name) is written into an unnamed file in the same
//   folder, synced, and renamed over the target, so a failed or killed save
//   leaves the old file as it was. SIGKILL (or a crash) between naming the
//   new file and the rename leaves a ".monthpage-PID-XXXXXX" file beside it,
//   which the next save in that folder removes; where the file system has no
//   unnamed files, that time is the whole write. A crash just after the
//   rename may bring the old file back, whole. The new file keeps the old
//   one's owner and group (where allowed), mode and extended attributes (the
//   attributes only if the old file is still there to read them from); a
//   new name gets 0666 less the umask. A hard link to the old file keeps the
//   old bytes.
// - A file this user may not write is refused with the system's reason, as
//   `>` and cp refuse it, even where the folder would allow replacing it.
// - Symbolic links are followed by the kernel, under its rules: the file a
//   link leads to is replaced, or made when the link dangles, and the link
//   stays.
// - A folder that takes no new entry for us, or will not let us replace the
//   file (a sticky folder, another user's file), around a file we may write,
//   gets the file written in place. Not whole or not at all: a size limit or
//   a full disk (where the file system can reserve space, sparse files
//   included) is refused before the first byte changes, but a kill, a crash
//   or an I/O error part-way leaves a file of new and old bytes.
// - A device or FIFO is written in place and never replaced; a FIFO with no
//   reader is refused at once (ENXIO) instead of waited on.
// SIGPIPE and SIGXFSZ raised by the writes are kept from the process: the save
// fails with EPIPE or EFBIG instead. Throws WriteError, whose what() reads
// `Cannot write NAME: REASON` with the name as QuotedFileName shows it and
// the system's reason.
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

// Checks, before anything is written, that each name can be saved as its own
// file: its last part fits the folder's limit on names (_PC_NAME_MAX), the
// whole name the limit on paths (_PC_PATH_MAX), and no two names reach the
// same file (through "..", links, or as the same name). Throws WriteError
// for the first that cannot; a name whose folder cannot be looked at is left
// to the save to report.
void CheckSavableNames(const std::vector<std::string>& names);

// A file name as messages show it, on one line: in double quotes, or, when
// it holds a newline or another control character, as the shell writes
// such a name ($'no\ndir/x.bmp').
std::string QuotedFileName(const std::string& name);
