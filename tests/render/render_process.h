// SPDX-License-Identifier: MIT
// Running monthpage-render as a process for the tests, in a bare environment
// (no display, no Qt variables, no HOME) unless a test adds variables.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "child_process.h"

using Result = ChildResult;

// Runs program with args in a bare environment (PATH and extraEnvironment's
// NAME=value pairs only); a run that does not end normally fails the test.
inline Result RunBare(const QString& program, const QStringList& args,
                      const QString& stdoutFile = {}, const QString& workingDir = {},
                      const QStringList& extraEnvironment = {}) {
  const Result result = RunChild(program, args,
                                 {BareEnvironment(extraEnvironment), stdoutFile, workingDir});
  if (!result.finished) {
    ADD_FAILURE() << "did not finish normally: " << program.toStdString() << " "
                  << args.join(" ").toStdString() << "\n" << result.err;
  }
  return result;
}

inline Result Render(const QStringList& args, const QString& stdoutFile = {},
                     const QString& workingDir = {}) {
  return RunBare(MONTHPAGE_RENDER, args, stdoutFile, workingDir);
}

// The renderer with a file size limit of kib KiB, which stands in for a full disk.
inline Result RenderWithFileSizeLimit(int kib, const QStringList& args) {
  return RunBare(
      "/bin/bash",
      QStringList{"-c", QString("ulimit -f %1 && exec \"$0\" \"$@\"").arg(kib), MONTHPAGE_RENDER} +
          args);
}

// The one line on standard error of a write that failed.
inline std::string CannotWrite(const QString& file, const std::string& reason) {
  return "monthpage-render: Cannot write \"" + file.toStdString() + "\": " + reason + "\n";
}

// A fresh folder for each test's files.
class RenderProcess : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString PathOf(const QString& name) const { return dir.filePath(name); }
  QStringList Entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                   QDir::Name);
  }

  QTemporaryDir dir;
};
