// SPDX-License-Identifier: MIT
// Any bytes as an iCalendar file: the reader either returns the events of a
// month or throws EventsError; it never crashes, hangs or reads out of
// bounds, and every line it returns for the page is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "event_types.h"
#include "ical_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const EventsByDay days =
        ReadEventSources({{"fuzz.ics", text}}, "Europe/Berlin", {2027, 3, 1}, {2027, 3, 31},
                         // Smaller bounds than a real reading's: one input stays well under
                         // the fuzzer's time limit, and the bounds themselves are exercised.
                         ReadLimits{20000, 40000, 100000});
    for (const auto& [day, events] : days) {
      if (day < DayNumber({2027, 3, 1}) || day > DayNumber({2027, 3, 31})) std::abort();
      if (events.count < static_cast<int64_t>(events.first.size())) std::abort();
      if (events.first.size() > DayEvents::kKept) std::abort();
      for (const DayEvent& event : events.first) {
        if (ValidUtf8(event.Line()) != event.Line()) std::abort();
      }
    }
  } catch (const EventsError&) {
  }
  return 0;
}
