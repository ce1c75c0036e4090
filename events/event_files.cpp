// SPDX-License-Identifier: MIT
// Reading calendar files and naming time zones.
#include "event_files.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QTimeZone>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// Waits until fd has bytes (or its end) to read; throws EventsError once
// the reading has waited as long as it may, or is stopped.
void AwaitBytes(int fd, const std::string& name, const FileWaiting& waiting,
                Clock::time_point deadline) {
  for (;;) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {waiting.stop ? waiting.stop->Descriptor() : -1, POLLIN, 0}};
    int timeout = -1;
    if (waiting.seconds > 0) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      timeout = static_cast<int>(std::max<long long>(left.count(), 0));
    }
    const int ready = ::poll(fds, waiting.stop ? 2 : 1, timeout);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) throw EventsError(name + ": " + std::strerror(errno));
    if (waiting.stop && waiting.stop->Stopped().load())
      throw EventsError(name + ": reading stopped");
    if (ready == 0) {
      const long seconds = std::lround(waiting.seconds);
      throw EventsError(name + ": not read whole after waiting " + std::to_string(seconds) +
                        (seconds == 1 ? " second" : " seconds") + " for it");
    }
    return;
  }
}

std::string ReadAll(int fd, const std::string& name, const FileWaiting& waiting,
                    Clock::time_point deadline) {
  std::string bytes;
  // A file's whole size at once: growing by doubling would hold up to twice
  // its size for a moment.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxEventFileBytes) {
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
  }
  const bool waits = waiting.seconds > 0 || waiting.stop;
  char buffer[1 << 16];
  for (;;) {
    if (waits) AwaitBytes(fd, name, waiting, deadline);
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      throw EventsError(name + ": " + std::strerror(errno));
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (static_cast<long long>(bytes.size()) > kMaxEventFileBytes) {
      throw EventsError(name + ": larger than " + std::to_string(kMaxEventFileBytes >> 20) +
                        " MiB, more than a calendar file holds");
    }
  }
}

// The zone's name inside the database, for a path that leads into it.
std::string ZoneOfPath(const std::string& path) {
  const std::string marker = "zoneinfo/";
  const std::size_t at = path.rfind(marker);
  return at == std::string::npos ? std::string() : path.substr(at + marker.size());
}

// TZ as the C library reads it: without its leading ':', and a path into
// the zone database (or a link to one, as /etc/localtime is) as the zone's
// name.
std::string ZoneOfTz(const char* tz) {
  std::string name = tz;
  if (!name.empty() && name.front() == ':') name.erase(0, 1);
  if (name.empty()) return "UTC";
  if (name.front() == '/') {
    char resolved[PATH_MAX];
    const std::string zone = ZoneOfPath(::realpath(name.c_str(), resolved) ? resolved : name);
    if (TimeZoneKnown(zone)) return zone;
  }
  return name;
}

}  // namespace

ReadingStop::ReadingStop() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (fd_ < 0)
    throw EventsError(std::string("cannot wait for calendar files: ") + std::strerror(errno));
}

ReadingStop::~ReadingStop() { ::close(fd_); }

void ReadingStop::Stop() {
  stopped_ = true;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(fd_, &one, sizeof one);
}

std::vector<EventSource> ReadEventFiles(const std::vector<std::string>& files,
                                        const FileWaiting& waiting) {
  if (std::count(files.begin(), files.end(), "-") > 1) {
    throw EventsError("standard input can be read only once, but --events - is given twice");
  }
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(std::max(waiting.seconds, 0.0)));
  // A reading that waits opens a FIFO without waiting for its writer, and
  // then waits for its bytes as for any file's.
  const int waitFlag = waiting.seconds > 0 || waiting.stop ? O_NONBLOCK : 0;
  std::vector<EventSource> sources;
  for (const std::string& file : files) {
    if (file == "-") {
      sources.push_back(
          {"standard input", ReadAll(STDIN_FILENO, "standard input", waiting, deadline)});
      continue;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | waitFlag);
    if (fd < 0) throw EventsError(file + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd);
      throw EventsError(file + ": " + std::strerror(EISDIR));
    }
    try {
      sources.push_back({file, ReadAll(fd, file, waiting, deadline)});
    } catch (...) {
      ::close(fd);
      throw;
    }
    ::close(fd);
  }
  return sources;
}

std::string LocalTimeZone() {
  if (const char* tz = std::getenv("TZ")) return ZoneOfTz(tz);
  char target[PATH_MAX];
  const ssize_t n = ::readlink("/etc/localtime", target, sizeof target - 1);
  if (n > 0) {
    const std::string name = ZoneOfPath(std::string(target, static_cast<std::size_t>(n)));
    if (TimeZoneKnown(name)) return name;
  }
  return "UTC";
}

std::string ZoneProblem(const std::string& zone) {
  if (TimeZoneKnown(zone)) return "";
  const char* tz = std::getenv("TZ");
  if (tz && ZoneOfTz(tz) == zone) {
    // Qt and libical know zones by name only; a POSIX rule would have to be
    // followed by the C library's clock, which shows no other zone beside it.
    return "TZ " + QuotedZoneName(tz) +
           " is not a zone name this program can show times in; give --timezone ZONE";
  }
  return UnknownZoneMessage(zone);
}

std::vector<FileStamp> FileStamps(const std::vector<std::string>& files) {
  std::vector<FileStamp> stamps;
  for (const std::string& file : files) {
    FileStamp stamp;
    struct stat info {};
    // A FIFO or a device gives its bytes once: it has no new content to read.
    if (file != "-" && ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      const auto nanoseconds = [](const timespec& t) {
        return t.tv_sec * 1000000000LL + t.tv_nsec;
      };
      stamp = {info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim),
               nanoseconds(info.st_ctim)};
    }
    stamps.push_back(stamp);
  }
  return stamps;
}

std::string ZoneOfWindowsName(const std::string& name) {
  return QTimeZone::windowsIdToDefaultIanaId(QByteArray::fromStdString(name)).toStdString();
}
