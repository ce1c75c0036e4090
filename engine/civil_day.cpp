// SPDX-License-Identifier: MIT
// Day numbers of the proleptic Gregorian calendar.
#include "civil_day.h"

namespace {

// A date with a 64-bit year.
struct WideDay {
  int64_t year;
  int month;
  int day;
};

// Howard Hinnant's days_from_civil and civil_from_days: exact for every
// Gregorian date in 64-bit arithmetic (years far beyond the 32-bit ones).
int64_t DaysFromCivil(int64_t y, int m, int day) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

WideDay CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

}  // namespace

int64_t DayNumber(CivilDay civil) { return DaysFromCivil(civil.year, civil.month, civil.day); }

CivilDay DayOf(int64_t number) {
  const WideDay wide = CivilFromDays(number);
  return {static_cast<int32_t>(wide.year), wide.month, wide.day};
}

int64_t YearOfDay(int64_t number) { return CivilFromDays(number).year; }

int64_t NewYearsDay(int64_t year) { return DaysFromCivil(year, 1, 1); }

int DaysInMonth(int64_t year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == 2 && leap ? 29 : kDays[month - 1];
}

int WeekdayOf(int64_t number) {
  // 1 January 1970 was a Thursday, weekday 5.
  return static_cast<int>(((number + 4) % 7 + 7) % 7) + 1;
}
