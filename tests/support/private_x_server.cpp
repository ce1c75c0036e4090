// SPDX-License-Identifier: MIT
// Starting and ending a private Xvfb for one test.
#include "private_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "child_process.h"
#include "private_cups.h"

using namespace std::chrono_literals;

PrivateXServer::PrivateXServer(const std::string& size, std::chrono::milliseconds timeout) {
  std::string program = FindProgram("Xvfb");
  if (program.empty()) {
    error_ = "Xvfb not found: install the packages in scripts/packages-test.txt";
    return;
  }
  // Xvfb writes the number of the display it took, and a newline, to
  // descriptor 3 once it accepts clients.
  int number[2];
  if (pipe2(number, O_CLOEXEC) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return;
  }
  std::string screen = size + "x24";
  // -noreset: a reset when the last client leaves takes the display away for
  // a moment, and a program started just after another one ended would miss it.
  std::vector<std::string> argv = {program, "-displayfd", "3",   "-screen", "0",
                                   screen,  "-nolisten",  "tcp", "-noreset"};
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  const pid_t parent = getpid();

  pid_ = fork();
  if (pid_ < 0) {
    error_ = std::string("fork: ") + std::strerror(errno);
    close(number[0]);
    close(number[1]);
    return;
  }
  if (pid_ == 0) {
    // Should the test program die without running its destructors, the
    // server goes with it instead of staying behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    // dup2 onto itself would keep close-on-exec.
    if (number[1] == 3) {
      fcntl(3, F_SETFD, 0);
    } else {
      dup2(number[1], 3);
    }
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    execv(args[0], args.data());
    _exit(127);
  }
  close(number[1]);

  std::string text;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) break;
    pollfd ready{number[0], POLLIN, 0};
    const int seen = poll(&ready, 1, static_cast<int>(left.count()));
    if (seen < 0 && errno == EINTR) continue;
    if (seen <= 0) break;
    char buffer[32];
    const ssize_t got = read(number[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ended = true;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(number[0]);

  const std::size_t end = text.find('\n');
  if (end == std::string::npos || end == 0 || text.find_first_not_of("0123456789") != end) {
    error_ = "Xvfb -screen 0 " + screen +
             (ended ? " ended" : " went on for " + std::to_string(timeout.count()) + " ms") +
             " without telling its display (it told \"" + text + "\")";
    return;
  }
  display_ = ":" + text.substr(0, end);
}

PrivateXServer::~PrivateXServer() {
  if (pid_ > 0) EndChild(pid_, 5s);
}
