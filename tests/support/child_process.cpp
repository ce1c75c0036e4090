// SPDX-License-Identifier: MIT
// Starting programs from the tests.
#include "child_process.h"

#include <sys/wait.h>

#include <QProcess>
#include <csignal>
#include <thread>

ChildResult RunChild(const QString& program, const QStringList& args,
                     const ChildOptions& options) {
  QProcess process;
  if (options.environment) process.setProcessEnvironment(*options.environment);
  if (!options.workingDir.isEmpty()) process.setWorkingDirectory(options.workingDir);
  if (!options.stdoutFile.isEmpty()) process.setStandardOutputFile(options.stdoutFile);
  if (options.mergeErrors) process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  ChildResult result;
  if (!process.waitForStarted(10000)) {
    result.err = process.errorString().toStdString();
    return result;
  }
  if (!process.waitForFinished(options.timeoutMs)) {
    process.kill();
    process.waitForFinished(5000);
  } else if (process.exitStatus() == QProcess::NormalExit) {
    result.finished = true;
    result.exitCode = process.exitCode();
  }
  result.out = process.readAllStandardOutput().toStdString();
  result.err += process.readAllStandardError().toStdString();
  return result;
}

void EndChild(pid_t pid, std::chrono::milliseconds grace) {
  kill(pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

QProcessEnvironment BareEnvironment(const QStringList& pairs) {
  QProcessEnvironment bare;
  bare.insert("PATH", "/usr/bin:/bin");
  for (const QString& pair : pairs) bare.insert(pair.section('=', 0, 0), pair.section('=', 1));
  return bare;
}
