// SPDX-License-Identifier: MIT
// The one entry of the events module (monthpage-events.so), which holds the
// iCalendar reader and brings in libical: the programs load it only when they
// are asked to read events, so a run without events never loads libical and
// the libraries it needs (ICU, GLib, Berkeley DB).
#pragma once

#include <string>
#include <vector>

#include "event_types.h"

struct EventsQuery {
  const std::vector<EventSource>* sources;
  const std::string* zone;
  CivilDay first;
  CivilDay last;
};

struct EventsAnswer {
  EventsByDay days;
  std::string error;  // empty when the reading worked; else the EventsError's text
};

// The module's table (see module_loader.h). The module and the programs are
// built together from one tree with one compiler, so C++ types cross the
// boundary; the entry alone is C, so that dlsym finds it by a plain name.
struct EventsModule {
  static constexpr char kName[] = "events";
  static constexpr char kEntry[] = "monthpage_events_module";

  // The events of query's sources on its days, or answer->error.
  void (*read)(const EventsQuery* query, EventsAnswer* answer);
};

extern "C" const EventsModule* monthpage_events_module();
