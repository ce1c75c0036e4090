// SPDX-License-Identifier: MIT
// The calendar engine's direct answer against two things it must agree with:
// the literal day-by-day walk, for years the walk reaches quickly (within a
// few hundred years of the reference year 1993, and the cycle-mate of any
// year there), and the same month a whole number of 400-year cycles away
// anywhere in the 32-bit range, since the calendar repeats every 400 years.
//
// Input: the first byte picks the check, the rest give the month, the year
// and the number of cycles (FuzzedDataProvider reads them).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar_engine.h"

namespace {

constexpr int32_t kReferenceYear = 1993;
constexpr int32_t kNearYears = 500;  // the walk covers this many years each way in about 1 ms

CalendarEngine Request(int32_t year, int32_t month, bool literal) {
  CalendarEngine engine;
  engine.TargetYear = year;
  engine.TargetMonth = month;
  engine.SetReferenceDate();
  engine.FillMonthTables();
  if (literal) {
    engine.WalkFirstWeekday();
  } else {
    engine.FindFirstWeekday();
  }
  return engine;
}

std::string Describe(const CalendarEngine& e) {
  std::string text =
      "Weekday " + std::to_string(e.Weekday) + ", Walk " + std::to_string(e.WalkYear) + "/" +
      std::to_string(e.WalkMonth) + "/" + std::to_string(e.WalkDay) + ", Forward " +
      std::to_string(e.Forward) + ", Done " + std::to_string(e.Done) + ", YearChanged " +
      std::to_string(e.YearChanged) + ", TargetDay " + std::to_string(e.TargetDay) + ", MonthDays";
  for (int month = 1; month <= 12; ++month) text += " " + std::to_string(e.MonthDays[month]);
  return text;
}

[[noreturn]] void Mismatch(const char* what, int32_t year, int32_t month, const CalendarEngine& a,
                           int64_t otherYear, const CalendarEngine& b) {
  std::fprintf(stderr, "%s differ for %d/%d:\n  engine %d/%d: %s\n  other  %lld/%d: %s\n", what,
               year, month, year, month, Describe(a).c_str(), static_cast<long long>(otherYear),
               month, Describe(b).c_str());
  std::abort();
}

// Every field a request leaves, between engines whose targets lie `shift`
// years apart (a multiple of 400). The walk direction, and with it February
// after a January walked forward, depends on which side of 1993 the target
// lies; compare those only when both targets lie on the same side.
void ExpectSame(const CalendarEngine& a, const CalendarEngine& b, int64_t shift) {
  const int32_t year = a.TargetYear;
  const int32_t month = a.TargetMonth;
  const bool sameSide = (year > kReferenceYear) == (b.TargetYear > kReferenceYear);
  bool same = a.Weekday == b.Weekday && a.MonthNames == b.MonthNames &&
              a.MonthDays[month] == b.MonthDays[month] && a.TargetDay == b.TargetDay &&
              a.TargetMonth == b.TargetMonth && a.Done == b.Done && a.WalkMonth == b.WalkMonth &&
              a.WalkDay == b.WalkDay && int64_t{a.TargetYear} == b.TargetYear + shift &&
              int64_t{a.WalkYear} == b.WalkYear + shift;
  if (sameSide) {
    same = same && a.MonthDays == b.MonthDays && a.Forward == b.Forward &&
           a.YearChanged == b.YearChanged;
  } else {
    for (int m = 1; m <= 12; ++m) same = same && (m == 2 || a.MonthDays[m] == b.MonthDays[m]);
  }
  if (!same) Mismatch("fields", year, month, a, int64_t{b.TargetYear}, b);
}

// The year in the same place of the 400-year cycle as `year`, on the same
// side of 1993 and at most 400 years from it, so the walk reaches it quickly.
int32_t CycleMateNearReference(int32_t year) {
  const int64_t place = ((int64_t{year} % 400) + 400) % 400;
  const int64_t base = year > kReferenceYear ? 1994 : 1594;  // (1993, 2393] or (1593, 1993]
  return static_cast<int32_t>(base + ((place - base % 400) % 400 + 400) % 400);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool near = input.ConsumeBool();
  const int32_t month = input.ConsumeIntegralInRange<int32_t>(1, 12);

  if (near) {
    const int32_t year =
        kReferenceYear + input.ConsumeIntegralInRange<int32_t>(-kNearYears, kNearYears);
    ExpectSame(Request(year, month, false), Request(year, month, true), 0);
    return 0;
  }

  // Anywhere: against the walk of its cycle-mate near 1993, and against the
  // engine's own answer k cycles away, k chosen so both years are 32-bit.
  const int32_t year = input.ConsumeIntegral<int32_t>();
  const CalendarEngine direct = Request(year, month, false);
  const int32_t mate = CycleMateNearReference(year);
  ExpectSame(direct, Request(mate, month, true), int64_t{year} - mate);

  const int64_t lowest = -((int64_t{year} - INT32_MIN) / 400);
  const int64_t highest = (int64_t{INT32_MAX} - year) / 400;
  const int64_t cycles = input.ConsumeIntegralInRange<int64_t>(lowest, highest);
  const int32_t other = static_cast<int32_t>(year + 400 * cycles);
  ExpectSame(direct, Request(other, month, false), int64_t{year} - other);
  return 0;
}
