// SPDX-License-Identifier: MIT
// Reading events: the 2,000-event calendar bench/make_calendar.py writes
// (half of them recurring), expanded on one month's days and on a year's;
// the window's way, an index read once and then asked for a month, for it
// and for the 1,321-birthday calendar bench/make_birthdays.py writes; and a
// page drawn with every day full of events.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "event_types.h"
#include "ical_reader.h"
#include "image_canvas.h"
#include "month_page.h"

namespace {

std::vector<EventSource> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::vector<EventSource>{{path, text.str()}};
}

const std::vector<EventSource>& Calendar() {
  static const std::vector<EventSource> sources = ReadFile(MONTHPAGE_BENCH_CALENDAR);
  return sources;
}

const std::vector<EventSource>& Birthdays() {
  static const std::vector<EventSource> sources = ReadFile(MONTHPAGE_BENCH_BIRTHDAYS);
  return sources;
}

const std::vector<EventSource>& Named(const std::string& name) {
  return name == "Birthdays" ? Birthdays() : Calendar();
}

// Reading and indexing a calendar, as the window does once.
void IndexEvents(benchmark::State& state, const std::string& name) {
  const std::vector<EventSource>& sources = Named(name);
  for (auto _ : state) {
    const std::unique_ptr<EventsIndex> index = IndexEventSources(sources, "Europe/Berlin");
    benchmark::DoNotOptimize(index.get());
  }
}

// One month asked of the index, as the window does for each page: March
// 2027, and February 2008, the month bench/key_to_page.sh shows.
void MonthOfIndex(benchmark::State& state, const std::string& name, CivilDay first,
                  CivilDay last) {
  const std::unique_ptr<EventsIndex> index = IndexEventSources(Named(name), "Europe/Berlin");
  int64_t placed = 0;
  for (auto _ : state) {
    const EventsByDay days = index->Days(first, last);
    placed = 0;
    for (const auto& [day, events] : days) placed += events.count;
    benchmark::DoNotOptimize(placed);
  }
  state.counters["event_days"] = static_cast<double>(placed);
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

// The page the window draws for February 2008 with the birthday calendar
// (80 lines, names that differ from cell to cell), against the same page
// without them: what a page shown again from the window's kept months costs.
void DrawBirthdaysPage(benchmark::State& state, bool events) {
  const std::unique_ptr<EventsIndex> index = IndexEventSources(Birthdays(), "Europe/Berlin");
  MonthPage page{2008, 2};
  if (events) page.days = MonthEventLines(index->Days({2008, 2, 1}, {2008, 2, 29}), 2008, 2);
  ImageCanvas canvas(kPageWidth, kPageHeight);
  for (auto _ : state) {
    DrawMonth(page, canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

}  // namespace

BENCHMARK_CAPTURE(DrawBirthdaysPage, Without, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawBirthdaysPage, With, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadEvents, Month, CivilDay{2027, 3, 1}, CivilDay{2027, 3, 31})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadEvents, Year, CivilDay{2027, 1, 1}, CivilDay{2027, 12, 31})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndexEvents, Calendar, std::string("Calendar"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndexEvents, Birthdays, std::string("Birthdays"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MonthOfIndex, CalendarMarch2027, std::string("Calendar"), CivilDay{2027, 3, 1},
                  CivilDay{2027, 3, 31})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MonthOfIndex, BirthdaysFebruary2008, std::string("Birthdays"),
                  CivilDay{2008, 2, 1}, CivilDay{2008, 2, 29})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrawPageWithEvents)->Unit(benchmark::kMicrosecond);
