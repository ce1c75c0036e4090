// SPDX-License-Identifier: MIT
// Reads iCalendar (RFC 5545) text with libical: each VEVENT's instances on
// the days of the pages asked for, in the display zone.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "event_types.h"

// The work one event may cost, whatever its rule says. libical finds a
// rule's next instance by looking at every interval of its frequency in turn
// (every day of a daily rule, every second of one by the second); each
// interval it looks at is a step, whether it matches or not. A rule is
// looked at only up to the pages' end, at most kMaxRuleSteps steps (after
// skipping straight to the first page when it has no COUNT), and one event
// is placed on at most kMaxEventDays days; instances past either bound are
// not drawn. A FREQ=SECONDLY rule without an end therefore fills about two
// days and a third, then stops. All the rules of one reading together take
// at most kMaxReadSteps steps (libical takes 2 to 5 microseconds a step, so
// about 7 seconds; reading the text of the largest file takes about 3 more),
// so that a file of many such rules cannot run for hours either; a busy
// year's calendar takes a few tens of thousands. Starting a rule counts as
// two steps; a rule libical refuses after a search for its first instance
// (a monthly or yearly rule that never matches: libical looks up to the
// year 20000) counts as the steps that search took.
inline constexpr long kMaxRuleSteps = 200000;
inline constexpr long kMaxEventDays = 400000;
inline constexpr long kMaxReadSteps = 1500000;

// Steps stand for libical's time only roughly (a step of a yearly rule
// takes ten times one of a daily rule), so a reading also stops after
// kMaxReadSeconds of the processor's time, with an EventsError: within the
// bounds above that is only reached by a file made to reach it.
inline constexpr double kMaxReadSeconds = 10;

// What one event, or one VTIMEZONE, may hold of the lines the reader uses
// (dates, rules, the summary; each date of an RDATE or EXDATE list counts
// as a line): libical's copy of a line takes up to 3 KB, whatever its
// length. More is refused.
inline constexpr long kMaxEventLines = 5000;
inline constexpr long kMaxEventBytes = 1 << 20;
inline constexpr int kMaxParameters = 16;

// The VTIMEZONEs the events of one reading use: at most kMaxZoneLines lines
// together, and at most kMaxZoneChanges changes of the clocks from their
// starts to the pages (libical lists them all). A rule libical finds no
// change for costs kZoneSearchChanges: its search went up to the year
// 20000. Zones change their clocks by yearly rules; others are refused.
inline constexpr long kMaxZoneLines = 10000;
inline constexpr long kMaxZoneChanges = 100000;
inline constexpr long kZoneSearchChanges = 20000;

// A summary is kept to this many bytes, more than a day's cell shows at any
// scale; each day keeps up to DayEvents::kKept of them, so a run over many
// pages holds about a kilobyte for each day with events.
inline constexpr std::size_t kMaxSummaryBytes = 64;

struct ReadLimits {
  long ruleSteps = kMaxRuleSteps;
  long eventDays = kMaxEventDays;
  long readSteps = kMaxReadSteps;
  double seconds = kMaxReadSeconds;
};

// How a reading goes besides its bounds.
struct ReadOptions {
  ReadLimits limits = {};
  // The pages, when they are known before the reading (the renderer's): each
  // event is then worked out for all of them at once, as it is read, and the
  // index answers for their days alone. Without them (the window's), the
  // index keeps where each event is and what days it can reach, and works
  // out only the events that can reach the days asked for.
  std::optional<DaySpan> pages = std::nullopt;
  // The zone database's name for a Windows zone name ("W. Europe Standard
  // Time" is "Europe/Berlin"), or "": a TZID that names neither a VTIMEZONE
  // of its file nor a zone of the database is looked up here. Null: such
  // a TZID is an unknown zone.
  std::string (*windowsZone)(const std::string& name) = nullptr;
  // Set from another thread, it ends the reading with an EventsError; it is
  // not looked at once the index is made.
  const std::atomic<bool>* stop = nullptr;
};

// Every VEVENT of every source, times shown in zone (a name of the zone
// database, or "UTC"). An event with a line that cannot be read (not
// NAME:VALUE, a start or rule libical cannot read, a day that does not
// exist) is left out and listed in the index's Skipped(). Throws
// EventsError naming the source and the line for text that is not
// iCalendar, is cut off or badly nested, holds more than the bounds above,
// and for a zone the database does not have. The sources must outlive the
// index: it reads their text again for the events it works out later.
std::unique_ptr<EventsIndex> IndexEventSources(const std::vector<EventSource>& sources,
                                               const std::string& zone,
                                               const ReadOptions& options = {});

// The events of every source with an instance on a day from first to last
// (both included), as IndexEventSources with those days as the pages; the
// events it skipped are not told.
EventsByDay ReadEventSources(const std::vector<EventSource>& sources, const std::string& zone,
                             CivilDay first, CivilDay last, ReadLimits limits = {});
