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
#include "save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>

#include "save_file_testing.h"

namespace {

// Files staged before they are synced and put in place together; bounds the
// open descriptors however many files one call saves.
constexpr size_t kBatch = 64;

bool namedTemporariesOnly = false;
void (*beforeCopyingIdentity)(const std::string&) = nullptr;

WriteError Failure(const std::string& name, int error) {
  return WriteError("Cannot write " + QuotedFileName(name) + ": " + std::strerror(error));
}

[[noreturn]] void Fail(const std::string& name, int error) { throw Failure(name, error); }

// SIGPIPE (the reader of a FIFO went away) and SIGXFSZ (the file outgrew the
// process's size limit) kill the process by default, and the window and the
// tests save in-process. While the save writes, this thread holds them back,
// so write() fails with EPIPE or EFBIG instead; any the save raised itself is
// taken off the pending set before the old mask returns. One the caller had
// pending already is the caller's and stays.
class WriteSignalsHeld {
 public:
  WriteSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kSignals) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
    sigset_t pending;
    sigpending(&pending);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      pendingBefore_[i] = sigismember(&pending, kSignals[i]) == 1;
    }
  }
  ~WriteSignalsHeld() {
    const int savedErrno = errno;
    sigset_t pending;
    sigpending(&pending);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      if (pendingBefore_[i] || sigismember(&pending, kSignals[i]) != 1) continue;
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, kSignals[i]);
      const timespec now{0, 0};
      sigtimedwait(&one, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    errno = savedErrno;
  }
  WriteSignalsHeld(const WriteSignalsHeld&) = delete;
  WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

 private:
  static constexpr int kSignals[] = {SIGPIPE, SIGXFSZ};
  sigset_t saved_;
  bool pendingBefore_[std::size(kSignals)] = {};
};

// Held while a temporary name exists in the target's folder, so that an
// interrupt asking the program to end arrives once the file is in place (or
// the name is gone), never in between.
class InterruptsHeld {
 public:
  InterruptsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
  }
  ~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t saved_;
};

// The folder part of a name, with its slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string OpenableFolder(const std::string& folder) { return folder.empty() ? "." : folder; }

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

// Where a name leads. A symbolic link is followed by the kernel, as open()
// follows it, so every rule the system applies to links (the protection of
// links in sticky shared folders, search permission, the limit on links in
// a row) applies to a save as to any program; the file it opened is then
// known by the name the kernel gives its descriptor. A save through a link
// replaces the file it leads to and keeps the link.
struct Target {
  std::string path;
  bool exists = false;
  bool made = false;  // an empty file made through a dangling link, as `>` makes it
  struct stat status {};
};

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

// An attribute the system will not let us read or set: EPERM (trusted.* and
// security.* need privileges; an immutable file), ENOTSUP (a file system that
// keeps no attributes, or none of that kind: user.* on tmpfs before 6.6),
// EACCES (a security module's refusal). Such attributes are left behind as cp
// leaves them; any other error fails the save.
bool Refused(int error) { return error == EPERM || error == ENOTSUP || error == EACCES; }

// Extended attributes of the replaced file (ACLs, labels, user notes) move to
// the new one, as cp keeps them; those the system will not let us set are left.
// The old file may be gone by now (ENOENT: another save renamed its file over
// it, which on FUSE leaves the old name unknown for a moment, or it was
// removed); the new file then goes in without its attributes, as a new name.
void CopyAttributes(const std::string& name, const std::string& from, int to) {
  ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
  if (size < 0 && (Refused(errno) || errno == ENOENT)) return;
  if (size < 0) Fail(name, errno);
  std::string names(static_cast<size_t>(size), '\0');
  size = ::listxattr(from.c_str(), names.data(), names.size());
  if (size < 0 && errno == ENOENT) return;
  if (size < 0) Fail(name, errno);
  names.resize(static_cast<size_t>(size));
  for (size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const char* attribute = names.c_str() + at;
    const ssize_t length = ::getxattr(from.c_str(), attribute, nullptr, 0);
    if (length < 0 && errno == ENOENT) return;
    if (length < 0 && (errno == ENODATA || Refused(errno))) continue;
    if (length < 0) Fail(name, errno);
    std::string value(static_cast<size_t>(length), '\0');
    const ssize_t got = ::getxattr(from.c_str(), attribute, value.data(), value.size());
    if (got < 0 && errno == ENOENT) return;
    if (got < 0) Fail(name, errno);
    if (::fsetxattr(to, attribute, value.data(), static_cast<size_t>(got), 0) != 0 &&
        !Refused(errno)) {
      Fail(name, errno);
    }
  }
}

// The new file takes the place of the old one as the same file would: its
// owner and group (where the system lets us give them), its extended
// attributes and its permission bits, set last since a change of owner clears
// set-user-ID and set-group-ID.
void CopyIdentity(const std::string& name, const Target& old, int to) {
  if (::fchown(to, old.status.st_uid, old.status.st_gid) != 0) {
    if (errno != EPERM) Fail(name, errno);
    // Not root: the group may still be one of ours; if not, the file gets ours.
    if (::fchown(to, static_cast<uid_t>(-1), old.status.st_gid) != 0 && errno != EPERM) {
      Fail(name, errno);
    }
  }
  CopyAttributes(name, old.path, to);
  if (::fchmod(to, old.status.st_mode & 07777) != 0) Fail(name, errno);
}

// The file may be written by this user, as the system decides it (mode,
// ACLs, immutable and read-only mounts; root may write any file), checked
// with the effective (and file-system) user as open() would check it. The
// folder's rules alone would let a user replace a file it may not write.
void CheckWritable(const std::string& name, const Target& target) {
  if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) Fail(name, errno);
}

// Writes a device, a FIFO, or a regular file whose folder takes no new entry
// (or will not let it be replaced). A FIFO is opened without waiting: with no
// reader it fails at once (ENXIO) instead of blocking until one comes.
//
// A regular file written in place is the one save that can leave a mixed
// file: a kill or a power loss part-way leaves new bytes followed by old
// ones. What the system can refuse ahead is refused before the first byte
// changes: a size past the process's file size limit (EFBIG), and the space
// the new bytes need, reserved with fallocate() (ENOSPC, EDQUOT) over their
// whole length whatever the old file's: a sparse file may be longer than the
// page and still hold almost none of its blocks.
// A file system that cannot reserve (EOPNOTSUPP: FUSE, NFS before 4.2) is
// written without it. The file is cut to the new length only once every new
// byte is written.
void WriteInPlace(const std::string& name, const Target& target, const QByteArray& bytes) {
  const bool regular = S_ISREG(target.status.st_mode);
  if (regular) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(bytes.size()) > limit.rlim_cur) {
      Fail(name, EFBIG);
    }
  }
  const int fd =
      ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? 0 : O_NONBLOCK));
  if (fd < 0) Fail(name, errno);
  int error = 0;
  if (!regular) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
  } else if (!bytes.isEmpty()) {
    // FALLOC_FL_KEEP_SIZE: the old file keeps its length and its bytes even
    // when only part of the space could be had (ext4 keeps what it got, as
    // blocks that read as the hole they filled).
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, bytes.size()) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
      error = errno;
    }
  }
  if (error == 0) {
    WriteSignalsHeld held;
    error = WriteAll(fd, bytes);
  }
  if (error == 0 && regular && ::ftruncate(fd, bytes.size()) != 0) error = errno;
  if (error == 0 && regular && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) Fail(name, error);
}

// A file written in full but not yet in place.
struct Staged {
  std::string name;  // as given, for messages
  Target target;     // where it goes, links followed
  QByteArray bytes;  // kept for a file that turns out to need writing in place
  int fd = -1;
  std::string temporary;  // its name while it has one; empty while unnamed
};

// Files on their way into place: staged one by one, then synced with one wait
// on the disk for all, then put in place in order. Whatever is still staged
// when it goes away is dropped without a trace.
class Staging {
 public:
  Staging() = default;
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  ~Staging() {
    for (Staged& file : staged_) Drop(file);
  }

  size_t Size() const { return staged_.size(); }

  // Stages one file, or writes it in place once the files before it are in place.
  void Add(const FileToSave& file) {
    const Target target = Resolve(file.name);
    try {
      AddResolved(file, target);
    } catch (...) {
      if (target.made) ::unlink(target.path.c_str());
      throw;
    }
  }

  // Syncs every staged file, then puts each in place in order and syncs their
  // folders. Stops at the first failure: the files before it are in place.
  void Commit() {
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

 private:
  void AddResolved(const FileToSave& file, const Target& target) {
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
  size_t SyncAll(int& error) {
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
  int OpenTemporary(const std::string& folder, Staged& file) {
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
      file.fd =
          ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
  static void PutInPlace(Staged& file) {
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

  static void Drop(Staged& file) {
    if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
    file.temporary.clear();
    if (file.target.made) ::unlink(file.target.path.c_str());
    file.target.made = false;
    if (file.fd >= 0) ::close(file.fd);
    file.fd = -1;
  }

  std::vector<Staged> staged_;
  std::optional<InterruptsHeld> interrupts_;  // while any staged file has a name
  std::set<std::string> cleaned_;             // folders cleared of left temporaries
};

}  // namespace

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

void UseNamedTemporaries(bool named) { namedTemporariesOnly = named; }

void SetBeforeCopyingIdentity(void (*hook)(const std::string& oldPath)) {
  beforeCopyingIdentity = hook;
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

void CheckFileNames(const std::vector<std::string>& names) {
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
