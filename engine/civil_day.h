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
