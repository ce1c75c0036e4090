// SPDX-License-Identifier: MIT
// A private CUPS scheduler for tests: its own folder, configuration and queues that
// print into PDF files, so print tests never touch the machine's own print setup.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One queue of the private scheduler.
struct QueueSpec {
  std::string name;  // letters, digits, '-' and '_'
  // Border the queue's driver description declares unprintable on every side, in
  // points (1/72 inch). With 0 the whole sheet is printable and Qt applies its
  // own default margins of 10 points.
  double marginPoints = 0;
};

class PrivateCups {
 public:
  // Starts a scheduler whose first queue is the default, waits until it answers,
  // and points this process's print clients at it: sets CUPS_SERVER, unsets
  // PRINTER and LPDEST, gives HOME and XDG_CONFIG_HOME folders of its own (each
  // can change which queue is the default). Child processes inherit all of it.
  // Create it before anything in the process asks the print system for printers:
  // the CUPS client library reads these variables once and keeps them.
  // Throws std::runtime_error, with the scheduler's log, when it cannot start.
  explicit PrivateCups(std::vector<QueueSpec> queues = {{"monthpage"}});
  // Stops the scheduler by its pid, deletes its folder, restores the environment.
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  void AddQueue(const QueueSpec& queue);
  void RemoveQueue(const std::string& name);
  void SetDefaultQueue(const std::string& name);
  // Back to the queues given at start, the first one the default, no output files.
  void Reset();

  // The PDF a job on `queue` is written to (mode 0600; each job overwrites it).
  std::filesystem::path OutputFile(const std::string& queue) const;
  void ClearOutput(const std::string& queue);
  // Waits until a job on `queue` has finished: its PDF is non-empty and the
  // queue holds no unfinished job. False when that does not happen in time (the
  // print call returned success, but the scheduler refused or failed the job).
  bool WaitForJob(const std::string& queue,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // Jobs the scheduler knows, finished or not, on the queues that still exist.
  int JobCount() const;
  // The scheduler's view of its queues and jobs and the end of its log, for
  // failure messages.
  std::string Diagnostics() const;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  void WriteConfiguration() const;
  void Start();
  void Stop();
  std::string Admin(const std::vector<std::string>& arguments) const;

  std::vector<QueueSpec> initialQueues_;
  std::vector<QueueSpec> queues_;
  std::filesystem::path folder_;
  std::string socket_;
  std::string cupsd_, lpadmin_, lpstat_;
  pid_t pid_ = -1;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment_;
};

// One scheduler for a whole test program, started before its first test and
// stopped after its last. Register it from a namespace-scope initializer in the
// test file, so it is in place before any test can touch printing:
//   [[maybe_unused]] const auto* const cups = ::testing::AddGlobalTestEnvironment(
//       new PrivateCupsEnvironment({{"monthpage"}, {"bordered", 18}}));
class PrivateCupsEnvironment : public ::testing::Environment {
 public:
  explicit PrivateCupsEnvironment(std::vector<QueueSpec> queues = {{"monthpage"}});
  void SetUp() override;
  void TearDown() override;
  // The running scheduler; only between SetUp and TearDown.
  static PrivateCups& Cups();

 private:
  std::vector<QueueSpec> queues_;
  std::unique_ptr<PrivateCups> cups_;
};

// Runs a program with the given arguments and returns its exit status (-1 when it
// could not be run or died by a signal) and its standard output, with its
// standard error appended when `withErrors` is set.
std::pair<int, std::string> RunProgram(const std::vector<std::string>& argv,
                                       bool withErrors = false);

// The full path of a program, looked up in PATH and then in the usual system
// folders (cupsd lives in /usr/sbin, which PATH may lack). Empty when not found.
std::string FindProgram(const std::string& name);
