// SPDX-License-Identifier: MIT
// Reading calendar files and naming time zones: what comes before the
// iCalendar reader, without it.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "event_types.h"
#include "zone_names.h"

// The largest calendar file read: a year of a busy calendar is well under a
// mebibyte, so a larger file is almost surely not a calendar.
inline constexpr long long kMaxEventFileBytes = 64LL << 20;

// Ends a reading of calendars from another thread: the files' reading waits
// on it as well as on the files, and the reader looks at it as it works.
class ReadingStop {
 public:
  ReadingStop();
  ~ReadingStop();
  ReadingStop(const ReadingStop&) = delete;
  ReadingStop& operator=(const ReadingStop&) = delete;

  void Stop();
  const std::atomic<bool>& Stopped() const { return stopped_; }
  // Readable once stopped.
  int Descriptor() const { return fd_; }

 private:
  std::atomic<bool> stopped_{false};
  int fd_;
};

// How long reading the files may wait for their bytes to come (a FIFO
// nobody writes, a slow writer), and what stops it. Without either, a
// reading waits as a plain read does.
struct FileWaiting {
  double seconds = 0;  // 0: as long as it takes
  const ReadingStop* stop = nullptr;
};

// The bytes of each file in turn; "-" is standard input, which can be named
// once. Throws EventsError "FILE: reason" for a file that cannot be read
// (the system's reason), is larger than kMaxEventFileBytes, has not been
// read whole after waiting.seconds, or when the reading is stopped.
std::vector<EventSource> ReadEventFiles(const std::vector<std::string>& files,
                                        const FileWaiting& waiting = {});

// What tells a file's new content from its old: its place on the disk,
// size and times of change. Standard input's never changes, nor a FIFO's
// or a device's, which give their bytes once.
struct FileStamp {
  unsigned long long device = 0, inode = 0;
  long long size = -1, modified = 0, changed = 0;  // times in nanoseconds
  bool operator==(const FileStamp&) const = default;
};

// Each file's stamp now ("-" is standard input; a file that cannot be
// looked at has the stamp of none).
std::vector<FileStamp> FileStamps(const std::vector<std::string>& files);

// The zone database's name Qt gives a Windows zone name ("W. Europe
// Standard Time" is "Europe/Berlin"), or "" for a name it does not know.
std::string ZoneOfWindowsName(const std::string& name);

// The zone times are shown in without --timezone: TZ's (":Europe/Berlin" and
// a path into the zone database count too), else the one /etc/localtime
// links to, else "UTC". A TZ that names no zone of the database (a POSIX
// rule such as "UTC+5", or an unknown name) is returned as it is: reading
// events in it is refused with a message naming TZ (ZoneProblem).
std::string LocalTimeZone();

// Why events cannot be shown in zone, or "" when they can: an unknown name,
// or the TZ that LocalTimeZone returned as it is.
std::string ZoneProblem(const std::string& zone);
