// SPDX-License-Identifier: MIT
// The holidays of a region: a whole year (HolidaysYear/<region>) and one
// month, what a month page asks for (HolidaysMonth/<region>). DE-BY is a
// state with no substitutes, JP has substitutes and days between holidays,
// DE is the union of sixteen states, AU of eight with days added after
// weekends, GR has its Easter days by the Julian computus.
#include <benchmark/benchmark.h>

#include <string>

#include "holidays.h"

namespace {

void Year(benchmark::State& state, const char* code) {
  const RegionInfo& region = *FindHolidayRegion(code);
  for (auto _ : state) {
    std::vector<Holiday> days = HolidaysBetween(region, {2027, 1, 1}, {2027, 12, 31}, "local");
    benchmark::DoNotOptimize(days.data());
  }
}

void Month(benchmark::State& state, const char* code) {
  const RegionInfo& region = *FindHolidayRegion(code);
  for (auto _ : state) {
    std::vector<Holiday> days = HolidaysBetween(region, {2027, 5, 1}, {2027, 5, 31}, "local");
    benchmark::DoNotOptimize(days.data());
  }
}

void Register() {
  for (const char* code : {"DE-BY", "JP", "DE", "GB-SCT", "US", "AU", "GR"}) {
    benchmark::RegisterBenchmark((std::string("HolidaysYear/") + code).c_str(), Year, code)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const char* code : {"DE-BY", "JP"}) {
    benchmark::RegisterBenchmark((std::string("HolidaysMonth/") + code).c_str(), Month, code)
        ->Unit(benchmark::kMicrosecond);
  }
}

const int registered = (Register(), 0);

}  // namespace
