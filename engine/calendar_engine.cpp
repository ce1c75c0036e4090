// The calendar engine: month tables, reference date, and the walk from the
// reference date to the first day of the requested month.
#include "calendar_engine.h"

namespace {

// Gregorian leap rule, the same for every year, year 0 and negatives too
// (-4 and -400 are leap years, -1 and -100 are not). The remainder of a
// negative year is zero or negative, so "== 0" is exact divisibility.
bool IsLeapYear(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days from 1 January of year 0 to day 1 of `month` in `year`, negative before
// it. The calendar repeats every 400 years, which are 146,097 days exactly, so
// the year is split into whole 400-year eras and a year of era in [0, 399].
// For a 32-bit year the result stays within about ±7.9e11: no overflow.
int64_t DaysToFirstOfMonth(int64_t year, int32_t month) {
  const int64_t era = (year >= 0 ? year : year - 399) / 400;  // floor(year / 400)
  const int64_t yearOfEra = year - era * 400;                 // [0, 399]
  // Days before 1 January of yearOfEra inside its era: every fourth year is a
  // leap year, minus the century years, plus the first year of the era (0).
  const int64_t daysBeforeYear =
      365 * yearOfEra + (yearOfEra + 3) / 4 - (yearOfEra + 99) / 100 + (yearOfEra + 399) / 400;
  static constexpr int32_t kDaysBeforeMonth[13] = {0,   0,   31,  59,  90,  120, 151,
                                                   181, 212, 243, 273, 304, 334};
  const int64_t leapDay = (month > 2 && IsLeapYear(yearOfEra)) ? 1 : 0;
  return era * 146097 + daysBeforeYear + kDaysBeforeMonth[month] + leapDay;
}

constexpr int32_t kReferenceYear = 1993;
constexpr int32_t kReferenceMonth = 12;
constexpr int32_t kReferenceDay = 29;
constexpr int32_t kReferenceWeekday = 4;  // a Wednesday

}  // namespace

void CalendarEngine::SetReferenceDate() {
  WalkYear = kReferenceYear;
  WalkMonth = kReferenceMonth;
  WalkDay = kReferenceDay;
  Weekday = kReferenceWeekday;
}

void CalendarEngine::FillMonthTables() {
  MonthNames[1] = "JANUARY";
  MonthNames[2] = "FEBRUARY";
  MonthNames[3] = "MARCH";
  MonthNames[4] = "APRIL";
  MonthNames[5] = "MAY";
  MonthNames[6] = "JUNE";
  MonthNames[7] = "JULY";
  MonthNames[8] = "AUGUST";
  MonthNames[9] = "SEPTEMBER";
  MonthNames[10] = "OCTOBER";
  MonthNames[11] = "NOVEMBER";
  MonthNames[12] = "DESEMBER";
  static constexpr int32_t kLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) MonthDays[month] = kLengths[month];
}

void CalendarEngine::FindFirstWeekday() {
  // The walk's outcome, computed directly. Weekday from the distance in days;
  // the rest is what the last steps of the walk leave behind.
  const int64_t start = DaysToFirstOfMonth(WalkYear, WalkMonth) + (WalkDay - 1);
  const int64_t target = DaysToFirstOfMonth(TargetYear, TargetMonth);
  const int64_t shift = ((Weekday - 1 + (target - start)) % 7 + 7) % 7;  // [0, 6]

  TargetDay = 1;
  Forward = WalkYear < TargetYear;
  Done = true;
  Weekday = static_cast<int32_t>(shift) + 1;
  WalkYear = TargetYear;
  WalkMonth = TargetMonth;
  WalkDay = TargetDay;

  // February is set each time the walk enters a year, at the top of the next
  // loop pass. A forward walk to January ends on the very step that enters the
  // target year, so February still has the previous year's length and the
  // year change is still pending. Every other walk ends inside the target
  // year after February was set for it. (Forward means TargetYear > 1993, so
  // TargetYear - 1 cannot overflow.)
  YearChanged = Forward && TargetMonth == 1;
  const int64_t februaryYear = YearChanged ? int64_t{TargetYear} - 1 : TargetYear;
  MonthDays[2] = IsLeapYear(februaryYear) ? 29 : 28;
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
