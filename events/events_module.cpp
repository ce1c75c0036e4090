// The events module's entry: the libical reader behind one C symbol.
#include "events_module.h"

#include <exception>

#include "ical_reader.h"

extern "C" __attribute__((visibility("default"))) void monthpage_read_events(
    const EventsQuery* query, EventsAnswer* answer) {
  try {
    answer->days = ReadEventSources(*query->sources, *query->zone, query->first, query->last);
  } catch (const std::exception& error) {
    answer->error = error.what();
  }
}
