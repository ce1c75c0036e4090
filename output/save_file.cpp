// SPDX-License-Identifier: MIT
// The one save every file goes through, on the system's own calls. Names are
// passed to the system exactly as given.
//
// The states a save of a regular file (or a new name) passes through, and
// what holds in each:
//
//   resolved       The name is looked at; a symbolic link is opened by the
//        |         kernel (O_PATH), under its rules for links, and the file
//        |         it reaches is the target. An existing file has passed the
//        |         system's write check for this user. Nothing has changed on
//        |         disk, except that a dangling link has its file made empty,
//        |         as `>` makes it (removed again if the save fails).
//        v
//   unnamed file   An O_TMPFILE file in the target's folder, locked (flock),
//        |         given the old file's owner, group, attributes and mode,
//        |         and written. It has no name: whatever ends the process,
//        |         nothing is left. The old file is untouched.
//        |         (SaveFiles stages up to 64 files so, then syncs them.)
//        v
//   named          Interrupts (SIGINT, SIGTERM, SIGHUP, SIGQUIT) are held,
//        |         and the file is linked as ".monthpage-PID-XXXXXX" beside
//        |         the target. Only SIGKILL or a crash can leave this name;
//        |         the process in it has then ended and its lock is gone,
//        |         which is how the next save in the folder knows to remove it.
//        v
//   renamed        rename() puts the new file over the target in one step: a
//        |         reader sees the old file or the new one, never part of
//        |         either. The held interrupts are let go.
//        v
//   folder synced  fsync() on the folder, so the rename survives a crash.
//
// The named-temporary fallback: where the folder's file system has no
// unnamed files (FUSE, NFS, CIFS), the file is made under its
// ".monthpage-PID-XXXXXX" name at once, with interrupts held from then until
// the rename; a SIGKILL in any of that time leaves it (one per staged file,
// so up to 64), until the next save in that folder.
//
// The in-place path: a device or FIFO, a file whose folder takes no new
// entry for this user, or one whose rename the folder refuses (a sticky
// folder and another user's file) is opened and written over. The size
// limit and the space are checked first, so a refusal the system can report
// ahead leaves the old file whole; a kill, a crash or an I/O error part-way
// leaves new bytes followed by old ones.
//
// Where each part lives: resolving a name, SaveFile and SaveFiles here; the
// new file from unnamed to folder synced in save_replace.cpp, which gives it
// the old file's owner, mode and attributes through save_identity.cpp; the
// in-place path in save_in_place.cpp; names checked and quoted in
// save_names.cpp.
#include "save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "save_internal.h"
#include "save_replace.h"

namespace {

// Files staged before they are synced and put in place together; bounds the
// open descriptors however many files one call saves.
constexpr size_t kBatch = 64;

}  // namespace

namespace save_internal {

WriteError Failure(const std::string& name, int error) {
  return WriteError("Cannot write " + QuotedFileName(name) + ": " + std::strerror(error));
}

[[noreturn]] void Fail(const std::string& name, int error) { throw Failure(name, error); }

Target Resolve(const std::string& name) {
  Target target{name};
  if (::lstat(name.c_str(), &target.status) != 0) {
    if (errno == ENOENT) return target;
    Fail(name, errno);
  }
  target.exists = true;
  if (!S_ISLNK(target.status.st_mode)) return target;
  int fd = ::open(name.c_str(), O_PATH | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // A dangling link: the file it names is made as the shell's `>` makes it,
    // which the kernel may refuse as it refuses following the link.
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    target.made = fd >= 0;
  }
  if (fd < 0) Fail(name, errno);
  char path[PATH_MAX + 1];
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(self.c_str(), path, sizeof path);
  int error = 0;
  if (length < 0) {
    error = errno;
  } else if (static_cast<size_t>(length) == sizeof path) {
    error = ENAMETOOLONG;
  } else if (::fstat(fd, &target.status) != 0) {
    error = errno;
  }
  ::close(fd);
  // Without /proc the file the kernel opened has no name we could rename
  // over; the save is refused rather than the link followed by hand.
  if (error != 0) Fail(name, error);
  target.path.assign(path, static_cast<size_t>(length));
  return target;
}

}  // namespace save_internal

using save_internal::Staging;

// A write() cut short by a size limit or a full disk says nothing; the next
// write() fails with the reason, so keep writing until done or refused.
int WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  size_t left = static_cast<size_t>(bytes.size());
  while (left > 0) {
    const ssize_t written = ::write(fd, at, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;
    at += written;
    left -= static_cast<size_t>(written);
  }
  return 0;
}

void SaveFile(const QByteArray& bytes, const std::string& name) { SaveFiles({{name, bytes}}); }

void SaveFiles(const std::vector<FileToSave>& files) {
  Staging staging;
  for (const FileToSave& file : files) {
    try {
      staging.Add(file);
    } catch (const WriteError&) {
      // The files before this one still go in place, as if saved one by one.
      staging.Commit();
      throw;
    }
    if (staging.Size() == kBatch) staging.Commit();
  }
  staging.Commit();
}
