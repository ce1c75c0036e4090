// SPDX-License-Identifier: MIT
// Events as the page needs them: what falls on which day, in the order a
// day's cell lists them. Plain C++, no iCalendar library: the page, the
// renderer and the window use these types without loading the reader.
#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_page.h"
#include "civil_day.h"
#include "user_error.h"
#include "year_sheet.h"

// One event on one day. A timed event shows its start in the display zone;
// an all-day event, and the days after the first of an event that runs over
// several, show the summary alone.
struct DayEvent {
  bool allDay = true;
  int minute = 0;  // minutes after midnight of the start, for a timed event
  std::string summary;

  // All-day events first, then by start, then by summary.
  bool operator<(const DayEvent& other) const;
  // "09:30 Dentist", or "Dentist" all day.
  std::string Line() const;
};

// A day's events: how many there are and the first few in order. The page
// draws at most a handful of lines in a cell, so only kKept are kept: a day
// with thousands of instances costs a counter, not thousands of strings.
struct DayEvents {
  static constexpr std::size_t kKept = 8;
  int64_t count = 0;
  std::vector<DayEvent> first;  // sorted, at most kKept

  // Counts the event; keeps a copy of its summary only if it is among the first.
  void Add(bool allDay, int minute, const std::string& summary);
};

// Days by DayNumber.
using EventsByDay = std::map<int64_t, DayEvents>;

// The lines for each day of month of year, index 0 for day 1, as the page
// takes them.
std::vector<DayEventLines> MonthEventLines(const EventsByDay& events, int32_t year, int month);

// The same days as a year sheet takes them: each day's lines, and how many
// of them (the first ones) are all-day.
std::vector<SheetDayLines> MonthSheetLines(const EventsByDay& events, int32_t year, int month);

// Bad events input: what() is "FILE:LINE: reason", or "FILE: reason" when no
// line can be named. Calendars are read before anything is drawn, so a
// program ends with exit status 2 and nothing written.
class EventsError : public UsageError {
 public:
  EventsError(const std::string& file, int line, const std::string& reason);
  explicit EventsError(const std::string& message) : UsageError(message) {}
};

// One calendar file's name (as the user gave it, for messages) and bytes.
struct EventSource {
  std::string name;
  std::string text;
};

// The events a reading could not use and left out, told to the user once:
// "FILE:LINE: reason (event skipped)" for the first few in the files'
// order, then how many more there were. A bad line inside an event costs
// that event, not the calendar.
class SkippedEvents {
 public:
  static constexpr std::size_t kTold = 10;

  // Notes an event of source number `source` whose BEGIN is on `line`.
  void Add(std::size_t source, int line, const std::string& message);
  long Count() const { return count_; }
  // One line each for the first kTold, then "N more events skipped".
  std::vector<std::string> Lines() const;

 private:
  struct Told {
    std::size_t source;
    int line;
    std::string message;
  };
  std::vector<Told> told_;  // in the files' order, at most kTold
  long count_ = 0;
};

// The days a run's pages cover, both included.
struct DaySpan {
  CivilDay first;
  CivilDay last;
};

// The calendars of a reading with every event looked at once: asked for
// the days of any pages, it works out only what can reach them. Made by the
// events module, and used only through it (see events_module.h).
class EventsIndex {
 public:
  virtual ~EventsIndex() = default;
  // Every event's instances on the days from first to last. Throws
  // EventsError when working them out would pass a reading's bounds, or
  // once stop (set from another thread) is.
  virtual EventsByDay Days(CivilDay first, CivilDay last,
                           const std::atomic<bool>* stop = nullptr) = 0;
  virtual const SkippedEvents& Skipped() const = 0;
};

// Text with every byte sequence that is not UTF-8 replaced by U+FFFD.
std::string ValidUtf8(const std::string& text);

// The first bytes of text, at most limit, not cut inside a character.
std::string_view Cut(std::string_view text, std::size_t limit);

// A count for a message: "100,000".
std::string Thousands(long n);
