// SPDX-License-Identifier: MIT
// The one save every file goes through, on the system's own calls. A regular
// file (or a new name) is written into an unnamed file in its folder, synced,
// given a short name and renamed over the target, so a reader sees the old
// file or the new one and never part of either. Devices and FIFOs are written
// in place. Names are passed to the system exactly as given.
#include "save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <random>
#include <set>

namespace {

// Files staged before they are synced and put in place together; bounds the
// open descriptors however many files one call saves.
constexpr size_t kBatch = 64;

WriteError Failure(const std::string& name, int error) {
  return WriteError("Cannot write \"" + QFile::decodeName(name.c_str()).toStdString() +
                    "\": " + std::strerror(error));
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

// A short name beside the target: the target's own name may already be as
// long as the system allows.
std::string TemporaryName(const std::string& folder) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
  std::string name = folder + ".monthpage-";
  for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

// Where a name leads: symbolic links in its last part are followed as open()
// follows them, so a save through a link replaces the file it leads to (or
// makes it, when the link dangles) and keeps the link.
struct Target {
  std::string path;
  bool exists = false;
  struct stat status {};
};

Target Resolve(const std::string& name) {
  Target target{name};
  for (int links = 0;; ++links) {
    if (::lstat(target.path.c_str(), &target.status) != 0) {
      if (errno == ENOENT) return target;
      Fail(name, errno);
    }
    if (!S_ISLNK(target.status.st_mode)) {
      target.exists = true;
      return target;
    }
    // As many links as the system follows before it gives up.
    if (links == 40) Fail(name, ELOOP);
    std::string leadsTo(static_cast<size_t>(target.status.st_size) + 1, '\0');
    const ssize_t length = ::readlink(target.path.c_str(), leadsTo.data(), leadsTo.size());
    if (length < 0) Fail(name, errno);
    // A link that grew since lstat() is read again.
    if (static_cast<size_t>(length) == leadsTo.size()) {
      --links;
      continue;
    }
    leadsTo.resize(static_cast<size_t>(length));
    target.path = leadsTo.starts_with('/') ? leadsTo : FolderOf(target.path) + leadsTo;
  }
}

bool Refused(int error) { return error == EPERM || error == ENOTSUP || error == EACCES; }

// Extended attributes of the replaced file (ACLs, labels, user notes) move to
// the new one, as cp keeps them; those the system will not let us set are left.
void CopyAttributes(const std::string& name, const std::string& from, int to) {
  ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
  if (size < 0 && Refused(errno)) return;
  if (size < 0) Fail(name, errno);
  std::string names(static_cast<size_t>(size), '\0');
  size = ::listxattr(from.c_str(), names.data(), names.size());
  if (size < 0) Fail(name, errno);
  names.resize(static_cast<size_t>(size));
  for (size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const char* attribute = names.c_str() + at;
    const ssize_t length = ::getxattr(from.c_str(), attribute, nullptr, 0);
    if (length < 0 && (errno == ENODATA || Refused(errno))) continue;
    if (length < 0) Fail(name, errno);
    std::string value(static_cast<size_t>(length), '\0');
    const ssize_t got = ::getxattr(from.c_str(), attribute, value.data(), value.size());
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

// Writes a device, a FIFO, or a regular file whose folder takes no new entry.
// A FIFO is opened without waiting: with no reader it fails at once (ENXIO)
// instead of blocking until one comes.
void WriteInPlace(const std::string& name, const Target& target, const QByteArray& bytes) {
  const bool regular = S_ISREG(target.status.st_mode);
  const int fd =
      ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? 0 : O_NONBLOCK));
  if (fd < 0) Fail(name, errno);
  int error = 0;
  if (!regular) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
  }
  if (error == 0) {
    WriteSignalsHeld held;
    error = WriteAll(fd, bytes);
  }
  // Written over from the start and cut to the new length only once whole.
  if (error == 0 && regular && ::ftruncate(fd, bytes.size()) != 0) error = errno;
  if (error == 0 && regular && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) Fail(name, error);
}

// A file written in full but not yet in place.
struct Staged {
  std::string name;  // as given, for messages
  std::string path;  // where it goes, links followed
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
    if (target.exists && S_ISDIR(target.status.st_mode)) Fail(file.name, EISDIR);
    if (target.exists && !S_ISREG(target.status.st_mode)) {
      Commit();
      WriteInPlace(file.name, target, file.bytes);
      return;
    }
    Staged staged{file.name, target.path, -1, {}};
    if (const int error = OpenTemporary(FolderOf(target.path), staged)) {
      // A folder that takes no new entry for us, around a file we may
      // write: write the file itself rather than fail.
      if (!target.exists || (error != EACCES && error != EPERM && error != EROFS)) {
        Fail(file.name, error);
      }
      Commit();
      WriteInPlace(file.name, target, file.bytes);
      return;
    }
    staged_.push_back(std::move(staged));
    try {
      if (target.exists) CopyIdentity(file.name, target, staged_.back().fd);
      WriteSignalsHeld held;
      if (const int error = WriteAll(staged_.back().fd, file.bytes)) Fail(file.name, error);
    } catch (...) {
      Drop(staged_.back());
      staged_.pop_back();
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
        folders.insert(OpenableFolder(FolderOf(staged_[i].path)));
      } catch (const WriteError& error) {
        failure = error;
      }
    }
    if (!failure && syncError != 0) failure = Failure(staged_[synced].name, syncError);
    // The renames themselves reach the disk with their folders.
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
  // One wait on the disk for the whole batch: one syncfs() per filesystem
  // rather than one fsync() per file, each of which waits for its own flush.
  // A single file is synced alone, so as not to wait for others' data. A
  // filesystem that reports an error is checked file by file, since the
  // error may be another file's. Returns how many files (from the first) are
  // synced; when not all, error says why the next one failed.
  size_t SyncAll(int& error) {
    bool eachFile = staged_.size() == 1;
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
  // process ends. Where the folder's filesystem has none, a named one made
  // under held interrupts, so that only SIGKILL can leave it. Returns 0 or the errno.
  int OpenTemporary(const std::string& folder, Staged& file) {
    file.fd = ::open(OpenableFolder(folder).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (file.fd >= 0) return 0;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    if (!interrupts_) interrupts_.emplace();
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string temporary = TemporaryName(folder);
      file.fd =
          ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (file.fd >= 0) {
        file.temporary = temporary;
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  // Gives an unnamed file a short name, then renames it over the target.
  static void PutInPlace(Staged& file) {
    InterruptsHeld held;
    for (int attempt = 0; file.temporary.empty(); ++attempt) {
      const std::string temporary = TemporaryName(FolderOf(file.path));
      int linked = ::linkat(file.fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH);
      if (linked != 0 && (errno == ENOENT || errno == EPERM)) {
        // Linking by descriptor needs a privilege; the /proc path does not.
        const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
        linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW);
      }
      if (linked == 0) {
        file.temporary = temporary;
      } else if (errno != EEXIST || attempt == 100) {
        Fail(file.name, errno);
      }
    }
    if (::rename(file.temporary.c_str(), file.path.c_str()) != 0) {
      // Gone before the interrupts return.
      const int error = errno;
      ::unlink(file.temporary.c_str());
      file.temporary.clear();
      Fail(file.name, error);
    }
    file.temporary.clear();
  }

  static void Drop(Staged& file) {
    if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
    file.temporary.clear();
    if (file.fd >= 0) ::close(file.fd);
    file.fd = -1;
  }

  std::vector<Staged> staged_;
  std::optional<InterruptsHeld> interrupts_;  // while any staged file has a name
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
    throw WriteError("Cannot write \"" + name.toStdString() +
                     "\": more than one file in its folder shows as this name");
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
