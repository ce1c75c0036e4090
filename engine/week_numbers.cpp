// SPDX-License-Identifier: MIT
// ISO 8601 and US-style week numbers.
#include "week_numbers.h"

#include "civil_day.h"

namespace {

// The non-negative remainder of a by 7.
int64_t ModSeven(int64_t a) { return (a % 7 + 7) % 7; }

}  // namespace

int IsoWeek(int64_t day) {
  // The week's Thursday decides its year; the week is then the Thursday's
  // place among that year's Thursdays. WeekdayOf: Monday 2, Thursday 5.
  const int64_t thursday = day - ModSeven(WeekdayOf(day) - 2) + 3;
  return static_cast<int>((thursday - NewYearsDay(YearOfDay(thursday))) / 7) + 1;
}

int RowWeekNumber(WeekNumbering numbering, int64_t rowStart) {
  switch (numbering) {
    case WeekNumbering::kNone:
      return 0;
    case WeekNumbering::kIso:
      return IsoWeek(rowStart + ModSeven(2 - WeekdayOf(rowStart)));
    case WeekNumbering::kUs: {
      // The latest 1 January the row has reached (its own, or one before
      // it), and the row that holds that day: week 1.
      const int64_t newYear = NewYearsDay(YearOfDay(rowStart + 6));
      const int64_t firstRow = newYear - ModSeven(WeekdayOf(newYear) - WeekdayOf(rowStart));
      return static_cast<int>((rowStart - firstRow) / 7) + 1;  // [1, 53]
    }
  }
  return 0;
}
