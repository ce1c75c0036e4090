// SPDX-License-Identifier: MIT
// Time zone names: which ones the system's zone database has, and how a name
// given by the user or a file is shown in a message.
#pragma once

#include <string>

// Whether name is a zone of the system's database, such as "Europe/Berlin",
// "America/Argentina/Buenos_Aires" or "UTC". The names come from the
// database's own list (tzdata.zi, else zone1970.tab and zone.tab), read
// once; no path is ever made of name itself, so that a name from a file
// cannot lead anywhere else.
bool TimeZoneKnown(const std::string& name);

// A zone name as messages show it, on one line: in single quotes, or as the
// shell writes a name with control characters ($'Europe/\nBerlin'), and cut
// with "…" after 60 bytes; bytes that are not UTF-8 become U+FFFD.
std::string QuotedZoneName(const std::string& name);

// "unknown time zone 'NAME' (a name such as Europe/Berlin, or UTC)".
std::string UnknownZoneMessage(const std::string& name);
