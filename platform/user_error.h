// SPDX-License-Identifier: MIT
// The one error for what the user asked that cannot be done: text that is no
// number, a file that cannot be read or written, no printer, a bad option.
// Every layer raises its own kind of it; the window shows its message in a
// box, and each command-line program catches it in one place, prints the
// message on one line and ends with its exit status.
#pragma once

#include <stdexcept>
#include <string>

// How a command-line program ends.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the work was asked for properly but could not be done
inline constexpr int kExitUsage = 2;   // the request itself cannot be done; nothing was written

class UserError : public std::runtime_error {
 public:
  // what() is the one-line message; status the exit status a program ends
  // with because of it; usage whether the usage lines should follow it.
  explicit UserError(const std::string& message, int status = kExitFailed, bool usage = false)
      : std::runtime_error(message), status_(status), usage_(usage) {}

  int Status() const { return status_; }
  bool ShowsUsage() const { return usage_; }

 private:
  int status_;
  bool usage_;
};

// The command line, or a setting, asks for what cannot be: exit status 2.
class UsageError : public UserError {
 public:
  explicit UsageError(const std::string& message, bool usage = false)
      : UserError(message, kExitUsage, usage) {}
};
