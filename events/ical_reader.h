// SPDX-License-Identifier: MIT
// Reads iCalendar (RFC 5545) text with libical: each VEVENT's instances on
// the days from first to last, in the display zone.
#pragma once

#include <string>
#include <vector>

#include "event_types.h"

// The work one event may cost, whatever its rule says. A rule is stepped at
// most kMaxRuleSteps times (after skipping straight to the first page when it
// has no COUNT), and one event is placed on at most kMaxEventDays days;
// instances past either bound are not drawn. A FREQ=SECONDLY rule without an
// end therefore fills about two days and a third, then stops. All the rules
// of one reading together take at most kMaxReadSteps steps (libical takes
// about 4.5 microseconds a step, so about 10 seconds), so that a file of many
// such rules cannot run for hours either; a busy year's calendar takes a few
// tens of thousands.
inline constexpr long kMaxRuleSteps = 200000;
inline constexpr long kMaxEventDays = 400000;
inline constexpr long kMaxReadSteps = 2000000;

struct ReadLimits {
  long ruleSteps = kMaxRuleSteps;
  long eventDays = kMaxEventDays;
  long readSteps = kMaxReadSteps;
};

// Every VEVENT of every source with an instance on a day from first to last
// (both included), times shown in zone (an IANA name, or "UTC"). Throws
// EventsError naming the source and the line for text that is not
// iCalendar, is malformed, or names a zone libical does not know.
EventsByDay ReadEventSources(const std::vector<EventSource>& sources, const std::string& zone,
                             CivilDay first, CivilDay last, ReadLimits limits = {});
