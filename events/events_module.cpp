// SPDX-License-Identifier: MIT
// The events module's entry: the libical reader behind one table.
#include "events_module.h"

#include <exception>

#include "ical_reader.h"

namespace {

void Index(const EventsQuery* query, IndexAnswer* answer) {
  try {
    ReadOptions options;
    options.pages = query->pages;
    options.windowsZone = query->windowsZone;
    options.stop = query->stop;
    answer->index = IndexEventSources(*query->sources, *query->zone, options);
  } catch (const std::exception& error) {
    answer->error = error.what();
  }
}

void Days(EventsIndex* index, CivilDay first, CivilDay last, const std::atomic<bool>* stop,
          DaysAnswer* answer) {
  try {
    answer->days = index->Days(first, last, stop);
  } catch (const std::exception& error) {
    answer->error = error.what();
  }
}

const EventsModule kModule = {Index, Days};

}  // namespace

const EventsModule* monthpage_events_module() { return &kModule; }
