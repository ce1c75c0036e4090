// SPDX-License-Identifier: MIT
// Running monthpage-render as a process for the tests, in a bare environment
// (no display, no Qt variables, no HOME) unless a test adds variables.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

struct Result {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs program with args and nothing in the environment but PATH and the
// NAME=value pairs of extraEnvironment, so neither DISPLAY nor
// QT_QPA_PLATFORM nor XDG_RUNTIME_DIR is there to help.
inline Result RunBare(const QString& program, const QStringList& args,
                      const QString& stdoutFile = {}, const QString& workingDir = {},
                      const QStringList& extraEnvironment = {}) {
  QProcess process;
  if (!workingDir.isEmpty()) process.setWorkingDirectory(workingDir);
  QProcessEnvironment bare;
  bare.insert("PATH", "/usr/bin:/bin");
  for (const QString& pair : extraEnvironment) {
    bare.insert(pair.section('=', 0, 0), pair.section('=', 1));
  }
  process.setProcessEnvironment(bare);
  if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
  process.start(program, args);
  Result result;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "did not finish normally: " << program.toStdString() << " "
                  << args.join(" ").toStdString();
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.exitCode = process.exitCode();
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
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
