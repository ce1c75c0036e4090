// SPDX-License-Identifier: MIT
// The first-weekday request, by the literal day-by-day walk and by the engine
// as shipped, next to a direct day count of the same month as the yardstick.
// Names are LiteralWalk/<year>, FirstWeekday/<year> and DirectDayCount/<year>.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdint>
#include <string>

#include "calendar_engine.h"

namespace {

// The walk's cost depends on the month too; December is the farthest month
// of a year walked forward and January the farthest walked backward, so a
// mid-year month stands for the year.
constexpr int32_t kMonth = 7;

template <bool Literal>
void Request(benchmark::State& state, int32_t year) {
  CalendarEngine engine;
  for (auto _ : state) {
    engine.TargetYear = year;
    engine.TargetMonth = kMonth;
    engine.SetReferenceDate();
    engine.FillMonthTables();
    if constexpr (Literal) {
      engine.WalkFirstWeekday();
    } else {
      engine.FindFirstWeekday();
    }
    benchmark::DoNotOptimize(engine.Weekday);
    benchmark::ClobberMemory();
  }
}

// The yardstick: what any program that may count days pays for the same two
// answers (the weekday of day 1 and February's length), written here apart
// from the engine. Days since 1 March of year 0 by the usual civil-date
// formula; 1 March 0 was a Wednesday. Out of line, as the engine's steps are
// to their callers.
struct FirstOfMonth {
  int32_t weekday;  // 1 = Sunday .. 7 = Saturday
  int32_t february;
};

[[gnu::noinline]] FirstOfMonth DirectFirstOfMonth(int32_t year, int32_t month) {
  const int64_t y = int64_t{year} - (month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;                                        // [0, 399]
  const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;  // day 1 of month
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                // [0, 146096]
  const int64_t days = era * 146097 + doe;                                  // since 1 March 0
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return {static_cast<int32_t>(((days + 3) % 7 + 7) % 7) + 1, leap ? 29 : 28};
}

void Direct(benchmark::State& state, int32_t year) {
  for (auto _ : state) {
    int32_t y = year;
    int32_t m = kMonth;
    benchmark::DoNotOptimize(y);  // a value the compiler cannot fold
    benchmark::DoNotOptimize(m);
    FirstOfMonth answer = DirectFirstOfMonth(y, m);
    benchmark::DoNotOptimize(answer);
  }
}

void Register() {
  for (int32_t year : {1994, 2008, 1, 9999}) {
    benchmark::RegisterBenchmark(("LiteralWalk/" + std::to_string(year)).c_str(), Request<true>,
                                 year)
        ->Unit(benchmark::kMicrosecond);
  }
  for (int32_t year : {1994, 2008, 1, 9999, INT32_MIN, INT32_MAX}) {
    benchmark::RegisterBenchmark(("FirstWeekday/" + std::to_string(year)).c_str(), Request<false>,
                                 year)
        ->Unit(benchmark::kNanosecond);
  }
  for (int32_t year : {1994, 2008, 1, 9999, INT32_MIN, INT32_MAX}) {
    benchmark::RegisterBenchmark(("DirectDayCount/" + std::to_string(year)).c_str(), Direct, year)
        ->Unit(benchmark::kNanosecond);
  }
}

const int registered = (Register(), 0);

}  // namespace
