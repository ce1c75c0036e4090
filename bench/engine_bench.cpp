// The first-weekday request, by the literal day-by-day walk and by the engine
// as shipped. Names are LiteralWalk/<year> and FirstWeekday/<year>.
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
}

const int registered = (Register(), 0);

}  // namespace
