// SPDX-License-Identifier: MIT
// The save every file goes through: under exactly the name given, whole or not
// at all, through links as cp writes through them, keeping the replaced file's
// owner, mode and extended attributes, never killing or hanging the process,
// and never leaving a temporary file behind, not even when killed part-way.
#include "save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fifo_rescue.h"
#include "save_file_testing.h"

namespace {

// A page-sized run of bytes, larger than a pipe's buffer and than the size
// limits used below, and unlike any old content.
std::string NewBytes() {
  std::string bytes = "BM";
  while (bytes.size() < 300 * 1024) bytes += "the new page " + std::to_string(bytes.size());
  return bytes;
}
const std::string kNew = NewBytes();
const std::string kOld = "the old file, kept intact";

std::string Message(const std::string& name, int error) {
  return "Cannot write \"" + QFile::decodeName(name.c_str()).toStdString() +
         "\": " + std::strerror(error);
}

// Throws if the save succeeds; otherwise the WriteError's message.
std::string FailureOf(const std::string& bytes, const std::string& name) {
  try {
    SaveFile(QByteArray::fromStdString(bytes), name);
  } catch (const WriteError& error) {
    return error.what();
  }
  return "(saved)";
}

std::string Read(const std::string& name) {
  std::string bytes;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "(cannot read: " + std::string(std::strerror(errno)) + ")";
  char chunk[65536];
  ssize_t got = 0;
  while ((got = ::read(fd, chunk, sizeof chunk)) > 0) bytes.append(chunk, got);
  ::close(fd);
  return bytes;
}

void Write(const std::string& name, const std::string& bytes) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << name << ": " << std::strerror(errno);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

// One entry of a folder, as the test lays it out or finds it.
enum class Kind { kFile, kLink, kDir, kHardLink };
struct Entry {
  Kind kind;
  std::string name;  // relative to the folder, exact bytes
  std::string data;  // a file's bytes, a link's target, a hard link's other name
  bool operator==(const Entry&) const = default;
};

std::string Shown(const std::string& bytes) {
  if (bytes == kNew) return "<the new bytes>";
  if (bytes.size() > 40) return "<" + std::to_string(bytes.size()) + " other bytes>";
  std::string shown;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f) {
      shown += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      shown += hex;
    }
  }
  return shown;
}

void PrintTo(const Entry& e, std::ostream* os) {
  static const char* const kinds[] = {"file", "link", "folder", "hard link"};
  *os << kinds[static_cast<int>(e.kind)] << " " << Shown(e.name);
  if (e.kind == Kind::kLink) *os << " -> " << Shown(e.data);
  if (e.kind == Kind::kFile) *os << " holding " << Shown(e.data);
}

class Folder {
 public:
  Folder() { EXPECT_TRUE(dir_.isValid()); }
  std::string Path(const std::string& name) const { return root_ + "/" + name; }
  const std::string& Root() const { return root_; }

  void Lay(const std::vector<Entry>& entries) const {
    for (const Entry& e : entries) {
      const std::string path = Path(e.name);
      switch (e.kind) {
        case Kind::kFile:
          Write(path, e.data);
          break;
        case Kind::kLink:
          ASSERT_EQ(::symlink(e.data.c_str(), path.c_str()), 0) << std::strerror(errno);
          break;
        case Kind::kDir:
          ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << std::strerror(errno);
          break;
        case Kind::kHardLink:
          ASSERT_EQ(::link(Path(e.data).c_str(), path.c_str()), 0) << std::strerror(errno);
          break;
      }
    }
  }

  // Everything in the folder, depth first, sorted by name; hard links show as files.
  std::vector<Entry> Found(const std::string& sub = "") const {
    std::vector<Entry> found;
    DIR* dir = ::opendir(sub.empty() ? root_.c_str() : Path(sub).c_str());
    if (dir == nullptr) return found;
    while (const dirent* d = ::readdir(dir)) {
      const std::string name = d->d_name;
      if (name == "." || name == "..") continue;
      const std::string relative = sub.empty() ? name : sub + "/" + name;
      struct stat st {};
      ::lstat(Path(relative).c_str(), &st);
      if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(Path(relative).c_str(), target, sizeof target);
        found.push_back({Kind::kLink, relative, std::string(target, std::max<ssize_t>(n, 0))});
      } else if (S_ISDIR(st.st_mode)) {
        found.push_back({Kind::kDir, relative, ""});
        const std::vector<Entry> inner = Found(relative);
        found.insert(found.end(), inner.begin(), inner.end());
      } else {
        // Special files are not opened: a FIFO would wait for a writer.
        found.push_back(
            {Kind::kFile, relative, S_ISREG(st.st_mode) ? Read(Path(relative)) : "(special)"});
      }
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return found;
  }

 private:
  QTemporaryDir dir_;
  std::string root_ = dir_.path().toStdString();
};

std::vector<Entry> Sorted(std::vector<Entry> entries) {
  for (Entry& e : entries) {
    if (e.kind == Kind::kHardLink) e = {Kind::kFile, e.name, ""};
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

// What is in the folder, what is saved under which name, and what the folder
// holds afterwards: the file written, or the save refused with the system's
// reason and everything left as it was.
struct SaveCase {
  const char* name;
  std::vector<Entry> before;
  std::string target;
  int error;  // 0: the save succeeds
  std::vector<Entry> after;
};

const std::string k250(250, 'n');
const std::string k255(255, 'n');
const std::string k256(256, 'n');

const SaveCase kSaveCases[] = {
    {"NewFile", {}, "page.bmp", 0, {{Kind::kFile, "page.bmp", kNew}}},
    {"LongerFileReplacedWhole",
     {{Kind::kFile, "page.bmp", std::string(2 * 1024 * 1024, 'x')}},
     "page.bmp",
     0,
     {{Kind::kFile, "page.bmp", kNew}}},
    // Names go to the system as they are: text decoding must not turn an
    // invalid byte into a replacement character (and so another file).
    {"NameNotValidText", {}, "caf\xe9.bmp", 0, {{Kind::kFile, "caf\xe9.bmp", kNew}}},
    {"NameNotValidTextBesideItsLookalike",
     {{Kind::kFile, "caf\xef\xbf\xbd.bmp", kOld}},
     "caf\xe9.bmp",
     0,
     {{Kind::kFile, "caf\xe9.bmp", kNew}, {Kind::kFile, "caf\xef\xbf\xbd.bmp", kOld}}},
    // The temporary name must not grow out of the longest names.
    {"Name250Replaced", {{Kind::kFile, k250, kOld}}, k250, 0, {{Kind::kFile, k250, kNew}}},
    {"Name255Replaced", {{Kind::kFile, k255, kOld}}, k255, 0, {{Kind::kFile, k255, kNew}}},
    {"Name255New", {}, k255, 0, {{Kind::kFile, k255, kNew}}},
    {"Name256Refused", {}, k256, ENAMETOOLONG, {}},
    // Links: the file a link leads to is replaced and the link stays.
    {"LinkToFile",
     {{Kind::kFile, "real.bmp", kOld}, {Kind::kLink, "page.bmp", "real.bmp"}},
     "page.bmp",
     0,
     {{Kind::kLink, "page.bmp", "real.bmp"}, {Kind::kFile, "real.bmp", kNew}}},
    {"ChainOfLinks",
     {{Kind::kFile, "real.bmp", kOld},
      {Kind::kLink, "middle", "real.bmp"},
      {Kind::kLink, "page.bmp", "middle"}},
     "page.bmp",
     0,
     {{Kind::kLink, "middle", "real.bmp"},
      {Kind::kLink, "page.bmp", "middle"},
      {Kind::kFile, "real.bmp", kNew}}},
    // A relative link leads from the link's own folder, not from ours.
    {"RelativeLinkInAnotherFolder",
     {{Kind::kDir, "sub", ""},
      {Kind::kFile, "real.bmp", kOld},
      {Kind::kLink, "sub/page.bmp", "../real.bmp"}},
     "sub/page.bmp",
     0,
     {{Kind::kFile, "real.bmp", kNew},
      {Kind::kDir, "sub", ""},
      {Kind::kLink, "sub/page.bmp", "../real.bmp"}}},
    {"DanglingLinkMakesTheFileItNames",
     {{Kind::kLink, "page.bmp", "made.bmp"}},
     "page.bmp",
     0,
     {{Kind::kFile, "made.bmp", kNew}, {Kind::kLink, "page.bmp", "made.bmp"}}},
    {"LinkLoopRefused",
     {{Kind::kLink, "a.bmp", "b.bmp"}, {Kind::kLink, "b.bmp", "a.bmp"}},
     "a.bmp",
     ELOOP,
     {{Kind::kLink, "a.bmp", "b.bmp"}, {Kind::kLink, "b.bmp", "a.bmp"}}},
    {"LinkToItselfRefused",
     {{Kind::kLink, "page.bmp", "page.bmp"}},
     "page.bmp",
     ELOOP,
     {{Kind::kLink, "page.bmp", "page.bmp"}}},
    // A hard-linked file is replaced by a new file; the other name keeps the old bytes.
    {"HardLinkBroken",
     {{Kind::kFile, "page.bmp", kOld}, {Kind::kHardLink, "other.bmp", "page.bmp"}},
     "page.bmp",
     0,
     {{Kind::kFile, "other.bmp", kOld}, {Kind::kFile, "page.bmp", kNew}}},
    {"FolderRefused",
     {{Kind::kDir, "page.bmp", ""}},
     "page.bmp",
     EISDIR,
     {{Kind::kDir, "page.bmp", ""}}},
    {"MissingFolder", {}, "none/page.bmp", ENOENT, {}},
    {"FileAsFolder",
     {{Kind::kFile, "file", kOld}},
     "file/page.bmp",
     ENOTDIR,
     {{Kind::kFile, "file", kOld}}},
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class Save : public ::testing::TestWithParam<SaveCase> {};

TEST_P(Save, WritesExactlyTheNameOrNothing) {
  const SaveCase& c = GetParam();
  Folder folder;
  folder.Lay(c.before);
  const std::string target = folder.Path(c.target);
  const std::string outcome = FailureOf(kNew, target);
  EXPECT_EQ(outcome, c.error == 0 ? "(saved)" : Message(target, c.error));
  EXPECT_EQ(folder.Found(), Sorted(c.after));
}

INSTANTIATE_TEST_SUITE_P(Cases, Save, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same through SaveFiles, one file per call.
TEST_P(Save, SameThroughSaveFiles) {
  const SaveCase& c = GetParam();
  Folder folder;
  folder.Lay(c.before);
  const std::string target = folder.Path(c.target);
  std::string outcome = "(saved)";
  try {
    SaveFiles({{target, QByteArray::fromStdString(kNew)}});
  } catch (const WriteError& error) {
    outcome = error.what();
  }
  EXPECT_EQ(outcome, c.error == 0 ? "(saved)" : Message(target, c.error));
  EXPECT_EQ(folder.Found(), Sorted(c.after));
}

// Signals the save raises itself. A file size limit raises SIGXFSZ and a FIFO
// whose reader went away raises SIGPIPE; either kills the process unless the
// save keeps them to itself. Here they keep their default action, as in the window.
bool Pending(int signal) {
  sigset_t pending;
  sigpending(&pending);
  return sigismember(&pending, signal) == 1;
}

sigset_t CurrentMask() {
  sigset_t mask;
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  return mask;
}

bool SameMask(const sigset_t& a, const sigset_t& b) {
  for (int s = 1; s < NSIG; ++s) {
    if (sigismember(&a, s) != sigismember(&b, s)) return false;
  }
  return true;
}

class SizeLimit {
 public:
  explicit SizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  bool Ok() const { return ok_; }

 private:
  rlimit saved_{};
  bool ok_ = false;
};

TEST(SaveSignals, FileSizeLimitFailsWithTheReasonAndKeepsTheOldFile) {
  Folder folder;
  folder.Lay({{Kind::kFile, "page.bmp", kOld}});
  const sigset_t maskBefore = CurrentMask();
  std::string outcome;
  {
    SizeLimit limit(64 * 1024);
    ASSERT_TRUE(limit.Ok());
    outcome = FailureOf(kNew, folder.Path("page.bmp"));
  }
  EXPECT_EQ(outcome, Message(folder.Path("page.bmp"), EFBIG));
  EXPECT_FALSE(Pending(SIGXFSZ));
  EXPECT_TRUE(SameMask(CurrentMask(), maskBefore));
  EXPECT_EQ(folder.Found(), Sorted({{Kind::kFile, "page.bmp", kOld}}));
}

TEST(SaveSignals, FileSizeLimitThroughSaveFilesKeepsTheFilesBefore) {
  Folder folder;
  folder.Lay({{Kind::kFile, "b.bmp", kOld}});
  std::string outcome = "(saved)";
  {
    SizeLimit limit(64 * 1024);
    ASSERT_TRUE(limit.Ok());
    try {
      SaveFiles({{folder.Path("a.bmp"), "small"},
                 {folder.Path("b.bmp"), QByteArray::fromStdString(kNew)},
                 {folder.Path("c.bmp"), "small"}});
    } catch (const WriteError& error) {
      outcome = error.what();
    }
  }
  EXPECT_EQ(outcome, Message(folder.Path("b.bmp"), EFBIG));
  EXPECT_FALSE(Pending(SIGXFSZ));
  EXPECT_EQ(folder.Found(), Sorted({{Kind::kFile, "a.bmp", "small"}, {Kind::kFile, "b.bmp", kOld}}));
}

// A signal the caller already had pending (and blocked) is the caller's: the
// save must not swallow it.
TEST(SaveSignals, SignalPendingBeforeTheSaveStaysPending) {
  Folder folder;
  sigset_t xfsz, before;
  sigemptyset(&xfsz);
  sigaddset(&xfsz, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &xfsz, &before);
  pthread_kill(pthread_self(), SIGXFSZ);
  std::string outcome;
  {
    SizeLimit limit(64 * 1024);
    outcome = FailureOf(kNew, folder.Path("page.bmp"));
  }
  EXPECT_TRUE(Pending(SIGXFSZ));
  const timespec now{0, 0};
  sigtimedwait(&xfsz, nullptr, &now);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  EXPECT_EQ(outcome, Message(folder.Path("page.bmp"), EFBIG));
}

// FIFOs are written in place: without a reader the save says so at once
// rather than wait for one; with one, it gets the bytes; if it goes away,
// the save fails with the reason.
enum class Reader { kNone, kReadsAll, kLeavesAfterOneByte };
struct FifoCase {
  const char* name;
  Reader reader;
  int error;
};

const FifoCase kFifoCases[] = {
    {"NoReader", Reader::kNone, ENXIO},
    {"ReaderTakesAll", Reader::kReadsAll, 0},
    {"ReaderGoesAway", Reader::kLeavesAfterOneByte, EPIPE},
};

void PrintTo(const FifoCase& c, std::ostream* os) { *os << c.name; }

class SaveToFifo : public ::testing::TestWithParam<FifoCase> {};

TEST_P(SaveToFifo, WritesInPlaceOrSaysWhyAtOnce) {
  const FifoCase& c = GetParam();
  Folder folder;
  const std::string fifo = folder.Path("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int reader = -1;
  int keepOpen = -1;
  if (c.reader != Reader::kNone) {
    // Opened before the save, without waiting for a writer, then made
    // blocking. A writer of our own, closed once the save returns, keeps the
    // reader from seeing the end before the save opens the FIFO.
    reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(fcntl(reader, F_SETFL, 0), 0);
    keepOpen = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(keepOpen, 0);
  }
  std::string received;
  std::thread readerThread([&] {
    if (reader < 0) return;
    char chunk[65536];
    ssize_t got = 0;
    const size_t want = c.reader == Reader::kLeavesAfterOneByte ? 1 : sizeof chunk;
    while ((got = ::read(reader, chunk, want)) > 0) {
      received.append(chunk, got);
      if (c.reader == Reader::kLeavesAfterOneByte || received.size() >= kNew.size()) break;
    }
    ::close(reader);
  });
  FifoRescue rescue(fifo);
  const std::string outcome = FailureOf(kNew, fifo);
  const bool rescued = rescue.Stop();
  if (keepOpen >= 0) ::close(keepOpen);
  readerThread.join();

  EXPECT_FALSE(rescued) << "the save waited for a reader";
  EXPECT_EQ(outcome, c.error == 0 ? "(saved)" : Message(fifo, c.error));
  EXPECT_FALSE(Pending(SIGPIPE));
  if (c.reader == Reader::kReadsAll) {
    EXPECT_TRUE(received == kNew) << Shown(received);
  }
  struct stat after {};
  ASSERT_EQ(lstat(fifo.c_str(), &after), 0);
  EXPECT_TRUE(S_ISFIFO(after.st_mode));
  EXPECT_EQ(folder.Found().size(), 1u) << "nothing beside the FIFO";
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveToFifo, ::testing::ValuesIn(kFifoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Replacing a file keeps what makes it that file, as cp does.
class SaveIdentity : public ::testing::Test {
 protected:
  void SetUp() override { folder.Lay({{Kind::kFile, "page.bmp", kOld}}); }
  std::string Page() const { return folder.Path("page.bmp"); }
  struct stat StatPage() const {
    struct stat st {};
    EXPECT_EQ(::stat(Page().c_str(), &st), 0);
    return st;
  }
  Folder folder;
};

TEST_F(SaveIdentity, ModeIsKept) {
  // Modes a new file would not get, set-group-ID (which a change of owner clears) included.
  for (const mode_t mode : {0600, 0640, 0751, 02750, 0444}) {
    // A read-only file is refused to anyone but root, as cp refuses it.
    if (mode == 0444 && ::geteuid() != 0) continue;
    ASSERT_EQ(::chmod(Page().c_str(), mode), 0);
    SaveFile(QByteArray::fromStdString(kNew), Page());
    EXPECT_EQ(StatPage().st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(Read(Page()), kNew);
  }
}

TEST_F(SaveIdentity, NewFileFollowsTheUmask) {
  const mode_t saved = ::umask(027);
  SaveFile(QByteArray::fromStdString(kNew), folder.Path("new.bmp"));
  ::umask(saved);
  struct stat st {};
  ASSERT_EQ(::stat(folder.Path("new.bmp").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SaveIdentity, ExtendedAttributesAreKept) {
  const char value[] = "drawn by monthpage";
  if (::setxattr(Page().c_str(), "user.comment", value, sizeof value - 1, 0) != 0) {
    GTEST_SKIP() << "this filesystem keeps no user attributes: " << std::strerror(errno);
  }
  SaveFile(QByteArray::fromStdString(kNew), Page());
  char got[64] = {};
  const ssize_t n = ::getxattr(Page().c_str(), "user.comment", got, sizeof got);
  EXPECT_EQ(std::string(got, std::max<ssize_t>(n, 0)), value);
  EXPECT_EQ(Read(Page()), kNew);
}

TEST_F(SaveIdentity, OwnerAndGroupAreKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  ASSERT_EQ(::chown(Page().c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(Page().c_str(), 0640), 0);
  SaveFile(QByteArray::fromStdString(kNew), Page());
  const struct stat st = StatPage();
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Read(Page()), kNew);
}

// Without root's privileges (which also let a file be linked into place by
// its descriptor alone) a save works the same, and keeps the file's group.
TEST_F(SaveIdentity, WorksWithoutPrivileges) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  ASSERT_EQ(::chown(Page().c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(Page().c_str(), 0640), 0);
  ASSERT_EQ(::chmod(folder.Root().c_str(), 0777), 0);
  // This thread acts on files as nobody while the save runs (per thread).
  setfsgid(65534);
  setfsuid(65534);
  const std::string outcome = FailureOf(kNew, Page());
  setfsuid(0);
  setfsgid(0);
  EXPECT_EQ(outcome, "(saved)");
  const struct stat st = StatPage();
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Found(), Sorted({{Kind::kFile, "page.bmp", kNew}}));
}

// The old file may be gone by the time its attributes are copied: another
// save renamed its own file over it, or someone removed it. On FUSE file
// systems a concurrent save's rename makes the old name answer ENOENT for a
// moment. Once failed the save with that ENOENT; the new file is saved, with
// the owner and mode the old one had when the save looked at it.
class SaveWithOldFileGone : public SaveIdentity {
 protected:
  void SetUp() override {
    SaveIdentity::SetUp();
    SetBeforeCopyingIdentity([](const std::string& oldPath) { ::unlink(oldPath.c_str()); });
  }
  void TearDown() override { SetBeforeCopyingIdentity(nullptr); }
};

TEST_F(SaveWithOldFileGone, BeforeItsAttributesAreCopiedIsNoFailure) {
  ASSERT_EQ(::chmod(Page().c_str(), 0640), 0);
  EXPECT_EQ(FailureOf(kNew, Page()), "(saved)");
  EXPECT_EQ(StatPage().st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Found(), Sorted({{Kind::kFile, "page.bmp", kNew}}));
}

// A folder that refuses new entries: a file we may write is written in
// place (whole, and cut to the new length); one we may not is kept.
class ReadOnlyFolder : public ::testing::TestWithParam<bool> {};

TEST_P(ReadOnlyFolder, WritableFileIsWrittenInPlaceOtherwiseKept) {
  const bool fileWritable = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  Folder folder;
  const std::string old(2 * 1024 * 1024, 'x');
  folder.Lay({{Kind::kFile, "page.bmp", old}});
  const std::string page = folder.Path("page.bmp");
  ASSERT_EQ(::chmod(page.c_str(), fileWritable ? 0666 : 0644), 0);
  struct stat before {};
  ASSERT_EQ(::stat(page.c_str(), &before), 0);
  ASSERT_EQ(::chmod(folder.Root().c_str(), 0555), 0);
  // This thread checks files as nobody while the save runs (the filesystem
  // user is per thread), so the folder's mode holds for it.
  setfsuid(65534);
  const std::string outcome = FailureOf(kNew, page);
  setfsuid(0);
  ::chmod(folder.Root().c_str(), 0700);

  struct stat after {};
  ASSERT_EQ(::stat(page.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  if (fileWritable) {
    EXPECT_EQ(outcome, "(saved)");
    EXPECT_EQ(folder.Found(), Sorted({{Kind::kFile, "page.bmp", kNew}}));
  } else {
    EXPECT_EQ(outcome, Message(page, EACCES));
    EXPECT_EQ(folder.Found(), Sorted({{Kind::kFile, "page.bmp", old}}));
  }
}

INSTANTIATE_TEST_SUITE_P(File, ReadOnlyFolder, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "Writable" : "NotWritable");
});

// A save killed part-way by SIGTERM or SIGINT leaves the old file or the new
// one, whole, and nothing else. A child saves in a loop, alternating two
// contents and the two entry points, and is killed at random moments.
TEST(SaveKilled, LeavesOneWholeFileAndNoTemporary) {
  Folder folder;
  const std::string first(4 * 1024 * 1024, 'a');
  const std::string second(3 * 1024 * 1024, 'b');
  folder.Lay({{Kind::kFile, "page.bmp", first}});
  const std::string page = folder.Path("page.bmp");
  const std::string other = folder.Path("other.bmp");
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 50; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        for (;;) {
          SaveFile(QByteArray::fromStdString(second), page);
          SaveFiles({{page, QByteArray::fromStdString(first)},
                     {other, QByteArray::fromStdString(second)}});
        }
      } catch (...) {
      }
      _exit(3);
    }
    const int signal = round % 2 == 0 ? SIGTERM : SIGINT;
    const timespec pause{0, std::uniform_int_distribution<long>(0, 40'000'000)(random)};
    nanosleep(&pause, nullptr);
    ASSERT_EQ(kill(child, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;

    const std::vector<Entry> found = folder.Found();
    ASSERT_GE(found.size(), 1u);
    ASSERT_LE(found.size(), 2u) << "round " << round << ": " << ::testing::PrintToString(found);
    for (const Entry& e : found) {
      ASSERT_TRUE(e.name == "page.bmp" || e.name == "other.bmp") << ::testing::PrintToString(e);
      ASSERT_TRUE(e.data == first || e.data == second)
          << "round " << round << ": " << e.name << " holds " << e.data.size() << " bytes";
    }
  }
}

// Several files in one call: in order, each whole; a failure stops the run
// with its own message, the files before it in place, nothing after it.
TEST(SaveFilesRun, ManyFilesAcrossBatchesAreAllWritten) {
  Folder folder;
  std::vector<FileToSave> files;
  std::vector<Entry> expected;
  for (int i = 0; i < 150; ++i) {
    const std::string name = "page" + std::to_string(i) + ".bmp";
    const std::string bytes = "page number " + std::to_string(i);
    files.push_back({folder.Path(name), QByteArray::fromStdString(bytes)});
    expected.push_back({Kind::kFile, name, bytes});
  }
  folder.Lay({{Kind::kFile, "page70.bmp", kOld}});
  SaveFiles(files);
  EXPECT_EQ(folder.Found(), Sorted(expected));
}

TEST(SaveFilesRun, SameNameTwiceKeepsTheLast) {
  Folder folder;
  SaveFiles({{folder.Path("page.bmp"), "first"}, {folder.Path("page.bmp"), "second"}});
  EXPECT_EQ(folder.Found(), Sorted({{Kind::kFile, "page.bmp", "second"}}));
}

struct StopCase {
  const char* name;
  int failing;  // index of the file that cannot be written
};

const StopCase kStopCases[] = {{"FirstFile", 0}, {"Middle", 5}, {"InSecondBatch", 100}};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class SaveFilesStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(SaveFilesStop, FilesBeforeTheFailureStayAndNoneAfter) {
  const int failing = GetParam().failing;
  Folder folder;
  std::vector<FileToSave> files;
  std::vector<Entry> expected;
  for (int i = 0; i < 130; ++i) {
    const std::string name =
        i == failing ? "missing/page.bmp" : "page" + std::to_string(i) + ".bmp";
    const std::string bytes = "page number " + std::to_string(i);
    files.push_back({folder.Path(name), QByteArray::fromStdString(bytes)});
    if (i < failing) expected.push_back({Kind::kFile, name, bytes});
  }
  std::string outcome = "(saved)";
  try {
    SaveFiles(files);
  } catch (const WriteError& error) {
    outcome = error.what();
  }
  EXPECT_EQ(outcome, Message(folder.Path("missing/page.bmp"), ENOENT));
  EXPECT_EQ(folder.Found(), Sorted(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFilesStop, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The save dialog answers with text, in which a byte that is no valid text
// shows as U+FFFD; NativeFileName finds the file it stands for.
struct NativeCase {
  const char* name;
  std::vector<std::string> files;  // already in the folder
  QString typed;                   // relative to the folder
  std::string expected;            // relative to the folder; empty: refused
};

const QChar kReplacement(0xFFFD);

const std::vector<NativeCase> kNativeCases = {
    {"PlainName", {"page.bmp"}, "page.bmp", "page.bmp"},
    {"TextIsUtf8", {}, QString::fromUtf8("caf\xc3\xa9.bmp"), "caf\xc3\xa9.bmp"},
    {"ShownNameFindsItsFile",
     {"caf\xe9.bmp"},
     QString("caf") + kReplacement + ".bmp",
     "caf\xe9.bmp"},
    {"SeveralBadBytes",
     {"\xff\xfe.bmp"},
     QString(kReplacement) + kReplacement + ".bmp",
     "\xff\xfe.bmp"},
    {"NoSuchFileKeepsTheText", {}, QString("caf") + kReplacement + ".bmp", "caf\xef\xbf\xbd.bmp"},
    {"FileWhoseNameIsTheReplacementCharacter",
     {"caf\xef\xbf\xbd.bmp"},
     QString("caf") + kReplacement + ".bmp",
     "caf\xef\xbf\xbd.bmp"},
    {"TwoFilesShowTheSameRefused",
     {"caf\xe9.bmp", "caf\xe8.bmp"},
     QString("caf") + kReplacement + ".bmp",
     ""},
    {"InASubfolderWithABadName",
     {"d\xe9/", "d\xe9/caf\xe9.bmp"},
     QString("d") + kReplacement + "/caf" + kReplacement + ".bmp",
     "d\xe9/caf\xe9.bmp"},
};

void PrintTo(const NativeCase& c, std::ostream* os) { *os << c.name; }

class NativeName : public ::testing::TestWithParam<NativeCase> {};

TEST_P(NativeName, IsTheBytesOfTheFileShown) {
  const NativeCase& c = GetParam();
  Folder folder;
  for (const std::string& file : c.files) {
    if (file.back() == '/') {
      ASSERT_EQ(::mkdir(folder.Path(file).c_str(), 0755), 0);
    } else {
      Write(folder.Path(file), kOld);
    }
  }
  const QString typed = QString::fromStdString(folder.Root()) + "/" + c.typed;
  if (c.expected.empty()) {
    try {
      NativeFileName(typed);
      ADD_FAILURE() << "an ambiguous name was accepted";
    } catch (const WriteError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("Cannot write \"" + typed.toStdString() + "\": ", 0), 0u) << message;
      EXPECT_NE(message.find("more than one file"), std::string::npos) << message;
    }
  } else {
    EXPECT_EQ(NativeFileName(typed), folder.Path(c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NativeName, ::testing::ValuesIn(kNativeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Acts on files as another user in this thread while it lives (the
// filesystem user is per thread), so folder and file modes hold for it.
class ActingAs {
 public:
  explicit ActingAs(uid_t user, gid_t group = 65534) {
    setfsgid(group);
    setfsuid(user);
  }
  ~ActingAs() {
    setfsuid(0);
    setfsgid(0);
  }
  ActingAs(const ActingAs&) = delete;
  ActingAs& operator=(const ActingAs&) = delete;
};

// A small disk of its own, which fills up quickly: a tmpfs, or ext4 in an
// image file on a loop device (with no blocks kept back for root, so space
// given back is anyone's); unmounted when done.
enum class DiskKind { kTmpfs, kExt4 };

class SmallDisk {
 public:
  SmallDisk(const std::string& where, DiskKind kind) : where_(where) {
    ::mkdir(where_.c_str(), 0755);
    const std::string image = where_ + ".img";
    const std::string command =
        kind == DiskKind::kTmpfs
            ? "mount -t tmpfs -o size=1M,mode=0755 monthpage-test '" + where_ + "'"
            : "truncate -s 8M '" + image + "' && mkfs.ext4 -q -m 0 '" + image +
                  "' && mount -o loop '" + image + "' '" + where_ + "' 2>/dev/null";
    mounted_ = std::system(command.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) std::system(("umount '" + where_ + "'").c_str());
  }
  bool Mounted() const { return mounted_; }
  // Writes a filler until the disk refuses more, then gives room bytes back.
  void Fill(size_t room = 0) const {
    const int fd = ::open((where_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string chunk(4096, 'f');
    off_t size = 0;
    ssize_t written = 0;
    while (fd >= 0 && (written = ::write(fd, chunk.data(), chunk.size())) > 0) size += written;
    if (fd >= 0 && room > 0) {
      EXPECT_EQ(::ftruncate(fd, size - static_cast<off_t>(room)), 0);
    }
    if (fd >= 0) ::close(fd);
  }

 private:
  std::string where_;
  bool mounted_ = false;
};

// A file written in place (its folder takes no new entry for this user)
// that the system refuses part-way must still be the old file afterwards:
// the refusal has to come before the first byte changes.
enum class Refusal { kSizeLimit, kFullTmpfs, kFullExt4 };
// The old file: shorter than the new page, or longer but mostly a hole, so
// that its length says nothing about the blocks it holds.
enum class OldFile { kShorter, kSparseLonger };
struct InPlaceCase {
  const char* name;
  Refusal refusal;
  OldFile old;
  size_t room;  // left free on a full disk: some, but less than the page needs
  int error;
};

const InPlaceCase kInPlaceCases[] = {
    {"SizeLimit", Refusal::kSizeLimit, OldFile::kShorter, 0, EFBIG},
    {"FullTmpfs", Refusal::kFullTmpfs, OldFile::kShorter, 0, ENOSPC},
    // ext4 keeps the blocks it could get when it cannot get them all.
    {"FullExt4", Refusal::kFullExt4, OldFile::kShorter, 0, ENOSPC},
    // Once wrote over the old file until the disk ran out, leaving new bytes
    // then old ones: space was reserved only for a page longer than the old
    // file, and a sparse file's length is not the blocks it holds.
    {"FullTmpfsOverSparseFile", Refusal::kFullTmpfs, OldFile::kSparseLonger, 64 * 1024, ENOSPC},
    {"FullExt4OverSparseFile", Refusal::kFullExt4, OldFile::kSparseLonger, 64 * 1024, ENOSPC},
};

// 1 MiB, more than the new page, holding a few bytes at each end and a hole between.
std::string SparseOld() {
  std::string old(1024 * 1024, '\0');
  old.replace(0, kOld.size(), kOld);
  old.replace(old.size() - kOld.size(), kOld.size(), kOld);
  return old;
}

void WriteSparse(const std::string& name, const std::string& bytes) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << name << ": " << std::strerror(errno);
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(bytes.size())), 0);
  const size_t tail = bytes.size() - kOld.size();
  ASSERT_EQ(::pwrite(fd, bytes.data(), kOld.size(), 0), static_cast<ssize_t>(kOld.size()));
  ASSERT_EQ(::pwrite(fd, bytes.data() + tail, kOld.size(), static_cast<off_t>(tail)),
            static_cast<ssize_t>(kOld.size()));
  ::close(fd);
}

void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

class InPlaceRefused : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(InPlaceRefused, LeavesTheOldFileWhole) {
  const InPlaceCase& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small disk and act as another user";
  Folder folder;
  const SmallDisk disk(folder.Path("disk"),
                       c.refusal == Refusal::kFullExt4 ? DiskKind::kExt4 : DiskKind::kTmpfs);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here (loop devices, mkfs.ext4)";
  // Ending part-way into a block, which a careless reservation fills up.
  const std::string old =
      c.old == OldFile::kShorter ? std::string(100 * 1024 + 1000, 'x') : SparseOld();
  const std::string page = folder.Path("disk/page.bmp");
  if (c.old == OldFile::kShorter) {
    Write(page, old);
  } else {
    WriteSparse(page, old);
  }
  ASSERT_EQ(::chmod(page.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.Path("disk").c_str(), 0555), 0);
  ASSERT_EQ(::chmod(folder.Root().c_str(), 0755), 0);
  if (c.refusal != Refusal::kSizeLimit) disk.Fill(c.room);
  std::string outcome;
  {
    const SizeLimit limit(c.refusal == Refusal::kSizeLimit ? 64 * 1024 : RLIM_INFINITY);
    const ActingAs nobody(65534);
    outcome = FailureOf(kNew, page);
  }
  EXPECT_EQ(outcome, Message(page, c.error));
  const std::string after = Read(page);
  EXPECT_EQ(Shown(after), Shown(old));
  EXPECT_TRUE(after == old)
      << "first changed byte: "
      << std::mismatch(after.begin(), after.end(), old.begin(), old.end()).first - after.begin();
}

INSTANTIATE_TEST_SUITE_P(Cases, InPlaceRefused, ::testing::ValuesIn(kInPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a user may do to a file is the system's to say, as for `>` and cp:
// a file the user may not write is refused with the system's reason even
// where the folder would let it be replaced, and a file the user may write
// is saved even where the folder keeps others' files from being replaced.
struct PermissionCase {
  const char* name;
  mode_t folderMode;
  uid_t folderOwner;
  mode_t fileMode;
  uid_t fileOwner;
  int error;  // 0: saved
};

constexpr uid_t kNobody = 65534;
constexpr uid_t kSomeoneElse = 65533;

const PermissionCase kPermissionCases[] = {
    {"OwnReadOnlyFileRefused", 0755, kNobody, 0444, kNobody, EACCES},
    {"RootsFileInOwnFolderRefused", 0755, kNobody, 0644, 0, EACCES},
    {"OwnWritableFileSaved", 0755, kNobody, 0644, kNobody, 0},
    {"OthersWritableFileInStickyFolderSaved", 01777, 0, 0666, kSomeoneElse, 0},
    {"OthersReadOnlyFileInStickyFolderRefused", 01777, 0, 0644, kSomeoneElse, EACCES},
};

void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class SavePermissions : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(SavePermissions, AreTheSystemsRules) {
  const PermissionCase& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to lay out other users' files";
  Folder folder;
  folder.Lay({{Kind::kDir, "d", ""}, {Kind::kFile, "d/page.bmp", kOld}});
  const std::string page = folder.Path("d/page.bmp");
  ASSERT_EQ(::chown(page.c_str(), c.fileOwner, 65534), 0);
  ASSERT_EQ(::chmod(page.c_str(), c.fileMode), 0);
  ASSERT_EQ(::chown(folder.Path("d").c_str(), c.folderOwner, 65534), 0);
  ASSERT_EQ(::chmod(folder.Path("d").c_str(), c.folderMode), 0);
  ASSERT_EQ(::chmod(folder.Root().c_str(), 0755), 0);
  struct stat before {};
  ASSERT_EQ(::stat(page.c_str(), &before), 0);
  std::string outcome;
  {
    const ActingAs nobody(kNobody);
    outcome = FailureOf(kNew, page);
  }
  EXPECT_EQ(outcome, c.error == 0 ? "(saved)" : Message(page, c.error));
  struct stat after {};
  ASSERT_EQ(::stat(page.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, c.fileOwner);
  EXPECT_EQ(after.st_mode & 07777, c.fileMode);
  EXPECT_EQ(folder.Found("d"), Sorted({{Kind::kFile, "d/page.bmp", c.error == 0 ? kNew : kOld}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SavePermissions, ::testing::ValuesIn(kPermissionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets a sysctl for the test's length and puts the old value back.
class Sysctl {
 public:
  Sysctl(std::string path, const std::string& value) : path_(std::move(path)) {
    saved_ = Read(path_);
    if (saved_.starts_with("(cannot")) return;
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    ok_ = fd >= 0 && ::write(fd, value.data(), value.size()) == static_cast<ssize_t>(value.size());
    if (fd >= 0) ::close(fd);
  }
  ~Sysctl() {
    if (!ok_) return;
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0 && ::write(fd, saved_.data(), saved_.size()) < 0) ADD_FAILURE() << "not restored";
    if (fd >= 0) ::close(fd);
  }
  bool Ok() const { return ok_; }

 private:
  std::string path_;
  std::string saved_;
  bool ok_ = false;
};

// Links are followed where the kernel follows them, under its rules: with
// the machine's protection of links in sticky shared folders on, a link
// another user planted there does not lead root's save to root's file.
TEST(SaveThroughLinks, PlantedLinkInStickyFolderIsRefusedWhenTheSystemProtectsThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's link";
  Folder folder;
  folder.Lay({{Kind::kDir, "shared", ""},
              {Kind::kFile, "secret", kOld},
              {Kind::kLink, "shared/page.bmp", "../secret"}});
  ASSERT_EQ(::chmod(folder.Path("secret").c_str(), 0600), 0);
  ASSERT_EQ(::chmod(folder.Path("shared").c_str(), 01777), 0);
  ASSERT_EQ(::lchown(folder.Path("shared/page.bmp").c_str(), kNobody, 65534), 0);
  const Sysctl protect("/proc/sys/fs/protected_symlinks", "1");
  if (!protect.Ok()) GTEST_SKIP() << "cannot turn on fs.protected_symlinks here";
  const std::string page = folder.Path("shared/page.bmp");
  EXPECT_EQ(FailureOf(kNew, page), Message(page, EACCES));
  EXPECT_TRUE(Read(folder.Path("secret")) == kOld);
}

// A name the save could not find in a message of one line: control
// characters are written as the shell quotes them.
struct QuoteCase {
  const char* name;
  std::string file;  // in a folder that does not exist
  std::string shown;
};

const QuoteCase kQuoteCases[] = {
    {"Plain", "none/page.bmp", "\"none/page.bmp\""},
    {"Newline", "no\ndir/x.bmp", "$'no\\ndir/x.bmp'"},
    {"TabQuoteAndBackslash", "a\tb'c\\d/x.bmp", "$'a\\tb\\'c\\\\d/x.bmp'"},
    {"OtherControl", "e\x1b[31m/x.bmp", "$'e\\x1b[31m/x.bmp'"},
};

void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

class MessageName : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(MessageName, IsQuotedOnOneLine) {
  const QuoteCase& c = GetParam();
  EXPECT_EQ(FailureOf(kNew, c.file), "Cannot write " + c.shown + ": " + std::strerror(ENOENT));
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageName, ::testing::ValuesIn(kQuoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the folder's file system has no unnamed files (FUSE file systems,
// for one), the save writes into a named temporary file instead; the same
// cases must come out the same.
class NamedTemporariesOnly {
 public:
  NamedTemporariesOnly() { UseNamedTemporaries(true); }
  ~NamedTemporariesOnly() { UseNamedTemporaries(false); }
  NamedTemporariesOnly(const NamedTemporariesOnly&) = delete;
  NamedTemporariesOnly& operator=(const NamedTemporariesOnly&) = delete;
};

TEST_P(Save, SameWithNamedTemporaries) {
  const SaveCase& c = GetParam();
  Folder folder;
  folder.Lay(c.before);
  const std::string target = folder.Path(c.target);
  const NamedTemporariesOnly named;
  EXPECT_EQ(FailureOf(kNew, target), c.error == 0 ? "(saved)" : Message(target, c.error));
  EXPECT_EQ(folder.Found(), Sorted(c.after));
}

// A FUSE mount of a folder (bindfs), whose file system has no unnamed
// files; unmounted when done.
class FuseMount {
 public:
  FuseMount(const std::string& source, const std::string& where) : where_(where) {
    ::mkdir(source.c_str(), 0755);
    ::mkdir(where.c_str(), 0755);
    const std::string command = "bindfs '" + source + "' '" + where + "' >/dev/null 2>&1";
    mounted_ = std::system(command.c_str()) == 0;
  }
  ~FuseMount() {
    if (mounted_) std::system(("fusermount -u '" + where_ + "'").c_str());
  }
  bool Mounted() const { return mounted_; }

 private:
  std::string where_;
  bool mounted_ = false;
};

// SIGKILL cannot be held off: a run killed while named temporaries exist
// leaves them. The next save in that folder removes those of runs that have
// ended, and leaves those of a run still going. Named temporaries are taken
// where the file system has no unnamed files, or when the test asks.
enum class Named { kByTheTest, kOnFuse };

void PrintTo(Named where, std::ostream* os) {
  *os << (where == Named::kOnFuse ? "OnFuse" : "ByTheTest");
}

class SaveKilledNamed : public ::testing::TestWithParam<Named> {};

TEST_P(SaveKilledNamed, TemporariesOfEndedRunsGoAtTheNextSave) {
  Folder root;
  std::optional<FuseMount> fuse;
  std::optional<NamedTemporariesOnly> named;
  std::string where = root.Root();
  if (GetParam() == Named::kOnFuse) {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "no FUSE here";
    fuse.emplace(root.Path("source"), root.Path("mount"));
    if (!fuse->Mounted()) GTEST_SKIP() << "bindfs cannot mount here (is it installed?)";
    where = root.Path("mount");
    const int probe = ::open(where.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe >= 0) ::close(probe);
    if (probe >= 0) GTEST_SKIP() << "this FUSE mount has unnamed files after all";
  } else {
    named.emplace();
  }
  const auto path = [&](const std::string& name) { return where + "/" + name; };
  std::vector<FileToSave> files;
  for (int i = 0; i < 10; ++i) {
    files.push_back({path("page" + std::to_string(i) + ".bmp"), QByteArray::fromStdString(kNew)});
  }
  // What the folder saved into holds.
  const auto found = [&] {
    if (GetParam() == Named::kByTheTest) return root.Found();
    std::vector<Entry> entries = root.Found("mount");
    for (Entry& e : entries) e.name.erase(0, std::string("mount/").size());
    return entries;
  };
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        for (;;) SaveFiles(files);
      } catch (...) {
      }
      _exit(3);
    }
    const timespec pause{0, std::uniform_int_distribution<long>(0, 30'000'000)(random)};
    nanosleep(&pause, nullptr);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    for (const Entry& e : found()) {
      if (e.name.starts_with(".monthpage-")) continue;
      ASSERT_TRUE(e.data == kNew) << "round " << round << ": " << e.name << " holds "
                                  << e.data.size() << " bytes";
    }
  }
  // One of a run still going: this process's own, made as the save makes them.
  const std::string live = ".monthpage-" + std::to_string(::getpid()) + "-abcdef";
  const int fd = ::open(path(live).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);

  SaveFile("small", path("other.bmp"));
  std::vector<Entry> after = found();
  ::close(fd);
  std::erase_if(after, [](const Entry& e) { return e.name.starts_with("page"); });
  EXPECT_EQ(after, Sorted({{Kind::kFile, live, ""}, {Kind::kFile, "other.bmp", "small"}}));
}

INSTANTIATE_TEST_SUITE_P(Where, SaveKilledNamed, ::testing::Values(Named::kByTheTest, Named::kOnFuse),
                         [](const auto& info) {
                           return std::string(info.param == Named::kOnFuse ? "OnFuse" : "ByTheTest");
                         });

}  // namespace
