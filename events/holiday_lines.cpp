// SPDX-License-Identifier: MIT
// Public holidays as day lines, beside the calendars' events.
#include "holiday_lines.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Whether two names are the same, trimmed and whatever the case of their
// ASCII letters.
bool SameName(std::string_view a, std::string_view b) {
  a = Trimmed(a);
  b = Trimmed(b);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

MonthHolidays HolidaysOfMonth(const HolidayChoice& choice, int32_t year, int month) {
  MonthHolidays days(31);
  const CivilDay first{year, month, 1};
  const CivilDay last{year, month, DaysInMonth(year, month)};
  for (const RegionInfo* region : choice.regions) {
    for (Holiday& holiday : HolidaysBetween(*region, first, last, choice.language)) {
      std::vector<Holiday>& day = days[static_cast<std::size_t>(holiday.day.day - 1)];
      const auto same = std::find_if(day.begin(), day.end(), [&](const Holiday& h) {
        return SameName(h.name, holiday.name);
      });
      if (same == day.end()) {
        day.push_back(std::move(holiday));
      } else if (holiday.kind == HolidayKind::kPublic) {
        same->kind = HolidayKind::kPublic;
      }
    }
  }
  return days;
}

void DropHolidayEvents(const MonthHolidays& holidays, int32_t year, int month,
                       EventsByDay& events) {
  const int64_t start = DayNumber({year, month, 1});
  for (std::size_t d = 0; d < holidays.size(); ++d) {
    if (holidays[d].empty()) continue;
    const auto it = events.find(start + static_cast<int64_t>(d));
    if (it == events.end()) continue;
    DayEvents& day = it->second;
    const auto named = [&](const DayEvent& event) {
      return std::any_of(holidays[d].begin(), holidays[d].end(),
                         [&](const Holiday& h) { return SameName(h.name, event.summary); });
    };
    day.count -= std::erase_if(day.first, named);
  }
}

namespace {

// Day d's holidays before its lines.
void PutFirst(const std::vector<Holiday>& holidays, DayEventLines& day) {
  std::vector<std::string> lines;
  lines.reserve(holidays.size() + day.lines.size());
  for (const Holiday& holiday : holidays) {
    lines.push_back(holiday.name);
    day.publicHoliday = day.publicHoliday || holiday.kind == HolidayKind::kPublic;
  }
  lines.insert(lines.end(), std::make_move_iterator(day.lines.begin()),
               std::make_move_iterator(day.lines.end()));
  day.lines = std::move(lines);
  day.holidays += static_cast<int>(holidays.size());
  day.count += static_cast<int64_t>(holidays.size());
}

}  // namespace

void PutHolidaysFirst(const MonthHolidays& holidays, std::vector<DayEventLines>& days) {
  days.resize(std::max(days.size(), holidays.size()));
  for (std::size_t d = 0; d < holidays.size(); ++d) {
    if (!holidays[d].empty()) PutFirst(holidays[d], days[d]);
  }
}

void PutHolidaysFirst(const MonthHolidays& holidays, std::vector<SheetDayLines>& days) {
  days.resize(std::max(days.size(), holidays.size()));
  for (std::size_t d = 0; d < holidays.size(); ++d) {
    if (holidays[d].empty()) continue;
    PutFirst(holidays[d], days[d].day);
    days[d].allDayLines += static_cast<int>(holidays[d].size());
  }
}

std::string EarlierYearsNote(const RegionInfo& region) {
  return "holidays of " + std::string(region.code) + " are known from " +
         std::to_string(region.firstYear) + "; earlier pages are drawn without them";
}
