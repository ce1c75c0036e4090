// SPDX-License-Identifier: MIT
// Any bytes as an iCalendar file, read as the renderer reads (its pages
// known first) and as the window does (indexed, then a month asked for):
// the reader either returns the events of a month or throws EventsError; it
// never crashes, hangs or reads out of bounds, every line it returns for
// the page is valid UTF-8, and every event it skips is told in one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "event_types.h"
#include "ical_reader.h"

namespace {

void Check(const EventsByDay& days) {
  for (const auto& [day, events] : days) {
    if (day < DayNumber({2027, 3, 1}) || day > DayNumber({2027, 3, 31})) std::abort();
    if (events.count < static_cast<int64_t>(events.first.size())) std::abort();
    if (events.first.size() > DayEvents::kKept) std::abort();
    for (const DayEvent& event : events.first) {
      if (ValidUtf8(event.Line()) != event.Line()) std::abort();
    }
  }
}

void CheckSkipped(const SkippedEvents& skipped) {
  const std::size_t lines = skipped.Lines().size();
  if (lines > SkippedEvents::kTold + 1 || (skipped.Count() > 0) != (lines > 0)) std::abort();
  for (const std::string& line : skipped.Lines()) {
    if (line.find('\n') != std::string::npos || ValidUtf8(line) != line) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::vector<EventSource> sources{
      {"fuzz.ics", std::string(reinterpret_cast<const char*>(data), size)}};
  // Smaller bounds than a real reading's: one input stays well under the
  // fuzzer's time limit, and the bounds themselves are exercised.
  ReadOptions options;
  options.limits = ReadLimits{20000, 40000, 100000};
  for (const bool pagesFirst : {true, false}) {
    if (pagesFirst) options.pages = DaySpan{{2027, 3, 1}, {2027, 3, 31}};
    try {
      const std::unique_ptr<EventsIndex> index =
          IndexEventSources(sources, "Europe/Berlin", options);
      CheckSkipped(index->Skipped());
      Check(index->Days({2027, 3, 1}, {2027, 3, 31}));
    } catch (const EventsError&) {
    }
    options.pages.reset();
  }
  return 0;
}
