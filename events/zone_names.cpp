// SPDX-License-Identifier: MIT
// The zone database's list of names, and zone names in messages.
#include "zone_names.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "event_types.h"

namespace {

const char kZoneDatabase[] = "/usr/share/zoneinfo/";
constexpr std::size_t kShownNameBytes = 60;

// Every zone and link tzdata.zi defines ("Z NAME ..." and "L TARGET NAME");
// without it, the zones the two tables list (their third column).
std::unordered_set<std::string> ReadZoneNames() {
  std::unordered_set<std::string> names{"UTC"};
  std::ifstream zi(std::string(kZoneDatabase) + "tzdata.zi");
  for (std::string line; std::getline(zi, line);) {
    std::istringstream fields(line);
    std::string kind, first, second;
    fields >> kind >> first >> second;
    if (kind == "Z" && !first.empty()) names.insert(first);
    if (kind == "L" && !second.empty()) names.insert(second);
  }
  if (names.size() > 1) return names;
  for (const char* table : {"zone1970.tab", "zone.tab"}) {
    std::ifstream in(std::string(kZoneDatabase) + table);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line.front() == '#') continue;
      std::istringstream fields(line);
      std::string codes, place, name;
      fields >> codes >> place >> name;
      if (!name.empty()) names.insert(name);
    }
  }
  return names;
}

}  // namespace

bool TimeZoneKnown(const std::string& name) {
  static const std::unordered_set<std::string> names = ReadZoneNames();
  return names.count(name) > 0;
}

std::string QuotedZoneName(const std::string& name) {
  std::string shown = ValidUtf8(std::string(Cut(name, kShownNameBytes)));
  if (name.size() > kShownNameBytes) shown += "\xE2\x80\xA6";
  const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
  bool plain = true;
  for (const char c : shown) plain = plain && !control(static_cast<unsigned char>(c));
  if (plain) return "'" + shown + "'";
  // As the shell writes such a name: $'...' with C escapes.
  std::string quoted = "$'";
  for (const char c : shown) {
    switch (c) {
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\'':
      case '\\':
        quoted += '\\';
        quoted += c;
        break;
      default:
        if (control(static_cast<unsigned char>(c))) {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
          quoted += hex;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "'";
}

std::string UnknownZoneMessage(const std::string& name) {
  return "unknown time zone " + QuotedZoneName(name) + " (a name such as Europe/Berlin, or UTC)";
}
