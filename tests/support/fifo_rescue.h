// SPDX-License-Identifier: MIT
// Keeps a test that saves to a FIFO from hanging for ever: if the save is still
// stuck after a while, a reader comes, drains the FIFO to its end and says so,
// so the stuck save returns and the test fails with a message instead.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class FifoRescue {
 public:
  explicit FifoRescue(std::string fifo, std::chrono::seconds after = std::chrono::seconds(10))
      : fifo_(std::move(fifo)), thread_([this, after] { Run(after); }) {}
  FifoRescue(const FifoRescue&) = delete;
  FifoRescue& operator=(const FifoRescue&) = delete;
  ~FifoRescue() { Stop(); }

  // Call when the save returned. True if it only returned because a reader came.
  bool Stop() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    return rescued_;
  }

 private:
  void Run(std::chrono::seconds after) {
    {
      std::unique_lock lock(mutex_);
      if (wake_.wait_for(lock, after, [this] { return done_; })) return;
    }
    rescued_ = true;
    const int fd = ::open(fifo_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char chunk[65536];
    while (::read(fd, chunk, sizeof chunk) > 0) {
    }
    ::close(fd);
  }

  std::string fifo_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool rescued_ = false;
  std::thread thread_;
};
