// SPDX-License-Identifier: MIT
// A private X server (Xvfb) for tests that drive the real window: on the first
// free display, reachable only through its local socket, ended by its own pid.
// scripts/xvfb.sh starts the same server for shell scripts.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

class PrivateXServer {
 public:
  // Starts Xvfb with one screen of `size` ("WIDTHxHEIGHT", 24 bits deep) and
  // waits until it tells the display it took. On failure Display() is empty
  // and Error() says why.
  explicit PrivateXServer(const std::string& size = "1024x768",
                          std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Ends the server by its pid (SIGTERM, then SIGKILL after 5 s) and waits for it.
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  // What DISPLAY must say to reach the server (":N"); empty when it did not start.
  const std::string& Display() const { return display_; }
  const std::string& Error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};
