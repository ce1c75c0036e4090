// SPDX-License-Identifier: MIT
// Days of the proleptic Gregorian calendar as plain numbers: a day's place
// counted from 1 January 1970, and back. Plain C++, no I/O, no Qt.
#pragma once

#include <compare>
#include <cstdint>

// A day of the proleptic Gregorian calendar.
struct CivilDay {
  int32_t year = 1970;
  int month = 1;
  int day = 1;
  auto operator<=>(const CivilDay&) const = default;
};

// Days since 1 January 1970 (negative before it), and back.
int64_t DayNumber(CivilDay day);
CivilDay DayOf(int64_t number);

// The year a day falls in, and the number of a year's 1 January. 64-bit
// years: the rows of a page of January -2147483648 or December 2147483647
// reach into a year just outside the 32-bit ones.
int64_t YearOfDay(int64_t number);
int64_t NewYearsDay(int64_t year);

// The number of days of month (1..12) of year.
int DaysInMonth(int64_t year, int month);

// The day's weekday as the engine counts them: 1 = Sunday .. 7 = Saturday.
int WeekdayOf(int64_t number);
