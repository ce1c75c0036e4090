// SPDX-License-Identifier: MIT
// The holidays of a region: a whole year (HolidaysYear/<region>) and one
// month, what a month page asks for (HolidaysMonth/<region>). DE-BY is a
// state with no substitutes, JP has substitutes and days between holidays,
// DE is the union of sixteen states, AU of eight with days added after
// weekends, GR has its Easter days by the Julian computus.
// PageWithHolidays/<region> draws May 2027's page as a run with --holidays
// does, the month's holidays worked out and joined by DayLines each time,
// against PageWithHolidays/none, the same page without them;
// PageWithHolidayLines/<region> draws it with lines worked out before, to
// tell the drawing of the lines from the working out.
#include <benchmark/benchmark.h>

#include <string>

#include "day_lines.h"
#include "holidays.h"
#include "image_canvas.h"
#include "month_page.h"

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

void PageWithHolidays(benchmark::State& state, const char* code) {
  HolidayChoice choice;
  if (code != nullptr) choice = {{FindHolidayRegion(code)}, "en"};
  DayLines lines(choice);
  ImageCanvas canvas(kPageWidth, kPageHeight);
  for (auto _ : state) {
    DrawMonth({2027, 5, {}, lines.Month(2027, 5)}, canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

void PageWithHolidayLines(benchmark::State& state, const char* code) {
  DayLines lines(HolidayChoice{{FindHolidayRegion(code)}, "en"});
  const std::vector<DayEventLines> days = lines.Month(2027, 5);
  ImageCanvas canvas(kPageWidth, kPageHeight);
  for (auto _ : state) {
    DrawMonth({2027, 5, {}, days}, canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

void Register() {
  benchmark::RegisterBenchmark("PageWithHolidays/none", PageWithHolidays, nullptr)
      ->Unit(benchmark::kMicrosecond);
  for (const char* code : {"DE-BY", "US", "DE"}) {
    benchmark::RegisterBenchmark((std::string("PageWithHolidays/") + code).c_str(),
                                 PageWithHolidays, code)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("PageWithHolidayLines/") + code).c_str(),
                                 PageWithHolidayLines, code)
        ->Unit(benchmark::kMicrosecond);
  }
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
