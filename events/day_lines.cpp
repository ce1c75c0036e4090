// SPDX-License-Identifier: MIT
// A month's day lines from the calendars, through the events module (see
// module_loader.h).
#include "day_lines.h"

#include <algorithm>

#include "events_module.h"
#include "module_loader.h"

namespace {

const EventsModule& Module() {
  try {
    return LoadModule<EventsModule>();
  } catch (const ModuleError& error) {
    throw EventsError(error.what());
  }
}

}  // namespace

DayLines::DayLines(HolidayChoice holidays) : holidays_(std::move(holidays)) {}
DayLines::~DayLines() = default;
DayLines::DayLines(DayLines&&) noexcept = default;
DayLines& DayLines::operator=(DayLines&&) noexcept = default;

DayLines DayLines::Read(const std::vector<std::string>& files, const std::string& zone,
                        const CalendarReading& how) {
  DayLines lines(how.holidays);
  lines.sources_ = std::make_unique<std::vector<EventSource>>(ReadEventFiles(files, how.waiting));
  if (const std::string problem = ZoneProblem(zone); !problem.empty()) throw EventsError(problem);
  const EventsQuery query{lines.sources_.get(), &zone, how.pages, ZoneOfWindowsName,
                          how.waiting.stop ? &how.waiting.stop->Stopped() : nullptr};
  IndexAnswer answer;
  Module().index(&query, &answer);
  if (!answer.error.empty()) throw EventsError(answer.error);
  lines.index_ = std::move(answer.index);
  lines.keepsMonths_ = !how.pages;
  return lines;
}

std::optional<std::vector<DayEventLines>> DayLines::Kept(int32_t year, int month) const {
  for (const KeptMonth& kept : kept_) {
    if (kept.year == year && kept.month == month) return kept.days;
  }
  return std::nullopt;
}

std::vector<DayEventLines> DayLines::Month(int32_t year, int month,
                                           const std::atomic<bool>* stop) {
  if (!HasLines()) return {};
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (it->year != year || it->month != month) continue;
    std::rotate(kept_.begin(), it, it + 1);
    return kept_.front().days;
  }
  const MonthHolidays holidays = HolidaysOfMonth(holidays_, year, month);
  const EventsByDay events = CalendarEvents(year, month, holidays, stop);
  std::vector<DayEventLines> days = MonthEventLines(events, year, month);
  PutHolidaysFirst(holidays, days);
  if (keepsMonths_) {
    kept_.push_front({year, month, days});
    if (kept_.size() > kKeptMonths) kept_.pop_back();
  }
  return days;
}

std::vector<SheetDayLines> DayLines::SheetMonth(int32_t year, int month) {
  if (!HasLines()) return {};
  const MonthHolidays holidays = HolidaysOfMonth(holidays_, year, month);
  const EventsByDay events = CalendarEvents(year, month, holidays, nullptr);
  std::vector<SheetDayLines> days = MonthSheetLines(events, year, month);
  PutHolidaysFirst(holidays, days);
  return days;
}

EventsByDay DayLines::CalendarEvents(int32_t year, int month, const MonthHolidays& holidays,
                                     const std::atomic<bool>* stop) {
  if (!index_) return {};
  EventsByDay events = Events(year, month, stop);
  DropHolidayEvents(holidays, year, month, events);
  return events;
}

EventsByDay DayLines::Events(int32_t year, int month, const std::atomic<bool>* stop) {
  DaysAnswer answer;
  Module().days(index_.get(), {year, month, 1}, {year, month, DaysInMonth(year, month)}, stop,
                &answer);
  if (!answer.error.empty()) throw EventsError(answer.error);
  return std::move(answer.days);
}

std::vector<std::string> DayLines::Skipped() const {
  return index_ ? index_->Skipped().Lines() : std::vector<std::string>{};
}
