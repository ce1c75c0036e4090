// SPDX-License-Identifier: MIT
// Reading events through the events module (see module_loader.h).
#include "day_lines.h"

#include "event_files.h"
#include "events_module.h"
#include "module_loader.h"

EventsByDay ReadEvents(const std::vector<std::string>& files, const std::string& zone,
                       CivilDay first, CivilDay last) {
  return EventsOf(ReadEventFiles(files), zone, first, last);
}

EventsByDay EventsOf(const std::vector<EventSource>& sources, const std::string& zone,
                     CivilDay first, CivilDay last) {
  if (const std::string problem = ZoneProblem(zone); !problem.empty()) throw EventsError(problem);
  const EventsModule* module = nullptr;
  try {
    module = &LoadModule<EventsModule>();
  } catch (const ModuleError& error) {
    throw EventsError(error.what());
  }
  EventsAnswer answer;
  const EventsQuery query{&sources, &zone, first, last};
  module->read(&query, &answer);
  if (!answer.error.empty()) throw EventsError(answer.error);
  return std::move(answer.days);
}
