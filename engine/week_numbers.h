// SPDX-License-Identifier: MIT
// Week numbers for the rows of a month's grid, for every day of the 32-bit
// years and the days just around them. Plain C++, no I/O, no Qt.
#pragma once

#include <cstdint>

enum class WeekNumbering {
  kNone,
  // ISO 8601: weeks run Monday to Sunday; week 1 is the one holding the
  // year's first Thursday; a year has 52 or 53 of them, and 1-3 January can
  // belong to the last week of the year before, 29-31 December to week 1 of
  // the next.
  kIso,
  // Weeks begin on the page's first weekday; the week holding 1 January is
  // week 1 of that year and the later ones count on from it, up to 53. A week
  // is never split: the last days of December share week 1 with the January
  // after them.
  kUs,
};

// The ISO 8601 week of the day (a day number, civil_day.h): 1..53.
int IsoWeek(int64_t day);

// The number the row of seven days beginning on day rowStart carries: kIso
// the ISO week of its Monday (every row holds one), kUs as above with the
// row's first day as the week's first, kNone 0.
int RowWeekNumber(WeekNumbering numbering, int64_t rowStart);
