// SPDX-License-Identifier: MIT
// Replacing a file through a new one: the temporary file beside the target,
// staged, synced, renamed over the target, and the folder synced.
#include "save_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "save_file_testing.h"
#include "save_identity.h"
#include "save_in_place.h"

namespace {

bool namedTemporariesOnly = false;
void (*beforeCopyingIdentity)(const std::string&) = nullptr;

}  // namespace

namespace save_internal {

namespace {

constexpr char kTemporaryPrefix[] = ".monthpage-";

// A short name beside the target (the target's own name may already be as
// long as the system allows) that says which process made it:
// ".monthpage-PID-XXXXXX".
std::string TemporaryName(const std::string& folder) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
  std::string name = folder + kTemporaryPrefix + std::to_string(::getpid()) + "-";
  for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

// Removes the temporary files that saves of this user left in folder when
// SIGKILL (or a crash) ended them between naming a file and renaming it.
// A file counts as left over only when the process in its name has ended
// and nobody holds its lock: every save holds an flock on its file from the moment it
// is made, and the process is checked first because the lock comes a moment
// after the name. A process of that number in another PID namespace is not
// seen; its file is still locked, except in that moment.
void RemoveLeftTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(OpenableFolder(folder).c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!name.starts_with(kTemporaryPrefix)) continue;
    const size_t dash = name.find('-', sizeof kTemporaryPrefix - 1);
    if (dash == std::string::npos) continue;
    const std::string digits =
        name.substr(sizeof kTemporaryPrefix - 1, dash - (sizeof kTemporaryPrefix - 1));
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(dirFd, name.c_str(), 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

bool SyncfsReportsErrors() {
  static const bool reports = [] {
    utsname system{};
    int major = 0;
    int minor = 0;
    if (::uname(&system) != 0 || std::sscanf(system.release, "%d.%d", &major, &minor) != 2) {
      return false;
    }
    return major > 5 || (major == 5 && minor >= 8);
  }();
  return reports;
}

// The file may be written by this user, as the system decides it (mode,
// ACLs, immutable and read-only mounts; root may write any file), checked
// with the effective (and file-system) user as open() would check it. The
// folder's rules alone would let a user replace a file it may not write.
void CheckWritable(const std::string& name, const Target& target) {
  if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) Fail(name, errno);
}

}  // namespace

Staging::~Staging() {
  for (Staged& file : staged_) Drop(file);
}

void Staging::Add(const FileToSave& file) {
  const Target target = Resolve(file.name);
  try {
    AddResolved(file, target);
  } catch (...) {
    if (target.made) ::unlink(target.path.c_str());
    throw;
  }
}

void Staging::Commit() {
  if (staged_.empty()) return;
  int syncError = 0;
  const size_t synced = SyncAll(syncError);
  std::set<std::string> folders;
  std::optional<WriteError> failure;
  for (size_t i = 0; i < synced && !failure; ++i) {
    try {
      PutInPlace(staged_[i]);
      folders.insert(OpenableFolder(FolderOf(staged_[i].target.path)));
    } catch (const WriteError& error) {
      failure = error;
    }
  }
  if (!failure && syncError != 0) failure = Failure(staged_[synced].name, syncError);
  // The renames themselves reach the disk with their folders.
  // By now every new file is in place, whole and synced, and readers see
  // it. A folder that fails to sync (EIO) or cannot be opened or synced at
  // all (a folder we may not read; EINVAL where a file system syncs no
  // folders) loses nothing that can be reported truthfully as a failed
  // save: after a crash the folder may show the old file again, whole.
  // So the failure is let go, and said in the header.
  for (const std::string& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    ::fsync(fd);
    ::close(fd);
  }
  for (Staged& file : staged_) Drop(file);
  staged_.clear();
  interrupts_.reset();
  if (failure) throw *failure;
}

void Staging::AddResolved(const FileToSave& file, const Target& target) {
  if (target.exists && S_ISDIR(target.status.st_mode)) Fail(file.name, EISDIR);
  if (target.exists && !S_ISREG(target.status.st_mode)) {
    Commit();
    WriteInPlace(file.name, target, file.bytes);
    return;
  }
  if (target.exists && !target.made) CheckWritable(file.name, target);
  Staged staged{file.name, target, file.bytes, -1, {}};
  if (const int error = OpenTemporary(FolderOf(target.path), staged)) {
    // A folder that takes no new entry for us (EACCES: no write
    // permission; EPERM: an immutable folder; EROFS: a read-only mount,
    // where the file's own open then fails the same way), around a file
    // we may write: write the file itself rather than fail.
    if (!target.exists || (error != EACCES && error != EPERM && error != EROFS)) {
      Fail(file.name, error);
    }
    Commit();
    WriteInPlace(file.name, target, file.bytes);
    return;
  }
  staged_.push_back(std::move(staged));
  try {
    if (target.exists && !target.made) {
      if (beforeCopyingIdentity != nullptr) beforeCopyingIdentity(target.path);
      CopyIdentity(file.name, target, staged_.back().fd);
    }
    WriteSignalsHeld held;
    if (const int error = WriteAll(staged_.back().fd, file.bytes)) Fail(file.name, error);
  } catch (...) {
    Drop(staged_.back());
    staged_.pop_back();
    throw;
  }
}

// One wait on the disk for the whole batch: one syncfs() per filesystem
// rather than one fsync() per file, each of which waits for its own flush.
// A single file is synced alone, so as not to wait for others' data. A
// filesystem that reports an error is checked file by file, since the
// error may be another file's. syncfs() reports write-back errors only
// from Linux 5.8 on (before, it returned 0 whatever happened), so on an
// older kernel each file is synced alone. Returns how many files (from the first) are
// synced; when not all, error says why the next one failed.
size_t Staging::SyncAll(int& error) {
  bool eachFile = staged_.size() == 1 || !SyncfsReportsErrors();
  std::set<dev_t> synced;
  for (const Staged& file : staged_) {
    if (eachFile) break;
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
      eachFile = true;
    } else if (synced.insert(status.st_dev).second && ::syncfs(file.fd) != 0) {
      eachFile = true;
    }
  }
  for (size_t i = 0; eachFile && i < staged_.size(); ++i) {
    if (::fsync(staged_[i].fd) != 0) {
      error = errno;
      return i;
    }
  }
  return staged_.size();
}

// An unnamed file in the folder, which leaves nothing behind whenever the
// process ends. Where the folder's file system has none, a named one made
// under held interrupts, so that only SIGKILL can leave it; the next save
// in that folder removes it. Either holds an flock for as long as it is
// open, which tells a later save that its process is still at work.
// Returns 0 or the errno.
int Staging::OpenTemporary(const std::string& folder, Staged& file) {
  if (cleaned_.insert(OpenableFolder(folder)).second) RemoveLeftTemporaries(folder);
  file.fd = namedTemporariesOnly
                ? -1
                : ::open(OpenableFolder(folder).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (file.fd >= 0) {
    ::flock(file.fd, LOCK_EX);
    return 0;
  }
  // No unnamed files here. EOPNOTSUPP: the file system has none (FUSE
  // file systems such as bindfs and sshfs, NFS, CIFS); EISDIR: a kernel
  // older than 3.11, which ignores the flag and finds a folder opened for
  // writing; EINVAL: the flag refused as unknown (older kernels' and some
  // sandboxes' filters). Anything else (EACCES, ENOENT, ENOSPC...) is the
  // folder's answer and a named file would get the same.
  if (!namedTemporariesOnly && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return errno;
  }
  if (!interrupts_) interrupts_.emplace();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temporary = TemporaryName(folder);
    file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file.fd >= 0) {
      ::flock(file.fd, LOCK_EX);
      file.temporary = temporary;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Gives an unnamed file a short name, then renames it over the target. A
// rename the folder refuses (EPERM: a sticky folder and another user's
// file; EACCES) around a file this user may write writes the file in
// place, as `>` would.
void Staging::PutInPlace(Staged& file) {
  InterruptsHeld held;
  for (int attempt = 0; file.temporary.empty(); ++attempt) {
    const std::string temporary = TemporaryName(FolderOf(file.target.path));
    // Linking by descriptor needs CAP_DAC_READ_SEARCH; without it the
    // kernel answers ENOENT (EPERM on some), and the /proc path, which
    // needs nothing, is used.
    int linked = ::linkat(file.fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH);
    if (linked != 0 && (errno == ENOENT || errno == EPERM)) {
      const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
      linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW);
    }
    if (linked == 0) {
      file.temporary = temporary;
    } else if (errno != EEXIST || attempt == 100) {
      Fail(file.name, errno);
    }
  }
  if (::rename(file.temporary.c_str(), file.target.path.c_str()) != 0) {
    // Gone before the interrupts return.
    const int error = errno;
    ::unlink(file.temporary.c_str());
    file.temporary.clear();
    const bool inPlace = (error == EPERM || error == EACCES) && file.target.exists &&
                         S_ISREG(file.target.status.st_mode) &&
                         ::faccessat(AT_FDCWD, file.target.path.c_str(), W_OK, AT_EACCESS) == 0;
    if (!inPlace) Fail(file.name, error);
    file.target.made = false;
    WriteInPlace(file.name, file.target, file.bytes);
    return;
  }
  file.temporary.clear();
  file.target.made = false;
}

void Staging::Drop(Staged& file) {
  if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
  file.temporary.clear();
  if (file.target.made) ::unlink(file.target.path.c_str());
  file.target.made = false;
  if (file.fd >= 0) ::close(file.fd);
  file.fd = -1;
}

}  // namespace save_internal

void UseNamedTemporaries(bool named) { namedTemporariesOnly = named; }

void SetBeforeCopyingIdentity(void (*hook)(const std::string& oldPath)) {
  beforeCopyingIdentity = hook;
}
