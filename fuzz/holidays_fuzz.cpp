// SPDX-License-Identifier: MIT
// The holiday library over any region, any days of the 32-bit years and any
// language: the days come in order, inside the span asked for and the
// region's known years, a bounded number a year, each named; the span split
// anywhere gives the same days; the language changes the names only.
//
// Input (FuzzedDataProvider): the region, the first day, the span's length,
// the split point and the language.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "holidays.h"

namespace {

constexpr int64_t kLongestSpan = 1500;  // days: a little over four years
constexpr size_t kMostAYear = 64;       // the busiest region-year has 36 (AU 2027)

[[noreturn]] void Fail(const char* what, const RegionInfo& region, int64_t first, int64_t last) {
  const CivilDay a = DayOf(first), b = DayOf(last);
  std::fprintf(stderr, "%s: %.*s from %d-%d-%d to %d-%d-%d\n", what,
               static_cast<int>(region.code.size()), region.code.data(), a.year, a.month, a.day,
               b.year, b.month, b.day);
  std::abort();
}

bool SameDays(const std::vector<Holiday>& a, const std::vector<Holiday>& b, bool names) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].day != b[i].day || a[i].kind != b[i].kind || (names && a[i].name != b[i].name)) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto regions = HolidayRegions();
  const RegionInfo& region = regions[input.ConsumeIntegralInRange<size_t>(0, regions.size() - 1)];
  // Any day of any 32-bit year: the day number of 1 January -2147483648 to
  // that of 31 December 2147483647, less the span.
  const int64_t lowest = DayNumber({INT32_MIN, 1, 1});
  const int64_t highest = DayNumber({INT32_MAX, 12, 31});
  const int64_t span = input.ConsumeIntegralInRange<int64_t>(0, kLongestSpan);
  // Mostly near the years the tables know, sometimes anywhere.
  int64_t first;
  if (input.ConsumeBool()) {
    first = input.ConsumeIntegralInRange<int64_t>(lowest, highest - span);
  } else {
    first = DayNumber({1900, 1, 1}) + input.ConsumeIntegralInRange<int64_t>(0, 200 * 366);
  }
  const int64_t last = first + span;
  // Anywhere, or at the end of its month or year, where substitutes cross.
  int64_t split = input.ConsumeIntegralInRange<int64_t>(first, last);
  const CivilDay at = DayOf(split);
  switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 1:
      split =
          at.month == 12 ? DayNumber({at.year, 12, 31}) : DayNumber({at.year, at.month + 1, 1}) - 1;
      break;
    case 2:
      split = DayNumber({at.year, 12, 31});
      break;
  }
  split = std::min(split, last);
  const std::string language = input.ConsumeRandomLengthString(12);

  const std::vector<Holiday> days = HolidaysBetween(region, DayOf(first), DayOf(last), language);
  const int64_t years = DayOf(last).year - int64_t{DayOf(first).year} + 1;
  if (days.size() > kMostAYear * static_cast<size_t>(years)) Fail("too many", region, first, last);
  int64_t previous = first;
  for (const Holiday& h : days) {
    const int64_t day = DayNumber(h.day);
    if (DayOf(day) != h.day) Fail("not a day", region, first, last);
    if (day < previous || day > last) Fail("out of order or span", region, first, last);
    if (h.day.year < region.firstYear) Fail("before the first known year", region, first, last);
    if (h.name.empty()) Fail("no name", region, first, last);
    previous = day;
  }

  std::vector<Holiday> pieces = HolidaysBetween(region, DayOf(first), DayOf(split), language);
  if (split < last) {
    for (Holiday& h : HolidaysBetween(region, DayOf(split + 1), DayOf(last), language)) {
      pieces.push_back(std::move(h));
    }
  }
  if (!SameDays(days, pieces, true)) Fail("split differs", region, first, last);
  if (!SameDays(days, HolidaysBetween(region, DayOf(first), DayOf(last), "local"), false)) {
    Fail("language changes the days", region, first, last);
  }
  return 0;
}
