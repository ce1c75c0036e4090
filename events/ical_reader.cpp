// SPDX-License-Identifier: MIT
// iCalendar text to events per day, with libical doing the parsing, the
// recurrence rules and the time zones.
#include "ical_reader.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// The widest distance between a zone's wall clock and UTC is 26 hours
// (Pacific/Kiritimati is UTC+14, Etc/GMT+12 is UTC-12): a margin of two days
// around the pages keeps every instance that can reach them.
constexpr int64_t kMarginDays = 2;

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// What the line check found: the line of every BEGIN:VEVENT in order, and
// where each event ends, so that a fault libical reports inside an event can
// be given a line.
struct EventLines {
  int begin = 0;
  int end = 0;
};

struct Lines {
  std::vector<std::string_view> text;  // physical lines, without their CR LF
  std::vector<EventLines> events;
};

// libical reads almost anything and drops what it cannot use, so the shape
// of the file is checked first, line by line: it must begin with
// BEGIN:VCALENDAR, every content line must be NAME:VALUE, and BEGIN and END
// must pair up. That gives the user a line number for the common faults.
Lines CheckLines(const std::string& name, const std::string& text) {
  Lines lines;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.text.push_back(line);
    at = end + 1;
  }

  struct Open {
    std::string name;
    int line;
  };
  std::vector<Open> open;
  bool started = false;
  bool ended = false;
  // A content line may be folded: the lines after it that begin with a
  // blank carry on its text, so it is checked when the next one begins.
  std::string pending;
  int pendingLine = 0;
  const auto checkPending = [&] {
    if (pendingLine == 0) return;
    if (pending.find(':') == std::string::npos) {
      throw EventsError(name, pendingLine,
                        "not a NAME:VALUE line: '" + ValidUtf8(pending.substr(0, 40)) + "'");
    }
    pendingLine = 0;
  };
  for (std::size_t i = 0; i < lines.text.size(); ++i) {
    std::string_view line = lines.text[i];
    const int number = static_cast<int>(i) + 1;
    if (i == 0 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (line.find('\0') != std::string_view::npos) {
      throw EventsError(name, number, "a NUL byte, which iCalendar text cannot hold");
    }
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (line.front() == ' ' || line.front() == '\t') {
      if (!started) break;  // reported below as not iCalendar
      if (pendingLine != 0 && pending.size() < 200) pending.append(line.substr(1));
      continue;
    }
    checkPending();
    // Only BEGIN and END lines matter here; the others are not copied.
    const bool marks = line.size() >= 4 && (std::toupper(static_cast<unsigned char>(line[0])) == 'B' ||
                                            std::toupper(static_cast<unsigned char>(line[0])) == 'E');
    const std::string upper = marks ? Upper(line) : std::string();
    if (!started) {
      if (upper != "BEGIN:VCALENDAR") break;
      started = true;
    }
    if (ended && upper != "BEGIN:VCALENDAR") continue;  // text after the calendar
    ended = false;
    pending.assign(line.substr(0, 200));
    pendingLine = number;
    if (upper.rfind("BEGIN:", 0) == 0) {
      open.push_back({upper.substr(6), number});
      if (open.back().name == "VEVENT") lines.events.push_back({number, 0});
    } else if (upper.rfind("END:", 0) == 0) {
      const std::string closing = upper.substr(4);
      if (open.empty() || open.back().name != closing) {
        throw EventsError(name, number,
                          "END:" + closing +
                              (open.empty() ? " with nothing to end"
                                            : " where END:" + open.back().name + " (for line " +
                                                  std::to_string(open.back().line) +
                                                  ") was due"));
      }
      if (closing == "VEVENT") {
        for (auto it = lines.events.rbegin(); it != lines.events.rend(); ++it) {
          if (it->begin == open.back().line) it->end = number;
        }
      }
      open.pop_back();
      ended = open.empty();
    }
  }
  if (started) checkPending();
  if (!started) {
    throw EventsError(name, 1, "not an iCalendar file (it does not begin with BEGIN:VCALENDAR)");
  }
  if (!open.empty()) {
    throw EventsError(name, open.back().line, "BEGIN:" + open.back().name + " is never ended");
  }
  return lines;
}

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
struct IteratorFree {
  void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// Whether two instants, or two days, are the same: the key of an instance
// that an EXDATE or a RECURRENCE-ID names.
struct InstanceKey {
  bool date = false;
  int64_t value = 0;  // a day number, or seconds since 1970 in UTC
  auto operator<=>(const InstanceKey&) const = default;
};

class Reader {
 public:
  Reader(const std::string& zone, CivilDay first, CivilDay last, ReadLimits limits)
      : limits_(limits), firstDay_(DayNumber(first)), lastDay_(DayNumber(last)) {
    if (Upper(zone) == "UTC") {
      display_ = icaltimezone_get_utc_timezone();
    } else {
      display_ = icaltimezone_get_builtin_timezone(zone.c_str());
    }
    if (!display_) throw EventsError("unknown time zone '" + zone + "'");
  }

  void Read(const EventSource& source) {
    name_ = source.name;
    lines_ = CheckLines(source.name, source.text);
    // The parser reports nothing itself: its faults come back as
    // X-LIC-ERROR properties, read below. Its own error state is cleared
    // so one file's fault does not linger into the next.
    icalerror_clear_errno();
    std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(source.text.c_str()));
    if (!root) throw EventsError(name_, 1, "libical could not read it as iCalendar");
    eventIndex_ = 0;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
      ReadCalendar(root.get());
    } else {
      for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
           c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
        ReadCalendar(c);
      }
    }
  }

  EventsByDay Take() { return std::move(days_); }

 private:
  struct Event {
    icalcomponent* component;
    int line;
    icaltimetype start;
    bool allDay;
    int64_t seconds;  // timed: its length
    int64_t days;     // all-day: how many days it covers, at least 1
    std::string summary;
  };

  void ReadCalendar(icalcomponent* calendar) {
    calendar_ = calendar;
    std::vector<Event> masters;
    // Overrides of single instances, by UID, with the instance each replaces.
    std::unordered_map<std::string, std::set<InstanceKey>> overridden;
    std::vector<Event> singles;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      const std::size_t index = eventIndex_++;
      const EventLines where = index < lines_.events.size() ? lines_.events[index] : EventLines{};
      CheckEvent(c, where);
      Event event = EventOf(c, where.begin);
      icalproperty* recurrenceId = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY);
      if (recurrenceId) {
        const char* uid = icalcomponent_get_uid(c);
        overridden[uid ? uid : ""].insert(
            Key(Zoned(icalproperty_get_recurrenceid(recurrenceId), recurrenceId)));
        if (!Cancelled(c)) singles.push_back(std::move(event));
      } else if (!Cancelled(c)) {
        masters.push_back(std::move(event));
      }
    }
    for (const Event& event : singles) {
      eventDays_ = 0;
      Place(event, event.start);
    }
    static const std::set<InstanceKey> kNone;
    for (const Event& event : masters) {
      const char* uid = icalcomponent_get_uid(event.component);
      const auto found = overridden.find(uid ? uid : "");
      Expand(event, found == overridden.end() ? kNone : found->second);
    }
  }

  static bool Cancelled(icalcomponent* c) {
    return icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY) &&
           icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED;
  }

  // The line of the first property called name inside the event, else the
  // event's BEGIN line.
  int LineOf(const EventLines& where, const std::string& property) const {
    for (int n = where.begin; n > 0 && n < where.end; ++n) {
      const std::string upper = Upper(lines_.text[static_cast<std::size_t>(n - 1)]);
      if (upper.rfind(property, 0) == 0 && upper.size() > property.size() &&
          (upper[property.size()] == ':' || upper[property.size()] == ';')) {
        return n;
      }
    }
    return where.begin;
  }

  // The faults that leave an event without a place on the calendar: a start,
  // end, length, rule or date list libical could not read, or no start at
  // all. Faults elsewhere (an attendee, an alarm) do not stop the reading.
  void CheckEvent(icalcomponent* c, const EventLines& where) {
    static const char* const kTimeProperties[] = {"DTSTART", "DTEND",  "DURATION",     "RRULE",
                                                  "RDATE",   "EXDATE", "RECURRENCE-ID"};
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
      const char* text = icalproperty_get_xlicerror(p);
      const std::string message = text ? text : "";
      for (const char* property : kTimeProperties) {
        if (message.find(std::string(" ") + property + " property") == std::string::npos) continue;
        // libical's message, "Can't parse as DATE-TIME value in DTSTART
        // property. Removing entire property: garbage", without its last part.
        std::string reason = message.substr(0, message.find(". Removing"));
        const std::size_t value = message.find("property: ");
        if (value != std::string::npos) reason += ": '" + message.substr(value + 10) + "'";
        throw EventsError(name_, LineOf(where, property), ValidUtf8(reason));
      }
    }
    icalproperty* dtstart = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
    if (!dtstart) throw EventsError(name_, where.begin, "an event without DTSTART");
    // libical takes "20271301" or "T250000" as they stand.
    const std::pair<icalproperty_kind, const char*> kTimes[] = {
        {ICAL_DTSTART_PROPERTY, "DTSTART"},
        {ICAL_DTEND_PROPERTY, "DTEND"},
        {ICAL_RECURRENCEID_PROPERTY, "RECURRENCE-ID"}};
    for (const auto& [kind, property] : kTimes) {
      icalproperty* p = icalcomponent_get_first_property(c, kind);
      if (!p) continue;
      const icalvalue* value = icalproperty_get_value(p);
      const icaltimetype t = value ? icalvalue_get_datetime(value) : icaltime_null_time();
      if (!RealTime(t)) {
        const char* text = icalproperty_get_value_as_string(p);
        throw EventsError(name_, LineOf(where, property),
                          std::string(property) + " names no real day or time: '" +
                              ValidUtf8(text ? text : "") + "'");
      }
    }
  }

  static bool RealTime(const icaltimetype& t) {
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > icaltime_days_in_month(t.month, t.year)) {
      return false;
    }
    return t.is_date || (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
                         t.second >= 0 && t.second <= 60);
  }

  // The zone of a DATE-TIME given with TZID: the calendar's own VTIMEZONE of
  // that name, else the zone libical knows by that name (files often name
  // "America/New_York" without defining it). A name neither knows leaves the
  // time floating, as if no zone had been given.
  icaltimetype Zoned(icaltimetype t, icalproperty* p) {
    if (t.is_date || icaltime_is_utc(t)) return t;
    icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    const char* id = tzid ? icalparameter_get_tzid(tzid) : nullptr;
    if (!id || !*id) return icaltime_set_timezone(&t, nullptr);
    icaltimezone* zone = icalcomponent_get_timezone(calendar_, id);
    if (!zone) zone = icaltimezone_get_builtin_timezone(id);
    if (!zone) zone = icaltimezone_get_builtin_timezone_from_tzid(id);
    return icaltime_set_timezone(&t, zone);
  }

  // Seconds since 1970 in UTC; a floating time is taken in the display zone.
  int64_t Instant(const icaltimetype& t) const {
    if (icaltime_is_utc(t)) return icaltime_as_timet(t);
    return icaltime_as_timet_with_zone(t, t.zone ? t.zone : display_);
  }

  InstanceKey Key(const icaltimetype& t) const {
    if (t.is_date) return {true, DayNumber({t.year, t.month, t.day})};
    return {false, Instant(t)};
  }

  Event EventOf(icalcomponent* c, int line) {
    Event event{c, line, {}, false, 0, 1, {}};
    icalproperty* dtstart = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
    event.start = Zoned(icalproperty_get_dtstart(dtstart), dtstart);
    event.allDay = event.start.is_date;
    const char* summary = icalcomponent_get_summary(c);
    event.summary = ValidUtf8(summary ? summary : "");
    // One line per event: a summary's own line breaks become spaces.
    std::replace_if(event.summary.begin(), event.summary.end(),
                    [](char ch) { return ch == '\n' || ch == '\r' || ch == '\t'; }, ' ');

    if (icalproperty* dtend = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY)) {
      const icaltimetype end = Zoned(icalproperty_get_dtend(dtend), dtend);
      if (event.allDay) {
        event.days = DayNumber({end.year, end.month, end.day}) -
                     DayNumber({event.start.year, event.start.month, event.start.day});
      } else {
        event.seconds = Instant(end) - Instant(event.start);
      }
    } else if (icalproperty* duration = icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY)) {
      const icaldurationtype d = icalproperty_get_duration(duration);
      const int64_t seconds = d.is_neg ? 0 : int64_t{d.weeks} * 7 * kSecondsPerDay +
                                                 int64_t{d.days} * kSecondsPerDay +
                                                 int64_t{d.hours} * 3600 + d.minutes * 60 + d.seconds;
      event.seconds = seconds;
      event.days = (seconds + kSecondsPerDay - 1) / kSecondsPerDay;
    }
    event.seconds = std::max<int64_t>(event.seconds, 0);
    event.days = std::max<int64_t>(event.days, 1);  // an all-day DTEND is exclusive, at least a day
    return event;
  }

  // Puts one instance, starting at start, on the days it covers.
  void Place(const Event& event, const icaltimetype& start) {
    if (event.allDay) {
      const int64_t day = DayNumber({start.year, start.month, start.day});
      for (int64_t d = std::max(day, firstDay_); d < day + event.days && d <= lastDay_; ++d) {
        if (++eventDays_ > limits_.eventDays) return;
        days_[d].Add(true, 0, event.summary);
      }
      return;
    }
    // Shown in the display zone; a floating time keeps its wall clock.
    const bool zoned = start.zone || icaltime_is_utc(start);
    const icaltimetype shown = zoned ? icaltime_convert_to_zone(start, display_) : start;
    const int seconds = static_cast<int>(std::min<int64_t>(event.seconds, 1 << 30));
    icaltimetype ends = shown;
    // Most events end on the day they start, well clear of midnight even if
    // the clocks change that day (by at most an hour; two for a few zones
    // long ago): their end's day needs no conversion.
    const int startSecond = shown.hour * 3600 + shown.minute * 60 + shown.second;
    if (startSecond + seconds + 2 * 3600 < kSecondsPerDay) {
      // The end is on the start's day, and not at its closing midnight.
    } else if (zoned) {
      icaltimetype utc = icaltime_convert_to_zone(start, icaltimezone_get_utc_timezone());
      icaltime_adjust(&utc, 0, 0, 0, seconds);
      ends = icaltime_convert_to_zone(utc, display_);
    } else {
      icaltime_adjust(&ends, 0, 0, 0, seconds);
    }
    const int64_t day = DayNumber({shown.year, shown.month, shown.day});
    int64_t lastDay = DayNumber({ends.year, ends.month, ends.day});
    // An event that ends at midnight does not reach into the day that starts then.
    if (event.seconds > 0 && ends.hour == 0 && ends.minute == 0 && ends.second == 0) --lastDay;
    lastDay = std::max(lastDay, day);
    for (int64_t d = std::max(day, firstDay_); d <= lastDay && d <= lastDay_; ++d) {
      if (++eventDays_ > limits_.eventDays) return;
      if (d == day) {
        days_[d].Add(false, shown.hour * 60 + shown.minute, event.summary);
      } else {
        days_[d].Add(true, 0, event.summary);
      }
    }
  }

  // Whether an instance starting at start, with the event's length, can
  // reach the pages at all; and whether it starts after them.
  int64_t StartDayOf(const icaltimetype& t) const { return DayNumber({t.year, t.month, t.day}); }

  bool PastTheEnd(const icaltimetype& t) const { return StartDayOf(t) > lastDay_ + kMarginDays; }

  // Every instance of a master event: DTSTART, the RRULE's, the RDATEs, less
  // the EXDATEs and the instances an override replaces.
  void Expand(const Event& event, const std::set<InstanceKey>& overridden) {
    icalcomponent* c = event.component;
    std::set<InstanceKey> excluded = overridden;
    std::set<int64_t> excludedDays;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY)) {
      const icaltimetype t = Zoned(icalproperty_get_exdate(p), p);
      if (t.is_date) excludedDays.insert(StartDayOf(t));
      excluded.insert(Key(t));
    }
    // DTSTART and the RDATEs, placed first; the rule's instances that repeat
    // one of them are not placed twice. Instances of a rule have DTSTART's
    // zone, so its wall clock tells them apart without converting time;
    // only an RDATE (which may be given in another zone) needs the instant.
    std::set<InstanceKey> placed;
    eventDays_ = 0;
    const auto excludedInstance = [&](const icaltimetype& t) {
      if (!excludedDays.empty() && excludedDays.count(StartDayOf(t))) return true;
      return !excluded.empty() && excluded.count(Key(t)) > 0;
    };
    const auto consider = [&](const icaltimetype& t) {
      if (excludedInstance(t) || !placed.insert(Key(t)).second) return;
      Place(event, t);
    };
    consider(event.start);
    bool rdates = false;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RDATE_PROPERTY)) {
      const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
      icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
      if (icaltime_is_null_time(t)) continue;
      consider(Zoned(t, p));
      rdates = true;
    }
    const auto considerFromRule = [&](const icaltimetype& t) {
      if (SameWallClock(t, event.start) || excludedInstance(t)) return;
      if (rdates && !placed.insert(Key(t)).second) return;
      Place(event, t);
    };
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RRULE_PROPERTY)) {
      ExpandRule(event, icalproperty_get_rrule(p), considerFromRule);
    }
  }

  static bool SameWallClock(const icaltimetype& a, const icaltimetype& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.is_date == b.is_date;
  }

  template <typename Consider>
  void ExpandRule(const Event& event, const icalrecurrencetype& rule, Consider& consider) {
    const int64_t startDay = StartDayOf(event.start);
    const int64_t reach = event.allDay ? event.days : event.seconds / kSecondsPerDay + 1;
    const int64_t skipTo = firstDay_ - reach - kMarginDays;
    const bool skip = rule.count == 0 && startDay < skipTo;
    const bool subDaily = rule.freq == ICAL_SECONDLY_RECURRENCE ||
                          rule.freq == ICAL_MINUTELY_RECURRENCE || rule.freq == ICAL_HOURLY_RECURRENCE;
    // For hours, minutes and seconds the rule starts afresh at a whole number
    // of intervals after DTSTART, just before the pages: its instances from
    // there on are the same. (That start itself is an instance only if the
    // rule's BY parts allow it, but it lies before the pages and is not drawn.)
    const icaltimetype from = skip && subDaily ? AlignedStart(rule, event) : event.start;
    std::unique_ptr<icalrecur_iterator, IteratorFree> it(icalrecur_iterator_new(rule, from));
    if (!it) return;  // a rule libical refuses draws no more than DTSTART
    // Daily and longer rules jump with libical's own call, which keeps the
    // phase of INTERVAL (every third day stays on the same days).
    if (skip && !subDaily) SkipTo(it.get(), event.start, skipTo);
    for (long step = 0; step < limits_.ruleSteps && readSteps_ < limits_.readSteps; ++step) {
      ++readSteps_;
      icaltimetype t = icalrecur_iterator_next(it.get());
      if (icaltime_is_null_time(t) || PastTheEnd(t)) return;
      t.zone = event.start.zone;
      consider(t);
    }
  }

  // Moves a daily or longer rule without COUNT on to the instances near the
  // first page, so that a daily rule from 1970 does not step through half a
  // century first.
  static void SkipTo(icalrecur_iterator* it, const icaltimetype& start, int64_t day) {
    icaltimetype to = start;
    const CivilDay civil = DayOf(day);
    to.year = civil.year;
    to.month = civil.month;
    to.day = civil.day;
    if (!to.is_date) to.hour = to.minute = to.second = 0;
    icalrecur_iterator_set_start(it, to);
  }

  // The last instance time of a sub-daily rule (a whole number of intervals
  // after DTSTART, in wall-clock seconds as libical steps) from which an
  // instance of the event's length can still reach the first page. Exact,
  // not a margin of days: an endless FREQ=SECONDLY rule spends its steps on
  // the pages.
  icaltimetype AlignedStart(const icalrecurrencetype& rule, const Event& event) const {
    const icaltimetype& start = event.start;
    const int64_t unit = rule.freq == ICAL_SECONDLY_RECURRENCE   ? 1
                         : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60
                                                                 : 3600;
    // The first page's midnight, on the wall clock of the event's zone.
    const CivilDay civil = DayOf(firstDay_);
    icaltimetype target = icaltime_null_time();
    target.year = civil.year, target.month = civil.month, target.day = civil.day;
    target = icaltime_set_timezone(&target, display_);
    if (icaltime_is_utc(start)) {
      target = icaltime_convert_to_zone(target, icaltimezone_get_utc_timezone());
    } else if (start.zone) {
      target = icaltime_convert_to_zone(target, const_cast<icaltimezone*>(start.zone));
    }
    target.zone = nullptr;
    icaltime_adjust(&target, 0, 0, 0, -static_cast<int>(std::min<int64_t>(event.seconds, 1 << 30)));
    icaltimetype from = start;
    from.zone = nullptr;
    const int64_t period = unit * std::max<int64_t>(rule.interval, 1);
    // One period early, so that an hour the zone's change of clocks skips
    // or repeats cannot lose the first instance.
    const int64_t steps = (icaltime_as_timet(target) - icaltime_as_timet(from)) / period - 1;
    if (steps <= 0) return start;
    const int64_t seconds = steps * period;
    icaltimetype to = from;
    icaltime_adjust(&to, static_cast<int>(seconds / kSecondsPerDay), 0, 0,
                    static_cast<int>(seconds % kSecondsPerDay));
    to.zone = start.zone;
    return to;
  }

  const ReadLimits limits_;
  long readSteps_ = 0;
  std::string name_;
  Lines lines_;
  std::size_t eventIndex_ = 0;
  icalcomponent* calendar_ = nullptr;
  icaltimezone* display_ = nullptr;
  int64_t firstDay_;
  int64_t lastDay_;
  long eventDays_ = 0;
  EventsByDay days_;
};

}  // namespace

EventsByDay ReadEventSources(const std::vector<EventSource>& sources, const std::string& zone,
                             CivilDay first, CivilDay last, ReadLimits limits) {
  Reader reader(zone, first, last, limits);
  for (const EventSource& source : sources) reader.Read(source);
  return reader.Take();
}
