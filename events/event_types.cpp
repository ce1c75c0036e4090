// SPDX-License-Identifier: MIT
// Days, a day's events in order, and the lines the page draws.
#include "event_types.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

bool DayEvent::operator<(const DayEvent& other) const {
  return std::tuple(!allDay, allDay ? 0 : minute, summary) <
         std::tuple(!other.allDay, other.allDay ? 0 : other.minute, other.summary);
}

std::string DayEvent::Line() const {
  if (allDay) return summary;
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", minute / 60 % 24, minute % 60);
  return summary.empty() ? std::string(time) : std::string(time) + " " + summary;
}

void DayEvents::Add(bool allDay, int minute, const std::string& summary) {
  ++count;
  // Compared before the summary is copied: most instances of a busy day are not kept.
  const auto before = [&](const DayEvent& kept) {
    const auto mine = std::tuple(!allDay, allDay ? 0 : minute);
    const auto theirs = std::tuple(!kept.allDay, kept.allDay ? 0 : kept.minute);
    return mine < theirs || (mine == theirs && summary < kept.summary);
  };
  if (first.size() == kKept && !before(first.back())) return;
  const auto at = std::find_if(first.begin(), first.end(), before);
  first.insert(at, DayEvent{allDay, minute, summary});
  if (first.size() > kKept) first.pop_back();
}

std::vector<SheetDayLines> MonthSheetLines(const EventsByDay& events, int32_t year, int month) {
  std::vector<SheetDayLines> days(31);
  const int64_t start = DayNumber({year, month, 1});
  for (auto it = events.lower_bound(start); it != events.end() && it->first < start + 31; ++it) {
    const CivilDay day = DayOf(it->first);
    if (day.month != month) break;
    SheetDayLines& lines = days[static_cast<std::size_t>(day.day - 1)];
    for (const DayEvent& event : it->second.first) {
      lines.day.lines.push_back(event.Line());
      lines.allDayLines += event.allDay;
    }
    lines.day.count = it->second.count;
  }
  return days;
}

std::vector<DayEventLines> MonthEventLines(const EventsByDay& events, int32_t year, int month) {
  // The sheet's days less their count of all-day lines.
  std::vector<SheetDayLines> sheet = MonthSheetLines(events, year, month);
  std::vector<DayEventLines> days;
  days.reserve(sheet.size());
  for (SheetDayLines& day : sheet) days.push_back(std::move(day.day));
  return days;
}

void SkippedEvents::Add(std::size_t source, int line, const std::string& message) {
  ++count_;
  const auto later = [&](const Told& told) {
    return told.source > source || (told.source == source && told.line > line);
  };
  if (told_.size() == kTold && !later(told_.back())) return;
  told_.insert(std::find_if(told_.begin(), told_.end(), later), Told{source, line, message});
  if (told_.size() > kTold) told_.pop_back();
}

std::vector<std::string> SkippedEvents::Lines() const {
  std::vector<std::string> lines;
  for (const Told& told : told_) lines.push_back(told.message);
  const long more = count_ - static_cast<long>(told_.size());
  if (more > 0) {
    lines.push_back(Thousands(more) + (more == 1 ? " more event" : " more events") + " skipped");
  }
  return lines;
}

namespace {

std::string Where(const std::string& file, int line, const std::string& reason) {
  std::string message = file;
  if (line > 0) message.append(":").append(std::to_string(line));
  message.append(": ").append(reason);
  return message;
}

}  // namespace

EventsError::EventsError(const std::string& file, int line, const std::string& reason)
    : UsageError(Where(file, line, reason)) {}

std::string ValidUtf8(const std::string& text) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = byte(i);
    std::size_t length = 0;
    unsigned lowest = 0;
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2, lowest = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3, lowest = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4, lowest = 0x10000;
    }
    bool good = length > 0 && i + length <= text.size();
    unsigned code = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (std::size_t k = 1; good && k < length; ++k) {
      good = (byte(i + k) & 0xC0) == 0x80;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not UTF-8 either.
    good = good && code >= lowest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (good) {
      out.append(text, i, length);
      i += length;
    } else {
      out += kReplacement;
      ++i;
    }
  }
  return out;
}

std::string Thousands(long n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string_view Cut(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
  return text.substr(0, limit);
}
