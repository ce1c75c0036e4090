// SPDX-License-Identifier: MIT
// The one way the tests start a program and wait for its end: its exit
// status and what it wrote, or why it did not end normally.
#pragma once

#include <sys/types.h>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <string>

struct ChildResult {
  bool finished = false;  // ended by itself, not by a signal, within the time given
  int exitCode = -1;      // -1 unless finished
  std::string out;
  std::string err;        // empty when merged into out
};

struct ChildOptions {
  // The program's whole environment; without one it inherits the test's.
  std::optional<QProcessEnvironment> environment;
  QString stdoutFile;  // standard output goes into this file instead of `out`
  QString workingDir;
  bool mergeErrors = false;  // standard error joins standard output
  int timeoutMs = 60000;     // then the program is killed and finished is false
};

// Runs program with args to its end. A program that cannot start, dies by a
// signal or outlives the timeout gives finished == false (and is killed).
ChildResult RunChild(const QString& program, const QStringList& args,
                     const ChildOptions& options = {});

// Ends a process this one started and keeps (a server): SIGTERM, SIGKILL once
// `grace` has passed, and waits for it either way.
void EndChild(pid_t pid, std::chrono::milliseconds grace);

// An environment of nothing but PATH and the NAME=value pairs given, so that
// neither DISPLAY nor QT_QPA_PLATFORM nor XDG_RUNTIME_DIR is there to help.
QProcessEnvironment BareEnvironment(const QStringList& pairs = {});
