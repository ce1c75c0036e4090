// SPDX-License-Identifier: MIT
// Events for the pages, read through the events module loaded on demand.
#pragma once

#include <string>
#include <vector>

#include "event_types.h"

// Reads the files ("-" is standard input) and returns their events on the
// days from first to last, times shown in zone. Loads the events module the
// first time; throws EventsError for a file that cannot be read or is not
// iCalendar, for a zone it cannot show times in (ZoneProblem), and for a
// module that cannot be loaded.
EventsByDay ReadEvents(const std::vector<std::string>& files, const std::string& zone,
                       CivilDay first, CivilDay last);

// The same for files already read (ReadEventFiles): the window reads its
// files once and picks out each month it shows.
EventsByDay EventsOf(const std::vector<EventSource>& sources, const std::string& zone,
                     CivilDay first, CivilDay last);
