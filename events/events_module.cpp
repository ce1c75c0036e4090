// SPDX-License-Identifier: MIT
// The events module's entry: the libical reader behind one table.
#include "events_module.h"

#include <exception>

#include "ical_reader.h"

namespace {

void Read(const EventsQuery* query, EventsAnswer* answer) {
  try {
    answer->days = ReadEventSources(*query->sources, *query->zone, query->first, query->last);
  } catch (const std::exception& error) {
    answer->error = error.what();
  }
}

const EventsModule kModule = {Read};

}  // namespace

const EventsModule* monthpage_events_module() { return &kModule; }
