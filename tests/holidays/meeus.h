// SPDX-License-Identifier: MIT
// Easter written apart from the library, after Meeus, "Astronomical
// Algorithms" (chapters 7 and 8), with floor division so that it holds for
// years before 1 too: the tests' second opinion.
#pragma once

#include <cstdint>
#include <utility>

#include "civil_day.h"

namespace meeus {

inline int64_t Div(int64_t a, int64_t b) {  // b > 0
  int64_t q = a / b;
  if ((a % b) < 0) --q;
  return q;
}
inline int64_t Mod(int64_t a, int64_t b) { return a - b * Div(a, b); }

// The Gregorian Easter, after Jones and Butcher.
inline CivilDay GregorianEaster(int64_t year) {
  const int64_t a = Mod(year, 19), b = Div(year, 100), c = Mod(year, 100);
  const int64_t d = Div(b, 4), e = Mod(b, 4), f = Div(b + 8, 25), g = Div(b - f + 1, 3);
  const int64_t h = Mod(19 * a + b - d - g + 15, 30);
  const int64_t i = Div(c, 4), k = Mod(c, 4);
  const int64_t l = Mod(32 + 2 * e + 2 * i - h - k, 7);
  const int64_t m = Div(a + 11 * h + 22 * l, 451);
  const int64_t n = h + l - 7 * m + 114;
  return {static_cast<int32_t>(year), static_cast<int>(Div(n, 31)),
          static_cast<int>(Mod(n, 31) + 1)};
}

// The Julian Easter as month and day of the Julian calendar.
inline std::pair<int, int> JulianEaster(int64_t year) {
  const int64_t a = Mod(year, 4), b = Mod(year, 7), c = Mod(year, 19);
  const int64_t d = Mod(19 * c + 15, 30);
  const int64_t e = Mod(2 * a + 4 * b - d + 34, 7);
  return {static_cast<int>(Div(d + e + 114, 31)), static_cast<int>(Mod(d + e + 114, 31) + 1)};
}

// The Julian Day Number of a Julian-calendar date (B = 0), as a day count of
// civil_day.h (JDN 2440588 is 1 January 1970).
inline int64_t JulianDateToDayNumber(int64_t year, int month, int day) {
  if (month <= 2) {
    --year;
    month += 12;
  }
  return Div(1461 * (year + 4716), 4) + Div(306001 * (month + 1), 10000) + day - 1524 - 2440588;
}

// The Orthodox Easter of a Julian year as a day number.
inline int64_t OrthodoxEaster(int64_t julianYear) {
  const auto [month, day] = JulianEaster(julianYear);
  return JulianDateToDayNumber(julianYear, month, day);
}

}  // namespace meeus
