// SPDX-License-Identifier: MIT
// A private CUPS scheduler for tests: its own folder, configuration and queues that
// print into PDF files, so print tests never touch the machine's own print setup.
#include "private_cups.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "child_process.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

PrivateCups* runningCups = nullptr;

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::string ReadTail(const fs::path& path, std::size_t maxLines) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::size_t from = lines.size() > maxLines ? lines.size() - maxLines : 0;
  std::string text;
  for (std::size_t i = from; i < lines.size(); ++i) text += lines[i] + '\n';
  return text;
}

std::string Required(const std::string& name) {
  std::string path = FindProgram(name);
  if (path.empty()) {
    throw std::runtime_error(name +
                             " not found: install the packages in scripts/packages-test.txt "
                             "(scripts/install-deps.sh)");
  }
  return path;
}

void CheckQueueName(const std::string& name) {
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
  if (!plain) throw std::invalid_argument("queue name \"" + name + "\" is not plain");
}

// A driver description with just enough for Qt and the scheduler: an A4 sheet,
// its printable area, and one filter that passes Qt's PDF through unchanged (a
// queue without any description accepts jobs, reports them done and writes nothing).
std::string DriverDescription(double marginPoints) {
  char area[128];
  std::snprintf(area, sizeof area, "%g %g %g %g", marginPoints, marginPoints, 595 - marginPoints,
                842 - marginPoints);
  return std::string(
             "*PPD-Adobe: \"4.3\"\n"
             "*FormatVersion: \"4.3\"\n"
             "*FileVersion: \"1.0\"\n"
             "*LanguageVersion: English\n"
             "*LanguageEncoding: ISOLatin1\n"
             "*PCFileName: \"MONTHPG.PPD\"\n"
             "*Manufacturer: \"monthpage\"\n"
             "*Product: \"(monthpage test queue)\"\n"
             "*ModelName: \"monthpage PDF file\"\n"
             "*ShortNickName: \"monthpage PDF file\"\n"
             "*NickName: \"monthpage PDF file\"\n"
             "*PSVersion: \"(3010.000) 0\"\n"
             "*LanguageLevel: \"3\"\n"
             "*ColorDevice: True\n"
             "*DefaultColorSpace: RGB\n"
             "*FileSystem: False\n"
             "*Throughput: \"1\"\n"
             "*LandscapeOrientation: Plus90\n"
             "*TTRasterizer: Type42\n"
             "*cupsFilter: \"application/pdf 0 gziptoany\"\n"
             "*OpenUI *PageSize/Page Size: PickOne\n"
             "*OrderDependency: 10 AnySetup *PageSize\n"
             "*DefaultPageSize: A4\n"
             "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
             "*CloseUI: *PageSize\n"
             "*OpenUI *PageRegion/Page Region: PickOne\n"
             "*OrderDependency: 10 AnySetup *PageRegion\n"
             "*DefaultPageRegion: A4\n"
             "*PageRegion A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
             "*CloseUI: *PageRegion\n"
             "*DefaultImageableArea: A4\n"
             "*ImageableArea A4/A4: \"") +
         area +
         "\"\n"
         "*DefaultPaperDimension: A4\n"
         "*PaperDimension A4/A4: \"595 842\"\n";
}

}  // namespace

std::string FindProgram(const std::string& name) {
  std::vector<std::string> folders;
  if (const char* path = std::getenv("PATH")) {
    std::stringstream list(path);
    for (std::string folder; std::getline(list, folder, ':');) {
      if (!folder.empty()) folders.push_back(folder);
    }
  }
  for (const char* folder : {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}) folders.push_back(folder);
  for (const std::string& folder : folders) {
    const std::string candidate = folder + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::pair<int, std::string> RunProgram(const std::vector<std::string>& argv, bool withErrors) {
  QStringList args;
  for (std::size_t i = 1; i < argv.size(); ++i) args << QString::fromStdString(argv[i]);
  ChildOptions options;
  options.mergeErrors = withErrors;
  const ChildResult run = RunChild(QString::fromStdString(argv[0]), args, options);
  if (!run.finished && run.out.empty()) return {-1, argv[0] + ": " + run.err};
  return {run.exitCode, run.out};
}

PrivateCups::PrivateCups(std::vector<QueueSpec> queues) : initialQueues_(std::move(queues)) {
  for (const QueueSpec& queue : initialQueues_) CheckQueueName(queue.name);
  cupsd_ = Required("cupsd");
  lpadmin_ = Required("lpadmin");
  lpstat_ = Required("lpstat");

  // The socket's path must fit in a sockaddr_un, so the folder lives right under
  // /tmp whatever TMPDIR says.
  char pattern[] = "/tmp/mpcupsXXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
  }
  folder_ = pattern;
  socket_ = (folder_ / "cups.sock").string();
  try {
    // Filters run as the scheduler's unprivileged user and must reach the spool
    // folder below; mkdtemp's 0700 makes every job fail with "Permission denied".
    chmod(folder_.c_str(), 0711);
    for (const char* sub : {"etc", "state", "cache", "spool", "tmp", "log", "out", "ppd", "home"}) {
      fs::create_directory(folder_ / sub);
    }
    fs::create_directory(folder_ / "home" / ".config");
    WriteConfiguration();

    auto setVariable = [this](const char* name, const std::optional<std::string>& value) {
      const char* old = std::getenv(name);
      savedEnvironment_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    };
    setVariable("CUPS_SERVER", socket_);
    setVariable("PRINTER", std::nullopt);
    setVariable("LPDEST", std::nullopt);
    setVariable("HOME", (folder_ / "home").string());
    setVariable("XDG_CONFIG_HOME", (folder_ / "home" / ".config").string());

    Start();
    for (const QueueSpec& queue : initialQueues_) AddQueue(queue);
    if (!initialQueues_.empty()) SetDefaultQueue(initialQueues_.front().name);
  } catch (...) {
    Stop();
    throw;
  }
}

PrivateCups::~PrivateCups() { Stop(); }

void PrivateCups::WriteConfiguration() const {
  const std::string d = folder_.string();
  // Every path is set: whatever is left out falls back to the system's folders.
  WriteFile(folder_ / "etc" / "cups-files.conf", Lines({
                                                     "ServerRoot " + d + "/etc",
                                                     "StateDir " + d + "/state",
                                                     "CacheDir " + d + "/cache",
                                                     "RequestRoot " + d + "/spool",
                                                     "TempDir " + d + "/tmp",
                                                     "AccessLog " + d + "/log/access_log",
                                                     "ErrorLog " + d + "/log/error_log",
                                                     "PageLog " + d + "/log/page_log",
                                                     "Printcap " + d + "/etc/printcap",
                                                     "FileDevice Yes",
                                                     "SystemGroup root",
                                                 }));
  WriteFile(folder_ / "etc" / "cupsd.conf", Lines({
                                                "Listen " + socket_,
                                                "Browsing Off",
                                                "BrowseLocalProtocols none",
                                                "DefaultShared No",
                                                "WebInterface No",
                                                "LogLevel debug",
                                                "<Location />",
                                                "  Order allow,deny",
                                                "  Allow all",
                                                "</Location>",
                                                "<Policy default>",
                                                "  <Limit All>",
                                                "    Order allow,deny",
                                                "    Allow all",
                                                "  </Limit>",
                                                "</Policy>",
                                            }));
}

void PrivateCups::Start() {
  const std::string confFile = (folder_ / "etc" / "cupsd.conf").string();
  const std::string filesFile = (folder_ / "etc" / "cups-files.conf").string();
  const std::string errorsFile = (folder_ / "log" / "stderr").string();
  std::vector<std::string> argv = {cupsd_, "-f", "-c", confFile, "-s", filesFile};
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  const pid_t parent = getpid();

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) {
    // Should the test program die without running its destructors, the
    // scheduler goes with it instead of staying behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int quiet = open("/dev/null", O_RDWR);
    const int errors = open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (quiet >= 0) {
      dup2(quiet, STDIN_FILENO);
      dup2(quiet, STDOUT_FILENO);
    }
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    execv(args[0], args.data());
    _exit(127);
  }

  const auto deadline = std::chrono::steady_clock::now() + 10s;
  for (;;) {
    // lpstat -r exits with 0 either way; only its text tells.
    if (RunProgram({lpstat_, "-r"}).second.find("scheduler is running") != std::string::npos) {
      return;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("cupsd exited at start:\n" + Diagnostics());
    }
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("cupsd did not answer within 10 s:\n" + Diagnostics());
    }
    std::this_thread::sleep_for(5ms);
  }
}

void PrivateCups::Stop() {
  if (pid_ > 0) {
    EndChild(pid_, 10s);
    pid_ = -1;
  }
  if (!folder_.empty()) {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    folder_.clear();
  }
  for (auto it = savedEnvironment_.rbegin(); it != savedEnvironment_.rend(); ++it) {
    if (it->second) {
      setenv(it->first.c_str(), it->second->c_str(), 1);
    } else {
      unsetenv(it->first.c_str());
    }
  }
  savedEnvironment_.clear();
}

std::string PrivateCups::Admin(const std::vector<std::string>& arguments) const {
  std::vector<std::string> argv = {lpadmin_};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  auto [status, output] = RunProgram(argv, true);
  if (status != 0) {
    std::string command;
    for (const std::string& arg : argv) command += arg + ' ';
    throw std::runtime_error(command + "failed (" + std::to_string(status) + "): " + output);
  }
  return output;
}

void PrivateCups::AddQueue(const QueueSpec& queue) {
  CheckQueueName(queue.name);
  const fs::path description = folder_ / "ppd" / (queue.name + ".ppd");
  WriteFile(description, DriverDescription(queue.marginPoints));
  // lpadmin warns on standard error that drivers are deprecated; the queue still
  // works, and the exit status tells a real failure.
  Admin({"-p", queue.name, "-E", "-v", "file://" + OutputFile(queue.name).string(), "-P",
         description.string()});
  queues_.erase(std::remove_if(queues_.begin(), queues_.end(),
                               [&](const QueueSpec& q) { return q.name == queue.name; }),
                queues_.end());
  queues_.push_back(queue);
}

void PrivateCups::RemoveQueue(const std::string& name) {
  CheckQueueName(name);
  Admin({"-x", name});
  queues_.erase(std::remove_if(queues_.begin(), queues_.end(),
                               [&](const QueueSpec& q) { return q.name == name; }),
                queues_.end());
}

void PrivateCups::SetDefaultQueue(const std::string& name) {
  CheckQueueName(name);
  Admin({"-d", name});
}

void PrivateCups::Reset() {
  const std::vector<QueueSpec> present = queues_;
  for (const QueueSpec& queue : present) RemoveQueue(queue.name);
  for (const QueueSpec& queue : initialQueues_) AddQueue(queue);
  if (!initialQueues_.empty()) SetDefaultQueue(initialQueues_.front().name);
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / "out", ignored)) {
    fs::remove(entry.path(), ignored);
  }
}

fs::path PrivateCups::OutputFile(const std::string& queue) const {
  return folder_ / "out" / (queue + ".pdf");
}

void PrivateCups::ClearOutput(const std::string& queue) {
  std::error_code ignored;
  fs::remove(OutputFile(queue), ignored);
}

bool PrivateCups::WaitForJob(const std::string& queue, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::error_code error;
    const auto size = fs::file_size(OutputFile(queue), error);
    if (!error && size > 0 && RunProgram({lpstat_, "-o", queue}).second.empty()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
}

int PrivateCups::JobCount() const {
  const std::string list = RunProgram({lpstat_, "-W", "all", "-o"}).second;
  return static_cast<int>(std::count(list.begin(), list.end(), '\n'));
}

std::string PrivateCups::Diagnostics() const {
  std::string text = "queues and jobs:\n";
  text += RunProgram({lpstat_, "-l", "-p", "-d"}, true).second;
  text += RunProgram({lpstat_, "-l", "-W", "all", "-o"}, true).second;
  text += "scheduler's standard error:\n" + ReadTail(folder_ / "log" / "stderr", 20);
  text += "end of the scheduler's log:\n" + ReadTail(folder_ / "log" / "error_log", 40);
  return text;
}

PrivateCupsEnvironment::PrivateCupsEnvironment(std::vector<QueueSpec> queues)
    : queues_(std::move(queues)) {}

void PrivateCupsEnvironment::SetUp() {
  try {
    cups_ = std::make_unique<PrivateCups>(queues_);
    runningCups = cups_.get();
  } catch (const std::exception& error) {
    // A fatal failure here makes Google Test skip every test and fail the run.
    FAIL() << "the private print scheduler did not start: " << error.what();
  }
}

void PrivateCupsEnvironment::TearDown() {
  runningCups = nullptr;
  cups_.reset();
}

PrivateCups& PrivateCupsEnvironment::Cups() {
  if (runningCups == nullptr) throw std::logic_error("the private print scheduler is not running");
  return *runningCups;
}
