// SPDX-License-Identifier: MIT
// What the parts of the save share (save_file.cpp and the save_*.cpp beside
// it, for these only): the file a name leads to, the failure that names it, a
// name's folder, and the signals held back while the save writes.
#pragma once

#include <pthread.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <string>

#include "save_file.h"

namespace save_internal {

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

Target Resolve(const std::string& name);

// The save's failure: `Cannot write NAME: REASON`, the name quoted as
// QuotedFileName shows it and the reason the system's.
WriteError Failure(const std::string& name, int error);
[[noreturn]] void Fail(const std::string& name, int error);

// The folder part of a name, with its slash ("" for a bare name).
std::string FolderOf(const std::string& path);
// The folder as open() takes it ("." for "").
std::string OpenableFolder(const std::string& folder);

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

}  // namespace save_internal
