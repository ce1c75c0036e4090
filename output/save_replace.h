// SPDX-License-Identifier: MIT
// Replacing a file through a new one: the temporary file beside the target,
// staged, synced, renamed over the target, and the folder synced.
#pragma once

#include <pthread.h>

#include <QByteArray>
#include <csignal>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "save_file.h"
#include "save_internal.h"

namespace save_internal {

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
  ~Staging();

  size_t Size() const { return staged_.size(); }

  // Stages one file, or writes it in place once the files before it are in place.
  void Add(const FileToSave& file);

  // Syncs every staged file, then puts each in place in order and syncs their
  // folders. Stops at the first failure: the files before it are in place.
  void Commit();

 private:
  void AddResolved(const FileToSave& file, const Target& target);
  size_t SyncAll(int& error);
  int OpenTemporary(const std::string& folder, Staged& file);
  static void PutInPlace(Staged& file);
  static void Drop(Staged& file);

  std::vector<Staged> staged_;
  std::optional<InterruptsHeld> interrupts_;  // while any staged file has a name
  std::set<std::string> cleaned_;             // folders cleared of left temporaries
};

}  // namespace save_internal
