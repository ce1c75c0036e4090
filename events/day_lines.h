// SPDX-License-Identifier: MIT
// The lines each day of a month shows besides its number, for both
// programs: the public holidays of the regions asked for, and the events of
// the run's calendars, read and indexed once through the events module;
// asked for one month at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar_page.h"
#include "event_files.h"
#include "event_types.h"
#include "holiday_lines.h"

// How a run reads its calendars.
struct CalendarReading {
  // The run's pages, when they are known at the start (the renderer's):
  // every event is worked out once, for all of them. Without them (the
  // window's), each month is worked out when it is asked for, from the
  // events that can reach it.
  std::optional<DaySpan> pages = std::nullopt;
  // How long the files may take to come, and what stops the reading.
  FileWaiting waiting = {};
  // The public holidays drawn before the calendars' events.
  HolidayChoice holidays = {};
};

class DayLines {
 public:
  // No calendars: every month has the holidays' lines alone, and without
  // holidays no lines at all. Loads no module.
  explicit DayLines(HolidayChoice holidays = {});
  ~DayLines();
  DayLines(DayLines&&) noexcept;
  DayLines& operator=(DayLines&&) noexcept;

  // Reads the files ("-" is standard input), times shown in zone, and
  // indexes them. Loads the events module the first time. Throws
  // EventsError for a file that cannot be read or is not iCalendar, for a
  // zone it cannot show times in (ZoneProblem), for a module that cannot be
  // loaded, and when the reading is stopped or waits too long.
  static DayLines Read(const std::vector<std::string>& files, const std::string& zone,
                       const CalendarReading& how = {});

  // Whether there are calendars (read, though perhaps without any event).
  bool HasCalendars() const { return index_ != nullptr; }
  // Whether any month can have lines: calendars, or holidays.
  bool HasLines() const { return index_ != nullptr || holidays_.Any(); }
  const HolidayChoice& Holidays() const { return holidays_; }

  // The lines of each day of month of year, index 0 for day 1, in the order
  // the day's cell lists them; empty without calendars and holidays (and a
  // page given none draws as it did before either). Throws EventsError
  // when working the month out passes a reading's bounds. Read without
  // pages, the last kKeptMonths months asked for are kept: a month shown
  // again (back and forth, or new and ok) is not worked out again.
  //
  // Every source of a day's lines is joined here, and a new one is added
  // here alone: the holidays (holiday_lines.h) come first, and stand for a
  // calendar event of the same name on their day.
  std::vector<DayEventLines> Month(int32_t year, int month,
                                   const std::atomic<bool>* stop = nullptr);
  // The same month for a year's sheet, which also wants to know which of a
  // day's lines are all-day ones; not kept.
  std::vector<SheetDayLines> SheetMonth(int32_t year, int month);
  // The lines of a month kept from before, or nothing: no work at all.
  std::optional<std::vector<DayEventLines>> Kept(int32_t year, int month) const;

  // What the reading left out, to tell the user once: a line each for the
  // first few events, then how many more (SkippedEvents).
  std::vector<std::string> Skipped() const;

 private:
  static constexpr std::size_t kKeptMonths = 24;
  // The events of a month's days, from the index.
  EventsByDay Events(int32_t year, int month, const std::atomic<bool>* stop);
  // The same without the events a holiday of their day stands for; none
  // without calendars.
  EventsByDay CalendarEvents(int32_t year, int month, const MonthHolidays& holidays,
                             const std::atomic<bool>* stop);
  struct KeptMonth {
    int32_t year;
    int month;
    std::vector<DayEventLines> days;
  };

  HolidayChoice holidays_;
  // The sources before the index: the index reads their text, and goes first.
  std::unique_ptr<std::vector<EventSource>> sources_;
  std::unique_ptr<EventsIndex> index_;
  bool keepsMonths_ = false;
  std::deque<KeptMonth> kept_;  // the latest first
};
