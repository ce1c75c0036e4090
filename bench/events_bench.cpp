// SPDX-License-Identifier: MIT
// Reading events: the 2,000-event calendar bench/make_calendar.py writes
// (half of them recurring), expanded on one month's days and on a year's,
// and a page drawn with every day full of events.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "event_types.h"
#include "ical_reader.h"
#include "image_canvas.h"
#include "month_page.h"

namespace {

const std::vector<EventSource>& Calendar() {
  static const std::vector<EventSource> sources = [] {
    std::ifstream in(MONTHPAGE_BENCH_CALENDAR, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::vector<EventSource>{{"calendar.ics", text.str()}};
  }();
  return sources;
}

void ReadEvents(benchmark::State& state, CivilDay first, CivilDay last) {
  const std::vector<EventSource>& sources = Calendar();
  int64_t placed = 0;
  for (auto _ : state) {
    const EventsByDay days = ReadEventSources(sources, "Europe/Berlin", first, last);
    placed = 0;
    for (const auto& [day, events] : days) placed += events.count;
    benchmark::DoNotOptimize(placed);
  }
  state.counters["event_days"] = static_cast<double>(placed);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sources[0].text.size()));
}

// Every day with five events: four lines drawn, the first three cut with "…".
void DrawPageWithEvents(benchmark::State& state) {
  ImageCanvas canvas(kPageWidth, kPageHeight);
  const std::string line = "09:30 An event with a summary too long for its cell";
  const MonthPage page{2027, 3, {},
                       std::vector<DayEventLines>(31, DayEventLines{{line, line, line, line, line}, 5})};
  for (auto _ : state) {
    DrawMonth(page, canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

}  // namespace

BENCHMARK_CAPTURE(ReadEvents, Month, CivilDay{2027, 3, 1}, CivilDay{2027, 3, 31})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadEvents, Year, CivilDay{2027, 1, 1}, CivilDay{2027, 12, 31})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrawPageWithEvents)->Unit(benchmark::kMicrosecond);
