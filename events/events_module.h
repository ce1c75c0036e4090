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

// The module and the programs are built together from one tree with one
// compiler, so C++ types cross the boundary; the symbol alone is C, so that
// dlsym finds it by a plain name.
extern "C" {
using ReadEventsEntry = void (*)(const EventsQuery*, EventsAnswer*);
}
inline constexpr char kReadEventsSymbol[] = "monthpage_read_events";
inline constexpr char kEventsModuleFile[] = "monthpage-events.so";
