// SPDX-License-Identifier: MIT
// The calendar engine: month tables, reference date, and the walk from the
// reference date to the first day of the requested month.
#include "calendar_engine.h"

namespace {

// Gregorian leap rule, the same for every year, year 0 and negatives too
// (-4 and -400 are leap years, -1 and -100 are not). The remainder of a
// negative year is zero or negative, so "== 0" is exact divisibility.
constexpr bool IsLeapYear(int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days in a common year before day 1 of each month, indexed 1..12.
constexpr int32_t kDaysBeforeMonth[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The calendar repeats every 400 years, and those are 146,097 days: exactly
// 20,871 weeks. So a day's weekday follows from its place in its 400-year
// cycle alone, and every count below is a small 32-bit number.

// A year's place in its cycle, [0, 399]; cycles start at years divisible by
// 400 (year 0 among them), so 2000 -> 0, 1993 -> 393, -1 -> 399.
constexpr int32_t YearOfCycle(int32_t year) {
  const int32_t rest = year % 400;  // (-400, 400), the sign of year
  return rest < 0 ? rest + 400 : rest;
}

// The leap rule on a place in the cycle: place 0 is the year divisible by 400.
constexpr bool IsLeapYearOfCycle(int32_t yearOfCycle) {
  return yearOfCycle % 4 == 0 && (yearOfCycle % 100 != 0 || yearOfCycle == 0);
}

// Days from the cycle's first day (1 January of its year divisible by 400) to
// day 1 of `month` in the year at `yearOfCycle`: [0, 146096].
constexpr int32_t DaysIntoCycle(int32_t yearOfCycle, int32_t month) {
  // The years before it: every fourth a leap year, minus the century years,
  // plus the cycle's first year (place 0), which is a leap year too.
  const int32_t daysBeforeYear = 365 * yearOfCycle + (yearOfCycle + 3) / 4 -
                                 (yearOfCycle + 99) / 100 + (yearOfCycle > 0 ? 1 : 0);
  const int32_t leapDay = (month > 2 && IsLeapYearOfCycle(yearOfCycle)) ? 1 : 0;
  return daysBeforeYear + kDaysBeforeMonth[month] + leapDay;
}

constexpr int32_t kReferenceYear = 1993;
constexpr int32_t kReferenceMonth = 12;
constexpr int32_t kReferenceDay = 29;
constexpr int32_t kReferenceWeekday = 4;  // a Wednesday
constexpr int32_t kReferenceDays =
    DaysIntoCycle(YearOfCycle(kReferenceYear), kReferenceMonth) + (kReferenceDay - 1);

}  // namespace

void CalendarEngine::SetReferenceDate() {
  WalkYear = kReferenceYear;
  WalkMonth = kReferenceMonth;
  WalkDay = kReferenceDay;
  Weekday = kReferenceWeekday;
}

void CalendarEngine::FillMonthTables() {
  static constexpr MAANDD kNames = {"",        "JANUARY",  "FEBRUARY", "MARCH",  "APRIL",
                                    "MAY",     "JUNE",     "JULY",     "AUGUST", "SEPTEMBER",
                                    "OCTOBER", "NOVEMBER", "DESEMBER"};
  static constexpr std::array<int32_t, 13> kLengths = {0,  31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) {
    MonthNames[month] = kNames[month];
    MonthDays[month] = kLengths[month];
  }
}

void CalendarEngine::FindFirstWeekday() {
  // The walk's outcome, computed directly. The walk starts from the reference
  // date that SetReferenceDate() loads, whose day count is a constant, so one
  // count is made: the target's. The weekday moves on by the distance in
  // days, taken within the 400-year cycle (cycles are whole weeks long).
  const int32_t year = TargetYear;
  const int32_t month = TargetMonth;
  const int32_t yearOfCycle = YearOfCycle(year);
  // Off from the true distance by whole cycles, which leaves the weekday alone.
  const int32_t distance = DaysIntoCycle(yearOfCycle, month) - kReferenceDays;
  int32_t shift = (kReferenceWeekday - 1 + distance) % 7;  // (-7, 7)
  if (shift < 0) shift += 7;

  // The rest is what the last steps of the walk leave behind.
  TargetDay = 1;
  Forward = kReferenceYear < year;
  Done = true;
  Weekday = shift + 1;
  WalkYear = year;
  WalkDay = 1;
  WalkMonth = month;

  // February is set each time the walk enters a year, at the top of the next
  // loop pass. A forward walk to January ends on the very step that enters the
  // target year, so February still has the previous year's length and the
  // year change is still pending. Every other walk ends inside the target
  // year after February was set for it.
  YearChanged = Forward && month == 1;
  const int32_t februaryYearOfCycle =
      YearChanged ? (yearOfCycle == 0 ? 399 : yearOfCycle - 1) : yearOfCycle;
  MonthDays[2] = IsLeapYearOfCycle(februaryYearOfCycle) ? 29 : 28;
}

CalendarEngine CalendarEngine::ForMonth(int32_t year, int32_t month) {
  CalendarEngine calendar;
  calendar.TargetYear = year;
  calendar.TargetMonth = month;
  calendar.SetReferenceDate();
  calendar.FillMonthTables();
  calendar.FindFirstWeekday();
  return calendar;
}

void CalendarEngine::WalkFirstWeekday() {
  TargetDay = 1;
  Forward = WalkYear < TargetYear;
  YearChanged = true;
  Done = false;
  do {
    if (YearChanged) UpdateFebruary();
    YearChanged = false;
    if (Forward) {
      ++WalkDay;
      if (WalkDay == MonthDays[WalkMonth] + 1) StepForwardMonth();
      if (++Weekday == 8) Weekday = 1;
    } else {
      --WalkDay;
      if (WalkDay == 0) StepBackMonth();
      if (--Weekday == 0) Weekday = 7;
    }
    if (WalkDay == TargetDay && WalkMonth == TargetMonth && WalkYear == TargetYear) Done = true;
  } while (!Done);
}

void CalendarEngine::StepForwardMonth() {
  ++WalkMonth;
  if (WalkMonth == 13) {
    ++WalkYear;
    WalkMonth = 1;
    WalkDay = 1;
    YearChanged = true;
  } else {
    WalkDay = 1;
  }
}

void CalendarEngine::StepBackMonth() {
  --WalkMonth;
  if (WalkMonth == 0) {
    --WalkYear;
    WalkMonth = 12;
    WalkDay = 31;
    YearChanged = true;
  } else {
    WalkDay = MonthDays[WalkMonth];
  }
}

void CalendarEngine::UpdateFebruary() { MonthDays[2] = IsLeapYear(WalkYear) ? 29 : 28; }
