// SPDX-License-Identifier: MIT
// Public holidays as day lines: the holidays of the regions a run asks for,
// put before the calendars' events of each day, a calendar's copy of a
// holiday dropped. Plain C++: no module, no iCalendar library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar_page.h"
#include "event_types.h"
#include "holidays.h"
#include "year_sheet.h"

// The holidays a run draws: --holidays and --holiday-names.
struct HolidayChoice {
  std::vector<const RegionInfo*> regions;  // in the order given, each once
  std::string language;                    // the names' language, as HolidaysBetween takes it

  bool Any() const { return !regions.empty(); }
};

// The holidays of each day of month (1..12) of year, index 0 for day 1 (31
// days, the month's own filled): the regions' in the order given, one line
// per name and day (a holiday of two regions once, public if it is public in
// either).
using MonthHolidays = std::vector<std::vector<Holiday>>;
MonthHolidays HolidaysOfMonth(const HolidayChoice& choice, int32_t year, int month);

// Leaves out of events every event of month (of year) whose summary is the
// name of a holiday on its day, both trimmed and compared without regard to
// case (ASCII letters): the holiday's line stands for it. The day's count
// goes down with it.
void DropHolidayEvents(const MonthHolidays& holidays, int32_t year, int month,
                       EventsByDay& events);

// Puts each day's holidays before its lines, counted among them. days has
// 31 entries or none (made then).
void PutHolidaysFirst(const MonthHolidays& holidays, std::vector<DayEventLines>& days);
// The same for a year sheet's days, whose holidays are all-day lines.
void PutHolidaysFirst(const MonthHolidays& holidays, std::vector<SheetDayLines>& days);

// What a run says, once a region, when it draws a page of a year before the
// first one the tables know for it.
std::string EarlierYearsNote(const RegionInfo& region);
