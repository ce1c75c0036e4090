// SPDX-License-Identifier: MIT
// Reading calendar files and naming time zones.
#include "event_files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string ReadAll(int fd, const std::string& name) {
  std::string bytes;
  // A file's whole size at once: growing by doubling would hold up to twice
  // its size for a moment.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxEventFileBytes) {
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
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

std::vector<EventSource> ReadEventFiles(const std::vector<std::string>& files) {
  if (std::count(files.begin(), files.end(), "-") > 1) {
    throw EventsError("standard input can be read only once, but --events - is given twice");
  }
  std::vector<EventSource> sources;
  for (const std::string& file : files) {
    if (file == "-") {
      sources.push_back({"standard input", ReadAll(STDIN_FILENO, "standard input")});
      continue;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EventsError(file + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd);
      throw EventsError(file + ": " + std::strerror(EISDIR));
    }
    try {
      sources.push_back({file, ReadAll(fd, file)});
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
