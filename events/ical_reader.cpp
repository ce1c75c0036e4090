// SPDX-License-Identifier: MIT
// iCalendar text to events per day, with libical doing the parsing, the
// recurrence rules and the time zones.
//
// The text is first checked line by line (a linear pass that notes where
// each event and each VTIMEZONE is); then each event is given to libical on
// its own, with only the lines the reader uses, and freed once its days are
// placed. So memory grows with the events, not with libical's copy of the
// whole file (up to 3 KB a line, whatever its length), and a line the reader
// does not use costs one look, however long it is.
#include "ical_reader.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "zone_names.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// The widest distance between a zone's wall clock and UTC is 26 hours
// (Pacific/Kiritimati is UTC+14, Etc/GMT+12 is UTC-12): a margin of two days
// around the pages keeps every instance that can reach them.
constexpr int64_t kMarginDays = 2;
// libical lists a zone's changes up to this year at most.
constexpr int kLastZoneYear = 2582;
// The most VTIMEZONEs one calendar may define.
constexpr std::size_t kMaxZones = 1000;
// What of a summary is given to libical: the rest could never be shown.
constexpr std::size_t kFedSummaryBytes = 1024;
// The line of an event without a summary.
constexpr char kNoTitle[] = "(no title)";

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// ---- Lines -----------------------------------------------------------------

// A calendar's text and how its lines end: LF, with a CR before it dropped;
// or, in a file whose first line ends in CR alone (old Macs), CR, LF or both.
struct Text {
  std::string_view bytes;
  bool crEnds = false;
  std::size_t start = 0;  // past a UTF-8 byte order mark
};

Text TextOf(const std::string& bytes) {
  Text text{bytes, false, 0};
  if (text.bytes.substr(0, 3) == "\xEF\xBB\xBF") text.start = 3;
  const std::size_t end = text.bytes.find_first_of("\r\n", text.start);
  text.crEnds = end != std::string_view::npos && text.bytes[end] == '\r' &&
                (end + 1 == text.bytes.size() || text.bytes[end + 1] != '\n');
  return text;
}

// The physical lines of text from offset `from` to offset `to`, each
// without its line end; the first has the number `number`.
class PhysicalLines {
 public:
  PhysicalLines(const Text& text, std::size_t from, std::size_t to, int number)
      : text_(text), at_(from), to_(to), next_(number) {}

  bool Next(std::string_view& line) {
    if (at_ >= to_) return false;
    const char* base = text_.bytes.data();
    std::size_t end = to_;
    if (text_.crEnds) {
      for (std::size_t i = at_; i < to_; ++i) {
        if (base[i] == '\r' || base[i] == '\n') {
          end = i;
          break;
        }
      }
    } else if (const void* found = std::memchr(base + at_, '\n', to_ - at_)) {
      end = static_cast<std::size_t>(static_cast<const char*>(found) - base);
    }
    line = std::string_view(base + at_, end - at_);
    number_ = next_++;
    at_ = end + 1;
    if (text_.crEnds && end + 1 < to_ && base[end] == '\r' && base[end + 1] == '\n') ++at_;
    at_ = std::min(at_, to_);
    if (!text_.crEnds && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }
  std::size_t Position() const { return at_; }
  int Number() const { return number_; }

 private:
  const Text& text_;
  std::size_t at_;
  std::size_t to_;
  int next_;
  int number_ = 0;
};

// The content lines of text from `from` to `to`: a line that begins with a
// blank carries on the one before it (folding), and lines of blanks alone
// are passed over.
class ContentLines {
 public:
  ContentLines(const Text& text, std::size_t from, std::size_t to, int number)
      : text_(text), lines_(text, from, to, number) {}

  // Moves to the next content line; false after the last.
  bool Next() {
    if (!pending_) {
      scanNul_ = 0;
      if (!ReadNonBlank()) return false;
    }
    pending_ = false;
    nul_ = scanNul_;
    first_ = line_;
    number_ = lineNumber_;
    begin_ = lineStart_;
    end_ = lines_.Position();
    // The lines after it: its folds, or the next content line, read ahead
    // (a NUL byte there is that line's).
    for (scanNul_ = 0; ReadNonBlank(); scanNul_ = 0) {
      if (!Blank(line_.front())) {
        pending_ = true;
        break;
      }
      if (nul_ == 0) nul_ = scanNul_;
      end_ = lines_.Position();
    }
    return true;
  }

  int Number() const { return number_; }
  // Where its first physical line starts.
  std::size_t Begin() const { return begin_; }
  std::string_view First() const { return first_; }
  // Whether it begins with a blank: a fold with no line before it.
  bool Folded() const { return Blank(first_.front()); }
  // Just past its last physical line.
  std::size_t End() const { return end_; }
  // The first physical line with a NUL byte, among this line's own and the
  // blank ones before it; 0 if none.
  int NulLine() const { return nul_; }

  // Its text unfolded into out, cut after limit bytes.
  void Unfold(std::string& out, std::size_t limit = std::string::npos) const {
    out.clear();
    PhysicalLines lines(text_, begin_, end_, number_);
    std::string_view line;
    bool first = true;
    while (out.size() < limit && lines.Next(line)) {
      if (!first) {
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        line.remove_prefix(1);
      }
      first = false;
      out.append(line.substr(0, limit - out.size()));
    }
  }

  // Whether it has a value: a ':' outside double quotes, as ValueColon
  // looks for it (a colon inside a quoted parameter, TZID="a:b", is none).
  bool HasValueColon() const {
    PhysicalLines lines(text_, begin_, end_, number_);
    std::string_view line;
    bool quoted = false;
    while (lines.Next(line)) {
      for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ':' && !quoted) return true;
      }
    }
    return false;
  }

 private:
  bool ReadNonBlank() {
    while (true) {
      const std::size_t start = lines_.Position();
      if (!lines_.Next(line_)) return false;
      if (scanNul_ == 0 && line_.find('\0') != std::string_view::npos) scanNul_ = lines_.Number();
      if (line_.find_first_not_of(" \t") == std::string_view::npos) continue;
      lineStart_ = start;
      lineNumber_ = lines_.Number();
      return true;
    }
  }

  const Text& text_;
  PhysicalLines lines_;
  bool pending_ = false;
  std::string_view line_;  // the last non-blank physical line read
  std::size_t lineStart_ = 0;
  int lineNumber_ = 0;
  std::string_view first_;
  int number_ = 0;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  int nul_ = 0;
  int scanNul_ = 0;  // of the lines read since the last content line began
};

// A content line's name, upper case, from its first bytes: up to the first
// ';' or ':'.
std::string NameOf(std::string_view head) {
  return Upper(head.substr(0, head.find_first_of(";:")));
}

// Where the parameters end and the value begins: the first ':' outside
// double quotes, or the last one for a date list (libical reads a TZID with
// a colon in it, as Google writes "TZID=GMT+05:30", up to the last).
std::size_t ValueColon(std::string_view line, bool last) {
  std::size_t found = std::string_view::npos;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ':' && !quoted) {
      found = i;
      if (!last) break;
    }
  }
  return found;
}

void TrimRight(std::string& line) {
  const std::size_t end = line.find_last_not_of(" \t\r\n\f\v");
  line.erase(end == std::string::npos ? 0 : end + 1);
}

// ---- The shape of the file -------------------------------------------------

// Where a component is in the text: from its BEGIN line to just past its END
// line. Offsets fit 32 bits: a calendar file is at most 64 MiB.
struct Block {
  uint32_t begin = 0;
  uint32_t end = 0;
  int line = 0;           // of its BEGIN
  bool override = false;  // a VEVENT with RECURRENCE-ID: it changes an instance
};

// In deques: a vector's growth would hold its old and new copies at once.
struct CalendarBlocks {
  std::deque<Block> events;  // the VEVENTs directly inside the VCALENDAR
  std::deque<Block> zones;   // its VTIMEZONEs
  std::string zoneName;      // its X-WR-TIMEZONE, the zone its programs show it in
};

// An event left out: the line of its fault, and the fault.
using SkipEvent = std::function<void(int eventLine, int line, const std::string& reason)>;

// libical reads almost anything and drops what it cannot use, so the shape
// of the file is checked first, line by line: it must begin with
// BEGIN:VCALENDAR, every content line must be NAME:VALUE, and BEGIN and END
// must pair up. That gives the user a line number for the common faults.
// A line inside an event that is not NAME:VALUE (a line of a description
// that lost its fold) or holds a NUL byte costs that event, which is handed
// to skip and left out; anywhere else it, like BEGIN and END that do not
// pair, makes the file unreadable. Text after the last END:VCALENDAR is
// passed over, unless another calendar begins there.
std::vector<CalendarBlocks> CheckShape(const std::string& name, const Text& text,
                                       const SkipEvent& skip) {
  const std::string_view bytes = text.bytes;
  if (bytes.size() >= UINT32_MAX) throw EventsError(name + ": too large");
  // UTF-16 is full of NUL bytes, but deserves its own name: "BEGIN" with a
  // zero byte after (or before) each letter, or a byte order mark.
  const auto at = [&](std::size_t i) { return i < bytes.size() ? bytes[i] : '\x01'; };
  if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF" ||
      (at(0) != 0 && at(1) == 0 && at(2) != 0 && at(3) == 0) ||
      (at(0) == 0 && at(1) != 0 && at(2) == 0 && at(3) != 0)) {
    throw EventsError(name + ": UTF-16 text; save the calendar as UTF-8");
  }

  std::vector<CalendarBlocks> calendars;
  struct Open {
    std::string name;
    int line;
    std::size_t begin;
    bool override;
    bool faulty;  // an event already handed to skip
    bool started = false;  // an event with a DTSTART line of its own
  };
  std::vector<Open> open;
  // A fault on line `line`: the event's, when it is inside one.
  const auto fault = [&](int line, const std::string& reason) {
    if (open.size() < 2 || open[1].name != "VEVENT") throw EventsError(name, line, reason);
    if (!open[1].faulty) skip(open[1].line, line, reason);
    open[1].faulty = true;
  };
  bool started = false;
  bool ended = false;
  std::string head;
  ContentLines lines(text, text.start, bytes.size(), 1);
  while (lines.Next()) {
    const int number = lines.Number();
    if (lines.NulLine() != 0) {
      fault(lines.NulLine(), "a NUL byte, which iCalendar text cannot hold");
      continue;
    }
    if (lines.Folded()) break;  // before the calendar: reported below as not iCalendar
    lines.Unfold(head, 40);
    const std::string property = NameOf(head);
    std::string upper;
    if (property == "BEGIN" || property == "END") {
      lines.Unfold(upper);
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (!started) {
      if (upper != "BEGIN:VCALENDAR") break;
      started = true;
    }
    if (ended && upper != "BEGIN:VCALENDAR") continue;  // text after the calendar
    ended = false;
    if (!lines.HasValueColon()) {
      fault(number, "not a NAME:VALUE line: '" + ValidUtf8(head) + "'");
      continue;
    }
    if (upper.rfind("BEGIN:", 0) == 0) {
      upper.erase(0, 6);
      open.push_back({std::move(upper), number, lines.Begin(), false, false});
      if (open.size() == 1) calendars.emplace_back();
      if (open.size() == 2 && open.back().name == "VTIMEZONE" &&
          calendars.back().zones.size() == kMaxZones) {
        throw EventsError(name, number,
                          "more than " + Thousands(kMaxZones) + " time zones in one calendar");
      }
    } else if (upper.rfind("END:", 0) == 0) {
      upper.erase(0, 4);
      const std::string& closing = upper;
      if (open.empty() || open.back().name != closing) {
        throw EventsError(name, number,
                          "END:" + closing +
                              (open.empty() ? " with nothing to end"
                                            : " where END:" + open.back().name + " (for line " +
                                                  std::to_string(open.back().line) +
                                                  ") was due"));
      }
      // An event without a start is left out before libical sees it.
      if (open.size() == 2 && closing == "VEVENT" && !open.back().faulty && !open.back().started) {
        skip(open.back().line, open.back().line, "an event without DTSTART");
        open.back().faulty = true;
      }
      // Only what libical finds directly inside a VCALENDAR is read.
      if (open.size() == 2 && (closing == "VEVENT" || closing == "VTIMEZONE") &&
          !open.back().faulty) {
        const Block block{static_cast<uint32_t>(open.back().begin),
                          static_cast<uint32_t>(lines.End()), open.back().line,
                          open.back().override};
        (closing == "VEVENT" ? calendars.back().events : calendars.back().zones).push_back(block);
      }
      open.pop_back();
      ended = open.empty();
    } else if (open.size() == 2 && property == "RECURRENCE-ID") {
      open.back().override = true;
    } else if (open.size() == 2 && property == "DTSTART") {
      open.back().started = true;
    } else if (open.size() == 1 && property == "X-WR-TIMEZONE" &&
               calendars.back().zoneName.empty()) {
      std::string line;
      lines.Unfold(line, 256);
      TrimRight(line);
      calendars.back().zoneName = line.substr(ValueColon(line, false) + 1);
    }
  }
  if (!started) {
    throw EventsError(name, 1, "not an iCalendar file (it does not begin with BEGIN:VCALENDAR)");
  }
  if (!open.empty()) {
    throw EventsError(name, open.back().line, "BEGIN:" + open.back().name + " is never ended");
  }
  return calendars;
}

// ---- One component given to libical ---------------------------------------

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;
struct ParserFree {
  void operator()(icalparser* p) const { icalparser_free(p); }
};
struct IteratorFree {
  void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
struct ZoneFree {
  void operator()(icaltimezone* z) const { icaltimezone_free(z, 1); }
};

// What is given to libical of a block: an event's own lines; those that
// place its instances (once what it is and which instances its overrides
// replace are known); a VTIMEZONE's TZID and its STANDARD and DAYLIGHT
// parts, or a VTIMEZONE's TZID alone.
enum class Part { kEvent, kInstances, kZone, kZoneName };

struct Use {
  bool used = false;
  bool dated = false;  // a date or date-time, whose TZID and VALUE matter
};

// Whether the reader uses a property found depth components deep in a block
// (1 is the block's own component).
Use UseOf(Part part, int depth, const std::string& property) {
  if ((part == Part::kEvent || part == Part::kInstances) && depth == 1) {
    for (const char* dated : {"DTSTART", "DTEND", "RDATE", "EXDATE"}) {
      if (property == dated) return {true, true};
    }
    for (const char* other : {"DURATION", "RRULE", "SUMMARY"}) {
      if (property == other) return {true, false};
    }
    if (part == Part::kInstances) return {};
    if (property == "RECURRENCE-ID") return {true, true};
    if (property == "UID" || property == "STATUS") return {true, false};
  } else if (depth == 1 && property == "TZID") {
    return {true, false};
  } else if (part == Part::kZone && depth == 2) {
    if (property == "DTSTART" || property == "RDATE") return {true, true};
    for (const char* other : {"TZOFFSETFROM", "TZOFFSETTO", "RRULE"}) {
      if (property == other) return {true, false};
    }
  }
  return {};
}

// Whether two instants, or two days, are the same: the key of an instance
// that an EXDATE or a RECURRENCE-ID names.
struct InstanceKey {
  bool date = false;
  int64_t value = 0;  // a day number, or seconds since 1970 in UTC
  auto operator<=>(const InstanceKey&) const = default;
};

int ThisYear() {
  const std::time_t now = std::time(nullptr);
  struct tm utc {};
  gmtime_r(&now, &utc);
  return utc.tm_year + 1900;
}

// What starting a rule's iterator costs libical, in steps.
constexpr long kStartSteps = 2;

// What it cost libical to refuse a rule (icalrecur_iterator_new gives no
// iterator): for a monthly or yearly rule that never matches, a search of
// every month or year up to the year 20000.
long SearchSteps(icalrecurrencetype_frequency frequency) {
  if (frequency == ICAL_MONTHLY_RECURRENCE) return 10 * kZoneSearchChanges;
  if (frequency == ICAL_YEARLY_RECURRENCE) return kZoneSearchChanges;
  return 1;
}

// The processor time this thread has used, in seconds.
double ThreadSeconds() {
  struct timespec now {};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The display zone's libical zone, or an EventsError for a name the zone
// database does not have.
icaltimezone* DisplayZone(const std::string& zone) {
  icaltimezone* display = nullptr;
  if (Upper(zone) == "UTC") {
    display = icaltimezone_get_utc_timezone();
  } else if (TimeZoneKnown(zone)) {
    display = icaltimezone_get_builtin_timezone(zone.c_str());
  }
  if (!display) throw EventsError(UnknownZoneMessage(zone));
  return display;
}

// Where one instance of an event is shown: from its first day to its last,
// at a start time on the first (minute >= 0) or all day.
struct Placement {
  int64_t firstDay = 0;
  int64_t lastDay = 0;
  int minute = -1;
};

// The months of the year (bit 0 January) an event can reach.
constexpr uint16_t kEveryMonth = 0xFFF;

class Index final : public EventsIndex {
 public:
  Index(const std::vector<EventSource>& sources, const std::string& zone,
        const ReadOptions& options)
      : options_(options),
        limits_(options.limits),
        display_(DisplayZone(zone)),
        stop_(options.stop) {
    if (options.pages) {
      firstDay_ = DayNumber(options.pages->first);
      lastDay_ = DayNumber(options.pages->last);
      // libical lists a zone's changes up to five years past the latest year
      // it is asked about, and at least this year's.
      const int lastYear = DayOf(lastDay_ + kMarginDays).year;
      zoneYear_ = std::min(kLastZoneYear, std::max(lastYear, ThisYear()) + 6);
    } else {
      // Any page may be asked for later: the zones are counted as far as
      // libical would ever list them.
      firstDay_ = INT64_MIN / 2;
      lastDay_ = INT64_MAX / 2;
      zoneYear_ = kLastZoneYear;
    }
    sources_ = &sources;
    StartWork();
    for (std::size_t i = 0; i < sources.size(); ++i) {
      UseSource(i);
      // libical's own error state is cleared so that one file's fault does
      // not linger into the next; its faults come back as X-LIC-ERROR
      // properties, read below.
      icalerror_clear_errno();
      const SkipEvent skip = [&](int eventLine, int line, const std::string& reason) {
        Skip(eventLine, line, reason);
      };
      for (CalendarBlocks& blocks : CheckShape(name_, text_, skip)) {
        calendars_.push_back(
            Calendar{i, std::move(blocks.zones), std::move(blocks.zoneName), {}, false, nullptr});
        ReadCalendar(blocks.events, static_cast<uint32_t>(calendars_.size() - 1));
      }
    }
    // What stops the reading stops no later work: it may be gone by then.
    stop_ = nullptr;
    std::sort(singles_.begin(), singles_.end(),
              [](const Single& a, const Single& b) { return a.firstDay < b.firstDay; });
    for (const Single& single : singles_) {
      longestSingle_ = std::max(longestSingle_, single.lastDay - single.firstDay);
    }
  }

  EventsByDay Days(CivilDay first, CivilDay last, const std::atomic<bool>* stop) override {
    const int64_t from = DayNumber(first);
    const int64_t to = DayNumber(last);
    if (options_.pages) {
      // Worked out for all the pages as they were read.
      EventsByDay days;
      for (auto it = days_.lower_bound(from); it != days_.end() && it->first <= to; ++it) {
        days.insert(*it);
      }
      return days;
    }
    firstDay_ = from;
    lastDay_ = to;
    days_.clear();
    StartWork();
    stop_ = stop;
    // Events without rules, placed as they were read; sorted by their first
    // day, so only those from the longest one's length before on can reach.
    const auto begin =
        std::lower_bound(singles_.begin(), singles_.end(), from - longestSingle_,
                         [](const Single& single, int64_t day) { return single.firstDay < day; });
    for (auto it = begin; it != singles_.end() && it->firstDay <= to; ++it) {
      if (it->lastDay < from) continue;
      eventDays_ = 0;
      Put(it->place, it->summary);
    }
    // Events with rules or dates, worked out again if they can reach.
    const uint16_t months = MonthsOf(from, to);
    for (Recurring& event : recurring_) {
      if (event.lastDay < from || event.firstDay > to || (event.months & months) == 0) continue;
      Tick();
      UseCalendar(event.calendar);
      const Component c = Parse(event.block, Part::kInstances);
      const Event parsed = EventOf(c.get());
      const std::set<InstanceKey> replaced(event.replaced.begin(), event.replaced.end());
      Expand(parsed, replaced, [&](const icaltimetype& start) { Place(parsed, start); });
    }
    stop_ = nullptr;
    return std::move(days_);
  }

  const SkippedEvents& Skipped() const override { return skipped_; }

 private:
  struct Event {
    icalcomponent* component;
    icaltimetype start;
    bool allDay;
    int64_t seconds;  // timed: its length
    int64_t days;     // all-day: how many days it covers, at least 1
    std::string summary;
  };

  // A calendar of one of the sources: its zones, each read when an event
  // first uses it.
  struct FileZone {
    Block block;
    bool tried = false;
    std::unique_ptr<icaltimezone, ZoneFree> zone;
  };
  struct Calendar {
    std::size_t source;
    std::deque<Block> zones;
    std::string zoneName;  // X-WR-TIMEZONE
    std::unordered_map<std::string, FileZone> fileZones;
    bool ownTried;
    icaltimezone* own;  // the zone its all-day series end in (OwnZone)
  };

  // An event without a rule or dates of its own, or an instance an override
  // moved: where it is shown, once for all pages.
  struct Single {
    int64_t firstDay;
    int64_t lastDay;
    Placement place;
    std::string summary;
  };

  // An event with a rule or dates: where it is, and which days it can reach
  // (margins included), to be worked out for the pages that it reaches.
  struct Recurring {
    uint32_t calendar;
    Block block;
    int64_t firstDay;
    int64_t lastDay;
    uint16_t months;
    std::vector<InstanceKey> replaced;  // the instances its overrides replace
  };

  // An override: the instance of the event with uid that it replaces.
  struct Override {
    std::string uid;
    InstanceKey key;
    int64_t writtenDay;  // the day its RECURRENCE-ID names, as written
    auto operator<=>(const Override&) const = default;
  };

  // A new stretch of work (the reading, or the days asked for): its time and
  // steps start afresh.
  void StartWork() {
    deadline_ = ThreadSeconds() + limits_.seconds;
    readSteps_ = 0;
    sinceClock_ = 0;
  }

  void UseSource(std::size_t source) {
    const EventSource& text = (*sources_)[source];
    name_ = text.name;
    text_ = TextOf(text.text);
    source_ = source;
  }

  void UseCalendar(uint32_t calendar) {
    if (calendars_[calendar].source != source_ || name_.empty())
      UseSource(calendars_[calendar].source);
    calendar_ = &calendars_[calendar];
  }

  // An event left out, once: "FILE:LINE: reason (event skipped)".
  void Skip(int eventLine, int line, const std::string& reason) {
    skipped_.Add(source_, eventLine, EventsError(name_, line, reason + " (event skipped)").what());
  }

  // Overrides of single instances first (they say which instances of their
  // event they replace), then the events with their rules. An event with a
  // line libical cannot use is skipped.
  void ReadCalendar(const std::deque<Block>& events, uint32_t calendar) {
    UseCalendar(calendar);
    NameZones();
    // The instances overrides replace, by their event's UID: sorted once all
    // are known, then looked up for each event.
    std::vector<Override> overridden;
    overridden.reserve(static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(), [](const Block& b) { return b.override; })));
    for (const Block& block : events) {
      if (!block.override) continue;
      Tick();
      const Component c = Parse(block, Part::kEvent);
      if (!Usable(c.get(), block)) continue;
      const Event event = EventOf(c.get());
      icalproperty* recurrenceId =
          icalcomponent_get_first_property(c.get(), ICAL_RECURRENCEID_PROPERTY);
      if (!recurrenceId) {  // libical dropped it: an event of its own
        if (!Cancelled(c.get())) TakeEvent(event, block, calendar, {});
        continue;
      }
      const char* uid = icalcomponent_get_uid(c.get());
      const icaltimetype written = icalproperty_get_recurrenceid(recurrenceId);
      overridden.push_back({uid ? uid : "", Key(Zoned(written, recurrenceId)),
                            DayNumber({written.year, written.month, written.day})});
      if (!Cancelled(c.get())) KeepInstance(event, event.start);
    }
    std::sort(overridden.begin(), overridden.end());
    for (const Block& block : events) {
      if (block.override) continue;
      Tick();
      const Component c = Parse(block, Part::kEvent);
      if (!Usable(c.get(), block) || Cancelled(c.get())) continue;
      const Event event = EventOf(c.get());
      const char* id = icalcomponent_get_uid(c.get());
      const std::string uid = id ? id : "";
      std::vector<InstanceKey> replaced;
      for (auto it = std::lower_bound(overridden.begin(), overridden.end(),
                                      Override{uid, InstanceKey{false, INT64_MIN}, INT64_MIN});
           it != overridden.end() && it->uid == uid; ++it) {
        replaced.push_back(it->key);
        // An all-day series's instance named by a date-time (Exchange and
        // Google write its midnight, in a zone or in UTC): the day it names.
        if (event.allDay && !it->key.date) replaced.push_back({true, it->writtenDay});
      }
      TakeEvent(event, block, calendar, std::move(replaced));
    }
  }

  // Places an event's instances now, or keeps what the days asked for later
  // need of it.
  void TakeEvent(const Event& event, const Block& block, uint32_t calendar,
                 std::vector<InstanceKey> replaced) {
    icalcomponent* c = event.component;
    const bool repeats = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY) ||
                         icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY);
    const std::set<InstanceKey> excluded(replaced.begin(), replaced.end());
    if (options_.pages) {
      Expand(event, excluded, [&](const icaltimetype& start) { Place(event, start); });
    } else if (!repeats) {
      Expand(event, excluded, [&](const icaltimetype& start) { KeepInstance(event, start); });
    } else {
      recurring_.push_back(ReachOf(event, block, calendar, std::move(replaced)));
    }
  }

  // Puts an instance on the pages, or keeps it for the days asked for later.
  void KeepInstance(const Event& event, const icaltimetype& start) {
    const Placement place = PlacementOf(event, start);
    if (options_.pages) {
      eventDays_ = 0;
      Put(place, event.summary);
      return;
    }
    singles_.push_back({place.firstDay, place.lastDay, place, event.summary});
  }

  // libical's component for a block, made of the lines the reader uses, each
  // unfolded, and RDATE and EXDATE lists one date a line (libical splits a
  // list in a time that grows with the square of its length). Throws
  // EventsError past kMaxEventLines, kMaxEventBytes or kMaxParameters.
  Component Parse(const Block& block, Part part, long* linesGiven = nullptr) {
    const std::unique_ptr<icalparser, ParserFree> parser(icalparser_new());
    ContentLines lines(text_, block.begin, block.end, block.line);
    const char* const what =
        part == Part::kEvent || part == Part::kInstances ? "an event" : "a time zone";
    std::vector<std::string> given;  // the components given, outermost first
    int depth = 0;
    int unusedFrom = 0;  // the depth of a component the reader does not use, or 0
    long count = 0;
    long bytes = 0;
    icalcomponent* root = nullptr;
    std::string head;
    std::string line;
    std::string fed;
    const auto tooLarge = [&] {
      throw EventsError(name_, lines.Number(),
                        std::string(what) + " with more than " +
                            std::to_string(kMaxEventBytes >> 20) +
                            " MiB of dates, rules and other lines this program reads");
    };
    const auto give = [&] {
      ++count;
      bytes += static_cast<long>(fed.size());
      if (count > kMaxEventLines) {
        throw EventsError(name_, lines.Number(),
                          std::string(what) + " with more than " + Thousands(kMaxEventLines) +
                              " dates, rules and other lines this program reads");
      }
      if (bytes > kMaxEventBytes) tooLarge();
      if (icalcomponent* done = icalparser_add_line(parser.get(), fed.data())) root = done;
    };
    while (lines.Next()) {
      lines.Unfold(head, 64);
      const std::string property = NameOf(head);
      const std::string upper = property == "BEGIN" || property == "END" ? Upper(head) : "";
      if (upper.rfind("BEGIN:", 0) == 0) {
        ++depth;
        const std::string component = upper.substr(6);
        const bool used = depth == 1 || (part == Part::kZone && depth == 2 &&
                                         (component == "STANDARD" || component == "DAYLIGHT"));
        if (unusedFrom == 0 && used) {
          given.push_back(component);
          fed = "BEGIN:" + component;
          give();
        } else if (unusedFrom == 0) {
          unusedFrom = depth;
        }
        continue;
      }
      if (upper.rfind("END:", 0) == 0) {
        if (unusedFrom == depth) {
          unusedFrom = 0;
        } else if (unusedFrom == 0) {
          fed = "END:" + given.back();
          given.pop_back();
          give();
        }
        --depth;
        continue;
      }
      const Use use = unusedFrom == 0 ? UseOf(part, depth, property) : Use{};
      if (!use.used) continue;
      // A line longer than the bound is not copied whole: only a summary,
      // which is cut, may be longer.
      lines.Unfold(line, kMaxEventBytes + 1);
      if (line.size() > static_cast<std::size_t>(kMaxEventBytes) && property != "SUMMARY")
        tooLarge();
      TrimRight(line);
      if (!use.dated) {
        // No parameter of these matters: the name and the value alone.
        const std::size_t colon = ValueColon(line, false);
        std::string_view value = std::string_view(line).substr(colon + 1);
        if (property == "SUMMARY") value = Cut(value, kFedSummaryBytes);
        fed.assign(property).append(":").append(value);
        give();
        continue;
      }
      const std::size_t colon = ValueColon(line, true);
      bool quoted = false;
      int parameters = 0;
      for (std::size_t i = property.size(); i < colon; ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ';' && !quoted) ++parameters;
      }
      if (parameters > kMaxParameters) {
        throw EventsError(
            name_, lines.Number(),
            "more than " + std::to_string(kMaxParameters) + " parameters on one line");
      }
      if (property != "RDATE" && property != "EXDATE") {
        fed = line;
        give();
        continue;
      }
      const std::string_view list = std::string_view(line).substr(colon + 1);
      for (std::size_t at = 0; at <= list.size();) {
        std::size_t comma = list.find(',', at);
        if (comma == std::string_view::npos) comma = list.size();
        fed.assign(line, 0, colon + 1).append(list.substr(at, comma - at));
        give();
        at = comma + 1;
      }
    }
    if (linesGiven) *linesGiven = count;
    return Component(root);
  }

  static bool Cancelled(icalcomponent* c) {
    return icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY) &&
           icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED;
  }

  // The line of the first property called name in the block's own
  // component (not in one inside it), else the block's BEGIN line.
  int LineOf(const Block& block, const std::string& property) const {
    ContentLines lines(text_, block.begin, block.end, block.line);
    int depth = 0;
    std::string head;
    while (lines.Next()) {
      lines.Unfold(head, 64);
      const std::string upper = Upper(head);
      if (upper.rfind("BEGIN:", 0) == 0) {
        ++depth;
      } else if (upper.rfind("END:", 0) == 0) {
        --depth;
      } else if (depth == 1 && NameOf(head) == property) {
        return lines.Number();
      }
    }
    return block.line;
  }

  // Whether libical could read what places the event on the calendar: a
  // start, end, length, rule or date list it could not read, or a day that
  // does not exist, or no start at all, leave it out (Skip). Faults elsewhere
  // (an attendee, an alarm) do not matter.
  bool Usable(icalcomponent* c, const Block& block) {
    const auto skip = [&](int line, const std::string& reason) {
      Skip(block.line, line, reason);
      return false;
    };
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
        return skip(LineOf(block, property), ValidUtf8(reason));
      }
    }
    icalproperty* dtstart = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
    if (!dtstart) return skip(block.line, "an event without DTSTART");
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
        return skip(LineOf(block, property), std::string(property) +
                                                 " names no real day or time: '" +
                                                 ValidUtf8(text ? text : "") + "'");
      }
    }
    // libical steps through year 0 wrongly: a daily rule from 1 January of
    // year 0 gives that day, then nothing until year 1 begins.
    if (icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY) &&
        icalproperty_get_dtstart(dtstart).year < 1) {
      return skip(LineOf(block, "RRULE"),
                  "RRULE from a DTSTART in year 0, which cannot be repeated; rules must start "
                  "in year 1 or later");
    }
    return true;
  }

  static bool RealTime(const icaltimetype& t) {
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > icaltime_days_in_month(t.month, t.year)) {
      return false;
    }
    return t.is_date || (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
                         t.second >= 0 && t.second <= 60);
  }

  // ---- Zones ---------------------------------------------------------------

  // The calendar's VTIMEZONEs by their TZID (the first of a name counts);
  // each is read in full only when an event uses it.
  void NameZones() {
    for (const Block& block : calendar_->zones) {
      const std::string id = ZoneIdOf(block);
      if (!id.empty()) calendar_->fileZones.try_emplace(id, FileZone{block, false, nullptr});
    }
  }

  // A VTIMEZONE's TZID, or "" when it has none.
  std::string ZoneIdOf(const Block& block) {
    const Component c = Parse(block, Part::kZoneName);
    icalproperty* tzid =
        c ? icalcomponent_get_first_property(c.get(), ICAL_TZID_PROPERTY) : nullptr;
    const char* id = tzid ? icalproperty_get_tzid(tzid) : nullptr;
    return id ? id : "";
  }

  // The calendar's own VTIMEZONE called id, or null.
  icaltimezone* FileZoneNamed(const char* id) {
    const auto found = calendar_->fileZones.find(id);
    if (found == calendar_->fileZones.end()) return nullptr;
    FileZone& file = found->second;
    if (!file.tried) {
      file.tried = true;
      file.zone = BuildZone(file.block, id);
    }
    return file.zone.get();
  }

  // The zone the calendar's program showed it in: its first VTIMEZONE, else
  // the zone its X-WR-TIMEZONE names; null when it names none.
  icaltimezone* OwnZone() {
    if (!calendar_->ownTried) {
      calendar_->ownTried = true;
      for (const Block& block : calendar_->zones) {
        const std::string id = ZoneIdOf(block);
        if (!id.empty() && (calendar_->own = FileZoneNamed(id.c_str()))) break;
      }
      if (!calendar_->own && !calendar_->zoneName.empty()) {
        calendar_->own = BuiltinZone(calendar_->zoneName);
      }
    }
    return calendar_->own;
  }

  // A VTIMEZONE as libical's zone, once its changes of the clocks are
  // known to be few enough: libical lists all of them, from the zone's
  // start, up to the years asked about.
  std::unique_ptr<icaltimezone, ZoneFree> BuildZone(const Block& block, const std::string& id) {
    long lines = 0;
    Component c = Parse(block, Part::kZone, &lines);
    zoneLines_ += lines;
    if (zoneLines_ > kMaxZoneLines) {
      throw EventsError(name_, block.line,
                        "time zones of more than " + Thousands(kMaxZoneLines) + " lines in all");
    }
    long changes = 0;
    const auto count = [&](long n) {
      Tick();
      changes += n;
      zoneChanges_ += n;
      if (changes > kMaxZoneChanges) {
        throw EventsError(name_, block.line,
                          "time zone " + QuotedZoneName(id) + " changes its clocks more than " +
                              Thousands(kMaxZoneChanges) + " times");
      }
      if (zoneChanges_ > kMaxZoneChanges) {
        throw EventsError(name_, block.line,
                          "time zones that change their clocks more than " +
                              Thousands(kMaxZoneChanges) + " times in all (the last " +
                              QuotedZoneName(id) + ")");
      }
    };
    for (icalcomponent* part = icalcomponent_get_first_component(c.get(), ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(c.get(), ICAL_ANY_COMPONENT)) {
      icalproperty* dtstart = icalcomponent_get_first_property(part, ICAL_DTSTART_PROPERTY);
      if (!dtstart) continue;  // libical passes such a part over
      count(1);
      for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RDATE_PROPERTY); p;
           p = icalcomponent_get_next_property(part, ICAL_RDATE_PROPERTY)) {
        count(1);
      }
      std::vector<icalproperty*> fruitless;  // rules libical finds no change for
      for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
           p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq != ICAL_YEARLY_RECURRENCE) {
          const char* frequency = icalrecur_freq_to_string(rule.freq);
          throw EventsError(name_, block.line,
                            "time zone " + QuotedZoneName(id) +
                                " changes its clocks by a rule that is not yearly (FREQ=" +
                                (frequency ? frequency : "?") + ")");
        }
        const std::unique_ptr<icalrecur_iterator, IteratorFree> it(
            icalrecur_iterator_new(rule, icalproperty_get_dtstart(dtstart)));
        if (!it) {
          count(kZoneSearchChanges);
          fruitless.push_back(p);
          continue;
        }
        for (icaltimetype t = icalrecur_iterator_next(it.get());
             !icaltime_is_null_time(t) && t.year <= zoneYear_;
             t = icalrecur_iterator_next(it.get())) {
          count(1);
        }
      }
      // Without them libical does not search again.
      for (icalproperty* p : fruitless) {
        icalcomponent_remove_property(part, p);
        icalproperty_free(p);
      }
    }
    std::unique_ptr<icaltimezone, ZoneFree> zone(icaltimezone_new());
    icalcomponent* component = c.release();
    if (!icaltimezone_set_component(zone.get(), component)) {
      icalcomponent_free(component);
      return nullptr;
    }
    return zone;
  }

  // A zone of the system's database by its name (libical's own TZIDs put
  // "/freeassociation.sourceforge.net/" or "/citadel.org/DATE/" before it),
  // or by a Windows zone name that names none of the file's VTIMEZONEs
  // (Outlook and Exchange write "W. Europe Standard Time"), or null. Never
  // a path: a name the database does not list reaches no file.
  icaltimezone* BuiltinZone(std::string_view id) {
    for (const std::string_view prefix :
         {"/freeassociation.sourceforge.net/Tzfile/", "/freeassociation.sourceforge.net/"}) {
      if (id.substr(0, prefix.size()) == prefix) {
        id.remove_prefix(prefix.size());
        break;
      }
    }
    const std::string_view citadel = "/citadel.org/";
    if (id.substr(0, citadel.size()) == citadel) {
      id.remove_prefix(citadel.size());
      const std::size_t slash = id.find('/');
      id.remove_prefix(slash == std::string_view::npos ? id.size() : slash + 1);
    }
    const std::string name(id);
    if (const auto found = builtinZones_.find(name); found != builtinZones_.end())
      return found->second;
    std::string known = name;
    if (!TimeZoneKnown(known) && options_.windowsZone) known = options_.windowsZone(name);
    if (!TimeZoneKnown(known)) return nullptr;
    icaltimezone* zone = icaltimezone_get_builtin_timezone(known.c_str());
    builtinZones_.emplace(name, zone);
    return zone;
  }

  // The zone of a DATE-TIME given with TZID: the calendar's own VTIMEZONE of
  // that name, else the zone database's (files often name
  // "America/New_York" without defining it). A name neither knows leaves
  // the time floating, as if no zone had been given.
  icaltimetype Zoned(icaltimetype t, icalproperty* p) {
    if (t.is_date || icaltime_is_utc(t)) return t;
    icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    const char* id = tzid ? icalparameter_get_tzid(tzid) : nullptr;
    if (!id || !*id) return icaltime_set_timezone(&t, nullptr);
    icaltimezone* zone = FileZoneNamed(id);
    if (!zone) zone = BuiltinZone(id);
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

  // ---- Events --------------------------------------------------------------

  Event EventOf(icalcomponent* c) {
    Event event{c, {}, false, 0, 1, {}};
    icalproperty* dtstart = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
    event.start = Zoned(icalproperty_get_dtstart(dtstart), dtstart);
    event.allDay = event.start.is_date;
    const char* summary = icalcomponent_get_summary(c);
    event.summary = std::string(Cut(ValidUtf8(summary ? summary : ""), kMaxSummaryBytes));
    // One line per event: a summary's own line breaks become spaces.
    std::replace_if(event.summary.begin(), event.summary.end(),
                    [](char ch) { return ch == '\n' || ch == '\r' || ch == '\t'; }, ' ');
    // Without a summary, a line that says so, as calendar programs show it,
    // rather than one that cannot be seen.
    if (event.summary.find_first_not_of(' ') == std::string::npos) event.summary = kNoTitle;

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

  // The days one instance, starting at start, covers in the display zone.
  Placement PlacementOf(const Event& event, const icaltimetype& start) const {
    if (event.allDay) {
      const int64_t day = DayNumber({start.year, start.month, start.day});
      return {day, day + event.days - 1, -1};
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
    return {day, std::max(lastDay, day), shown.hour * 60 + shown.minute};
  }

  // Puts an instance on the days asked for that it covers: with its start
  // on its first day, and all day on the others.
  void Put(const Placement& place, const std::string& summary) {
    for (int64_t d = std::max(place.firstDay, firstDay_); d <= place.lastDay && d <= lastDay_;
         ++d) {
      if (++eventDays_ > limits_.eventDays) return;
      const bool timed = d == place.firstDay && place.minute >= 0;
      days_[d].Add(!timed, timed ? place.minute : 0, summary);
    }
  }

  // Puts one instance, starting at start, on the days asked for.
  void Place(const Event& event, const icaltimetype& start) {
    Put(PlacementOf(event, start), event.summary);
  }

  // Whether an instance starting at start, with the event's length, can
  // reach the pages at all; and whether it starts after them.
  int64_t StartDayOf(const icaltimetype& t) const { return DayNumber({t.year, t.month, t.day}); }

  bool PastTheEnd(const icaltimetype& t) const { return StartDayOf(t) > lastDay_ + kMarginDays; }

  // Every instance of a master event: DTSTART, the RRULE's, the RDATEs, less
  // the EXDATEs and the instances an override replaces, each handed to put
  // with its start.
  template <typename Put>
  void Expand(const Event& event, const std::set<InstanceKey>& overridden, Put&& put) {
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
      put(t);
    };
    consider(event.start);
    bool rdates = false;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RDATE_PROPERTY)) {
      const icaltimetype t = RdateOf(p);
      if (icaltime_is_null_time(t)) continue;
      consider(t);
      rdates = true;
    }
    const auto considerFromRule = [&](const icaltimetype& t) {
      if (SameWallClock(t, event.start) || excludedInstance(t)) return;
      if (rdates && !placed.insert(Key(t)).second) return;
      put(t);
    };
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RRULE_PROPERTY)) {
      ExpandRule(event, icalproperty_get_rrule(p), considerFromRule);
    }
  }

  // An RDATE's date or date-time (a period's start), in its zone; null when
  // libical read none.
  icaltimetype RdateOf(icalproperty* p) {
    const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
    const icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
    return icaltime_is_null_time(t) ? t : Zoned(t, p);
  }

  // An instance's length in days, as the reach of an event counts it: an
  // all-day one's days; a timed one's whole days, and one more.
  static int64_t DaysReached(const Event& event) {
    return event.allDay ? event.days : event.seconds / kSecondsPerDay + 1;
  }

  // What days an event with a rule or dates can reach, from what it says
  // without working its instances out: from its first start (DTSTART or an
  // earlier RDATE) to its rules' UNTIL or its last RDATE, with its length
  // and a margin for the zones; no end for a rule with COUNT or without
  // UNTIL. A yearly rule that keeps to some months (BYMONTH, or no BY part
  // that moves it out of DTSTART's month) reaches only those, and the ones
  // its instances run into or the display zone moves them to.
  Recurring ReachOf(const Event& event, const Block& block, uint32_t calendar,
                    std::vector<InstanceKey> replaced) {
    icalcomponent* c = event.component;
    const int64_t reach = DaysReached(event);
    const auto reached = [&](int month, int day) {
      return MonthsReached(MonthBit(month), day, reach, !event.allDay);
    };
    int64_t first = StartDayOf(event.start);
    int64_t last = first;
    uint16_t months = reached(event.start.month, event.start.day);
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RDATE_PROPERTY)) {
      const icaltimetype t = RdateOf(p);
      if (icaltime_is_null_time(t)) continue;
      first = std::min(first, StartDayOf(t));
      last = std::max(last, StartDayOf(t));
      months |= reached(t.month, t.day);
    }
    bool endless = false;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RRULE_PROPERTY)) {
      const icalrecurrencetype rule = icalproperty_get_rrule(p);
      if (rule.count > 0 || icaltime_is_null_time(rule.until)) {
        endless = true;
      } else {
        last = std::max(last, StartDayOf(rule.until));
      }
      const auto [ruleMonths, ruleDay] = MonthsOfYearlyRule(rule, event.start);
      months |= MonthsReached(ruleMonths, ruleDay, reach, !event.allDay);
    }
    const int64_t margin = kMarginDays + 1;
    return {calendar,       block,
            first - margin, endless ? INT64_MAX / 2 : last + reach + margin,
            months,         std::move(replaced)};
  }

  static uint16_t MonthBit(int month) {
    return month >= 1 && month <= 12 ? static_cast<uint16_t>(1u << (month - 1)) : kEveryMonth;
  }

  // The months on which instances starting in `months`, on day `day` of
  // theirs (0: any day), are shown: an instance of `reach` days runs into
  // the months after, and a timed one is shown a day earlier or later in a
  // zone behind or ahead of its own. Every month has at least 28 days.
  static uint16_t MonthsReached(uint16_t months, int day, int64_t reach, bool timed) {
    const int64_t lastDay = (day > 0 ? day : 31) + reach - 1 + (timed ? 1 : 0);
    const int64_t after = (lastDay - 1) / 28;  // months after the start's
    if (after >= 11) return kEveryMonth;
    const int64_t before = timed && day <= 1 ? 1 : 0;
    uint16_t reached = 0;
    for (int m = 0; m < 12; ++m) {
      if (!(months & (1u << m))) continue;
      for (int64_t k = -before; k <= after; ++k) reached |= 1u << ((m + k + 12) % 12);
    }
    return reached;
  }

  // The months a rule's instances start in, and their day of the month (0:
  // any), when it is a yearly rule of the Gregorian calendar that keeps to
  // some months: those of BYMONTH, or DTSTART's when no BY part spreads it
  // over the year; DTSTART's day when no BY part moves it within the month.
  // Every month otherwise.
  static std::pair<uint16_t, int> MonthsOfYearlyRule(const icalrecurrencetype& rule,
                                                     const icaltimetype& start) {
    const auto given = [](const short* list) { return list[0] != ICAL_RECURRENCE_ARRAY_MAX; };
    if (rule.freq != ICAL_YEARLY_RECURRENCE || (rule.rscale && *rule.rscale) ||
        given(rule.by_week_no) || given(rule.by_year_day)) {
      return {kEveryMonth, 0};
    }
    const int day = given(rule.by_day) || given(rule.by_month_day) ? 0 : start.day;
    if (given(rule.by_month)) {
      uint16_t months = 0;
      for (int i = 0; i < ICAL_BY_MONTH_SIZE && rule.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX;
           ++i) {
        months |= MonthBit(rule.by_month[i]);
      }
      return {months, day};
    }
    if (day == 0) return {kEveryMonth, 0};
    return {MonthBit(start.month), day};
  }

  // The months of the days from first to last.
  static uint16_t MonthsOf(int64_t first, int64_t last) {
    if (last - first >= 365) return kEveryMonth;
    uint16_t months = 0;
    const CivilDay from = DayOf(first);
    const CivilDay to = DayOf(last);
    for (int32_t year = from.year, month = from.month;;) {
      months |= MonthBit(month);
      if (year == to.year && month == to.month) break;
      if (++month > 12) month = 1, ++year;
    }
    return months;
  }

  static bool SameWallClock(const icaltimetype& a, const icaltimetype& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.is_date == b.is_date;
  }

  // ---- Rules ---------------------------------------------------------------

  // Counts steps against the rule's bound and the reading's; whether the
  // rule may go on.
  bool Step(long steps, long& ruleSteps) {
    ruleSteps += steps;
    readSteps_ += steps;
    Tick();
    return ruleSteps < limits_.ruleSteps && readSteps_ < limits_.readSteps;
  }

  // InTime every 256th time: the processor's clock is a system call.
  void Tick() {
    if (++sinceClock_ >= 256) InTime();
  }

  // Throws once the reading has had its time, or is told to stop.
  void InTime() {
    sinceClock_ = 0;
    if (stop_ && stop_->load(std::memory_order_relaxed)) {
      throw EventsError(name_ + ": reading stopped");
    }
    if (ThreadSeconds() > deadline_) {
      throw EventsError(name_ + ": working out its events takes more than " +
                        std::to_string(static_cast<int>(limits_.seconds)) +
                        " seconds, more than a reading may take");
    }
  }

  // The rule's UNTIL, or the end of the pages (and their margin) if that
  // comes first: libical looks for the next instance interval by interval
  // and, but for UNTIL, stops only in the year 2582, so that a rule that
  // rarely or never matches would be looked at for centuries.
  icaltimetype UntilThePages(const icalrecurrencetype& rule, const icaltimetype& start) const {
    const CivilDay day = DayOf(lastDay_ + kMarginDays + 1);
    icaltimetype end = icaltime_null_time();
    end.year = day.year;
    end.month = day.month;
    end.day = day.day;
    if (start.is_date) {
      end.is_date = 1;
    } else {
      end = icaltime_set_timezone(&end, icaltimezone_get_utc_timezone());
    }
    if (!icaltime_is_null_time(rule.until) && icaltime_compare(rule.until, end) < 0)
      return rule.until;
    return end;
  }

  // The day a date-time UNTIL names for an all-day series: Exchange ends a
  // series on 24 September in London with 20200923T230000Z, the 24th's
  // midnight there. A time in UTC is read in the calendar's own zone, else
  // in the display zone; any other as the day it writes.
  icaltimetype UntilDay(icaltimetype until) {
    if (icaltime_is_utc(until)) {
      icaltimezone* own = OwnZone();
      until = icaltime_convert_to_zone(until, own ? own : display_);
    }
    until.is_date = 1;
    until.hour = until.minute = until.second = 0;
    until.zone = nullptr;
    return until;
  }

  template <typename Consider>
  void ExpandRule(const Event& event, icalrecurrencetype rule, Consider& consider) {
    if (readSteps_ >= limits_.readSteps) return;
    if (event.start.is_date && !icaltime_is_null_time(rule.until) && !rule.until.is_date) {
      rule.until = UntilDay(rule.until);
    }
    rule.until = UntilThePages(rule, event.start);
    const int64_t startDay = StartDayOf(event.start);
    const int64_t reach = DaysReached(event);
    const int64_t skipTo = firstDay_ - reach - kMarginDays;
    const bool skip = rule.count == 0 && startDay < skipTo;
    const bool byTheClock = rule.freq == ICAL_SECONDLY_RECURRENCE ||
                            rule.freq == ICAL_MINUTELY_RECURRENCE ||
                            rule.freq == ICAL_HOURLY_RECURRENCE;
    if (byTheClock) {
      ExpandByTheClock(event, rule, skip, consider);
    } else {
      ExpandByDays(event, rule, skip ? std::optional<int64_t>(skipTo) : std::nullopt, consider);
    }
  }

  // Daily and longer rules. A step of libical's looks at days (weeks for a
  // weekly rule) up to the next instance, or to UNTIL: the days it passed are
  // counted as steps.
  template <typename Consider>
  void ExpandByDays(const Event& event, const icalrecurrencetype& rule,
                    std::optional<int64_t> skipTo, Consider& consider) {
    long ruleSteps = 0;
    readSteps_ += kStartSteps;
    std::unique_ptr<icalrecur_iterator, IteratorFree> it(icalrecur_iterator_new(rule, event.start));
    if (!it) {  // a rule libical refuses draws no more than DTSTART
      Step(SearchSteps(rule.freq), ruleSteps);
      return;
    }
    // Without COUNT, the rule jumps to the pages with libical's own call,
    // which keeps the phase of INTERVAL (every third day stays on the same
    // days).
    if (skipTo) SkipTo(it.get(), event.start, *skipTo);
    const int64_t interval = std::max<int64_t>(rule.interval, 1);
    const int64_t daysAStep = rule.freq == ICAL_DAILY_RECURRENCE    ? interval
                              : rule.freq == ICAL_WEEKLY_RECURRENCE ? 7 * interval
                                                                    : 0;  // months and years: one
    int64_t day = skipTo.value_or(StartDayOf(event.start));
    const int64_t endDay = StartDayOf(rule.until);
    do {
      icaltimetype t = icalrecur_iterator_next(it.get());
      if (icaltime_is_null_time(t)) {
        if (daysAStep > 0) Step(std::max<int64_t>(endDay - day, 0) / daysAStep, ruleSteps);
        return;
      }
      const int64_t next = StartDayOf(t);
      const int64_t passed = daysAStep > 0 ? (next - day) / daysAStep : 1;
      day = next;
      const bool more = Step(std::max<int64_t>(passed, 1), ruleSteps);
      if (PastTheEnd(t)) return;
      t.zone = event.start.zone;
      consider(t);
      if (!more) return;
    } while (true);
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

  // Wall-clock seconds of t (its zone left aside), as libical steps the
  // hours, minutes and seconds of a rule.
  static int64_t Wall(icaltimetype t) {
    t.zone = nullptr;
    return icaltime_as_timet(t);
  }

  static icaltimetype Later(icaltimetype t, int64_t seconds) {
    const icaltimezone* zone = t.zone;
    t.zone = nullptr;
    icaltime_adjust(&t, static_cast<int>(seconds / kSecondsPerDay), 0, 0,
                    static_cast<int>(seconds % kSecondsPerDay));
    t.zone = zone;
    return t;
  }

  // Hourly, minutely and secondly rules, a day's worth of intervals at a
  // time: each day has an iterator of its own, whose UNTIL is the day's end,
  // so that one step of libical's looks at a day's seconds at most, however
  // seldom the rule matches; every interval it looks at is counted as a
  // step. Each day's iterator starts at a whole number of intervals after
  // DTSTART, one interval before the day, so that its instances are the
  // rule's; those before the day were the day before's. COUNT is counted
  // here, over the days.
  template <typename Consider>
  void ExpandByTheClock(const Event& event, icalrecurrencetype rule, bool skip,
                        Consider& consider) {
    long ruleSteps = 0;
    // An all-day event's rule by the hour names its day again each hour.
    icaltimetype start = event.start;
    const bool dated = start.is_date;
    if (dated) {
      start.is_date = 0;
      start.hour = start.minute = start.second = 0;
      start.zone = nullptr;
      if (rule.until.is_date) {
        rule.until.is_date = 0;
        rule.until.hour = 23, rule.until.minute = 59, rule.until.second = 59;
      }
    }
    const int64_t period = ClockPeriod(rule);
    const int64_t dayPeriods = std::max<int64_t>(1, kSecondsPerDay / period);
    long left = rule.count > 0 ? rule.count : -1;  // instances COUNT still allows
    rule.count = 0;
    const icaltimetype until = rule.until;
    icaltimetype day = skip ? AlignedStart(rule, event, start) : start;
    for (bool first = true;; first = false) {
      const icaltimetype dayEnd = Later(day, dayPeriods * period - 1);
      const bool last = icaltime_compare(dayEnd, until) >= 0;
      rule.until = last ? until : dayEnd;
      const icaltimetype from = first ? day : Later(day, -period);
      readSteps_ += kStartSteps;
      const std::unique_ptr<icalrecur_iterator, IteratorFree> it(
          icalrecur_iterator_new(rule, from));
      if (!it) {
        Step(SearchSteps(rule.freq), ruleSteps);
        return;
      }
      const int64_t dayWall = Wall(day);
      int64_t wall = Wall(from);
      for (;;) {
        icaltimetype t = icalrecur_iterator_next(it.get());
        if (icaltime_is_null_time(t)) {
          if (!Step(std::max<int64_t>(Wall(rule.until) - wall, 0) / period, ruleSteps)) return;
          break;
        }
        const int64_t next = Wall(t);
        const bool more = Step(std::max<int64_t>((next - wall) / period, 1), ruleSteps);
        wall = next;
        if (!first && next < dayWall) {
          if (!more) return;
          continue;  // the day before's
        }
        if (left == 0 || PastTheEnd(t)) return;
        if (left > 0) --left;
        t.zone = event.start.zone;
        if (dated) {
          t.is_date = 1;
          t.hour = t.minute = t.second = 0;
        }
        consider(t);
        if (!more) return;
      }
      if (last) return;
      day = Later(day, dayPeriods * period);
    }
  }

  // The seconds between a sub-daily rule's intervals: its INTERVAL of
  // hours, minutes or seconds.
  static int64_t ClockPeriod(const icalrecurrencetype& rule) {
    const int64_t unit = rule.freq == ICAL_SECONDLY_RECURRENCE   ? 1
                         : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60
                                                                 : 3600;
    return unit * std::max<int64_t>(rule.interval, 1);
  }

  // The last instance time of a sub-daily rule (a whole number of intervals
  // after DTSTART, in wall-clock seconds as libical steps) from which an
  // instance of the event's length can still reach the first page, one
  // interval early, so that an hour the zone's change of clocks skips or
  // repeats cannot lose the first instance. Exact, not a margin of days: an
  // endless FREQ=SECONDLY rule spends its steps on the pages.
  icaltimetype AlignedStart(const icalrecurrencetype& rule, const Event& event,
                            const icaltimetype& start) const {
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
    const int64_t period = ClockPeriod(rule);
    const int64_t steps = (icaltime_as_timet(target) - icaltime_as_timet(from)) / period - 1;
    if (steps <= 0) return start;
    return Later(start, steps * period);
  }

  const ReadOptions options_;
  const ReadLimits limits_;
  icaltimezone* const display_;
  const std::atomic<bool>* stop_;
  double deadline_ = 0;
  int sinceClock_ = 0;
  long readSteps_ = 0;
  long zoneLines_ = 0;
  long zoneChanges_ = 0;
  int zoneYear_ = kLastZoneYear;
  const std::vector<EventSource>* sources_ = nullptr;
  // The source and calendar being read.
  std::size_t source_ = 0;
  std::string name_;
  Text text_;
  Calendar* calendar_ = nullptr;
  std::deque<Calendar> calendars_;
  std::unordered_map<std::string, icaltimezone*> builtinZones_;
  std::deque<Single> singles_;  // no doubling on growth, as in CalendarBlocks
  int64_t longestSingle_ = 0;
  std::deque<Recurring> recurring_;
  SkippedEvents skipped_;
  // The days asked for, and the events on them.
  int64_t firstDay_;
  int64_t lastDay_;
  long eventDays_ = 0;
  EventsByDay days_;
};

}  // namespace

std::unique_ptr<EventsIndex> IndexEventSources(const std::vector<EventSource>& sources,
                                               const std::string& zone,
                                               const ReadOptions& options) {
  return std::make_unique<Index>(sources, zone, options);
}

EventsByDay ReadEventSources(const std::vector<EventSource>& sources, const std::string& zone,
                             CivilDay first, CivilDay last, ReadLimits limits) {
  ReadOptions options;
  options.limits = limits;
  options.pages = DaySpan{first, last};
  return IndexEventSources(sources, zone, options)->Days(first, last);
}
