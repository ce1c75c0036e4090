// SPDX-License-Identifier: MIT
// The one entry of the events module (monthpage-events.so), which holds the
// iCalendar reader and brings in libical: the programs load it only when they
// are asked to read events, so a run without events never loads libical and
// the libraries it needs (ICU, GLib, Berkeley DB).
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "event_types.h"

struct EventsQuery {
  const std::vector<EventSource>* sources;  // outlive the index
  const std::string* zone;
  std::optional<DaySpan> pages;  // known before the reading: the renderer's
  std::string (*windowsZone)(const std::string& name);
  const std::atomic<bool>* stop;
};

struct IndexAnswer {
  std::unique_ptr<EventsIndex> index;
  std::string error;  // empty when the reading worked; else the EventsError's text
};

struct DaysAnswer {
  EventsByDay days;
  std::string error;
};

// The module's table (see module_loader.h). The module and the programs are
// built together from one tree with one compiler, so C++ types cross the
// boundary; the entry alone is C, so that dlsym finds it by a plain name.
// Errors cross as text: an exception thrown in the module is caught there.
struct EventsModule {
  static constexpr char kName[] = "events";
  static constexpr char kEntry[] = "monthpage_events_module";

  // The query's sources read and indexed (IndexEventSources), or answer->error.
  void (*index)(const EventsQuery* query, IndexAnswer* answer);
  // The events an index has on the days from first to last, or answer->error.
  void (*days)(EventsIndex* index, CivilDay first, CivilDay last, const std::atomic<bool>* stop,
               DaysAnswer* answer);
};

extern "C" const EventsModule* monthpage_events_module();
