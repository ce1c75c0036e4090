// SPDX-License-Identifier: MIT
// Reading calendar files and naming time zones: what comes before the
// iCalendar reader, without it.
#pragma once

#include <string>
#include <vector>

#include "event_types.h"
#include "zone_names.h"

// The largest calendar file read: a year of a busy calendar is well under a
// mebibyte, so a larger file is almost surely not a calendar.
inline constexpr long long kMaxEventFileBytes = 64LL << 20;

// The bytes of each file in turn; "-" is standard input, which can be named
// once. Throws EventsError "FILE: reason" for a file that cannot be read
// (the system's reason) or is larger than kMaxEventFileBytes.
std::vector<EventSource> ReadEventFiles(const std::vector<std::string>& files);

// The zone times are shown in without --timezone: TZ's (":Europe/Berlin" and
// a path into the zone database count too), else the one /etc/localtime
// links to, else "UTC". A TZ that names no zone of the database (a POSIX
// rule such as "UTC+5", or an unknown name) is returned as it is: reading
// events in it is refused with a message naming TZ (ZoneProblem).
std::string LocalTimeZone();

// Why events cannot be shown in zone, or "" when they can: an unknown name,
// or the TZ that LocalTimeZone returned as it is.
std::string ZoneProblem(const std::string& zone);
