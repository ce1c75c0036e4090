// SPDX-License-Identifier: MIT
// The iCalendar reader against calendars whose days are known: fixtures
// written by hand in tests/events/data/, the examples of RFC 5545, and real
// exports of other calendar programs (read from the shared test data folder).
// Every expected day and text below was worked out by hand from the files
// and the RFC's rules.
#include "ical_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "event_files.h"
#include "event_types.h"

namespace {

// What the page would get: each day with events as "YYYY-MM-DD", its lines
// in order, and how many events it has when that is more than its lines.
using Days = std::map<std::string, std::vector<std::string>>;

std::string DateText(int64_t dayNumber) {
  const CivilDay day = DayOf(dayNumber);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

Days Flatten(const EventsByDay& events) {
  Days days;
  for (const auto& [number, day] : events) {
    std::vector<std::string>& lines = days[DateText(number)];
    for (const DayEvent& event : day.first) lines.push_back(event.Line());
  }
  return days;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

EventsByDay ReadText(const std::string& text, const std::string& zone, CivilDay first,
                     CivilDay last) {
  return ReadEventSources({{"test.ics", text}}, zone, first, last);
}

// The days as one line of text, "2027-03-10: 10:00 S, Other; 2027-03-11: A",
// with a day's count in brackets when it has more events than lines.
std::string DaysText(const EventsByDay& events) {
  std::string text;
  for (const auto& [number, day] : events) {
    if (!text.empty()) text += "; ";
    text += DateText(number) + ":";
    const char* separator = " ";
    for (const DayEvent& event : day.first) {
      text += separator + event.Line();
      separator = ", ";
    }
    if (day.count > static_cast<int64_t>(day.first.size())) {
      text += " [" + std::to_string(day.count) + "]";
    }
  }
  return text;
}

// A reading's outcome as text: its days, or "error: " and the message.
std::string Outcome(const std::function<EventsByDay()>& read) {
  try {
    return DaysText(read());
  } catch (const EventsError& error) {
    return std::string("error: ") + error.what();
  }
}

// A reading as the programs make it: Windows zone names known (through
// Qt), the pages first..last known first, and the events it skipped told.
struct Reading {
  std::string days;  // DaysText
  std::vector<std::string> skipped;
};

Reading ReadAsPrograms(const std::vector<EventSource>& sources, const std::string& zone,
                       CivilDay first, CivilDay last, ReadLimits limits = {}) {
  ReadOptions options;
  options.limits = limits;
  options.pages = DaySpan{first, last};
  options.windowsZone = ZoneOfWindowsName;
  const std::unique_ptr<EventsIndex> index = IndexEventSources(sources, zone, options);
  return {DaysText(index->Days(first, last)), index->Skipped().Lines()};
}

// The outcome of such a reading: its days, then each line it has to tell;
// or "error: " and the message.
std::string OutcomeWithSkipped(const std::vector<EventSource>& sources, const std::string& zone,
                               CivilDay first, CivilDay last, ReadLimits limits = {}) {
  try {
    Reading reading = ReadAsPrograms(sources, zone, first, last, limits);
    for (const std::string& line : reading.skipped) reading.days += "\n" + line;
    return reading.days;
  } catch (const EventsError& error) {
    return std::string("error: ") + error.what();
  }
}

// A child that has not finished after this long is killed: hundreds of times
// what any reading below takes, so it stands for a reading that hangs.
constexpr unsigned kHangSeconds = 20;

// Lets the process grow by at most bytes more than it has now.
void LimitGrowth(long long bytes) {
  long long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t limit = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + bytes);
  const struct rlimit address { limit, limit };
  setrlimit(RLIMIT_AS, &address);
}

// Runs work in a child process and returns what it returned, so that a
// reading that blocks (a FIFO opened as a zone) or runs for hours fails the
// test instead of stopping it: "killed by signal 14" is a hang. With growth,
// the child may take at most that many bytes more than it has when it
// starts; a reading that needs more ends in "out of memory".
std::string InChild(const std::function<std::string()>& work, long long growth = 0) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    std::string out;
    try {
      if (growth > 0) LimitGrowth(growth);
      alarm(kHangSeconds);
      out = work();
    } catch (const std::bad_alloc&) {
      out = "out of memory";
    }
    for (std::size_t at = 0; at < out.size();) {
      const ssize_t n = write(pipeFds[1], out.data() + at, out.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(pipeFds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return out;
}

// The small odd calendars below are also the events reader's fuzzing seeds:
// with MONTHPAGE_FUZZ_SEEDS set to a folder, each is written there under its
// case's name (fuzz/corpus/events_reader/ holds them).
void KeepAsFuzzSeed(const std::string& name, const std::string& text) {
  const char* folder = std::getenv("MONTHPAGE_FUZZ_SEEDS");
  if (!folder || text.size() > 2048) return;  // fuzz/run.sh's longest input
  std::string file;  // "LongParameters" as "long_parameters"
  for (const char c : name) {
    if (std::isupper(static_cast<unsigned char>(c)) && !file.empty()) file += '_';
    file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  std::ofstream(std::filesystem::path(folder) / file, std::ios::binary) << text;
}

// Calendars written for a case: a calendar's body starts on line 3.
std::string Calendar(const std::string& body) {
  return "BEGIN:VCALENDAR\nVERSION:2.0\n" + body + "END:VCALENDAR\n";
}
std::string Event(const std::string& lines) { return "BEGIN:VEVENT\n" + lines + "END:VEVENT\n"; }
std::string Repeated(const std::string& text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

struct FixtureCase {
  const char* name;
  const char* file;
  const char* zone;
  CivilDay first;
  CivilDay last;
  Days expected;  // every day in the range that has events
};

// clang-format off
const FixtureCase kFixtures[] = {
    // All-day holidays: DTEND is exclusive, an event without DTEND lasts its
    // one day, two holidays on one day are listed by name.
    {"HolidayList", "holidays.ics", "UTC", {2027, 1, 1}, {2027, 12, 31},
     {{"2027-01-01", {"New Year's Day"}}, {"2027-03-26", {"Good Friday"}},
      {"2027-03-29", {"Easter Monday"}}, {"2027-05-01", {"Labour Day"}},
      {"2027-05-09", {"Europe Day", "Mother's Day"}},
      {"2027-12-25", {"Christmas"}}, {"2027-12-26", {"Christmas"}}}},
    // All-day dates do not move with the zone.
    {"HolidaysFarEast", "holidays.ics", "Pacific/Kiritimati", {2027, 12, 1}, {2027, 12, 31},
     {{"2027-12-25", {"Christmas"}}, {"2027-12-26", {"Christmas"}}}},
    // FREQ=YEARLY from 1985 lands on 10 December 2027; a 29 February
    // birthday has no instance in 2027 (an invalid date is skipped).
    {"BirthdaysIn2027", "birthdays.ics", "UTC", {2027, 1, 1}, {2027, 12, 31},
     {{"2027-12-10", {"Ada's birthday"}}}},
    {"LeapBirthdayIn2028", "birthdays.ics", "UTC", {2028, 2, 1}, {2028, 3, 31},
     {{"2028-02-29", {"Leap birthday"}}}},
    // Weekly, COUNT=6 from Wednesday 6 January: 6, 13, 20, 27 January, 3 and
    // 10 February. The EXDATE takes 20 January (it still counts towards
    // COUNT); the override moves 27 January to Thursday 28th at 18:00.
    {"WeeklyWithExdateAndMove", "weekly_club.ics", "Europe/Berlin", {2027, 1, 1}, {2027, 2, 28},
     {{"2027-01-06", {"19:30 Training"}}, {"2027-01-13", {"19:30 Training"}},
      {"2027-01-28", {"18:00 Training (moved)"}}, {"2027-02-03", {"19:30 Training"}},
      {"2027-02-10", {"19:30 Training"}}}},
    // 09:00 in New York is 14:00 UTC before the US change to summer time on
    // Sunday 14 March 2027 and 13:00 UTC from then; Berlin is UTC+1 until 28
    // March: 15:00 then 14:00. 20:00 EDT on 29 March is 00:00 UTC on the
    // 30th, 02:00 in Berlin (UTC+2 by then): the next day.
    {"NewYorkShownInBerlin", "new_york.ics", "Europe/Berlin", {2027, 3, 1}, {2027, 3, 31},
     {{"2027-03-12", {"15:00 Stand-up"}}, {"2027-03-13", {"15:00 Stand-up"}},
      {"2027-03-14", {"14:00 Stand-up"}}, {"2027-03-15", {"14:00 Stand-up"}},
      {"2027-03-16", {"14:00 Stand-up"}}, {"2027-03-30", {"02:00 Late call"}}}},
    {"NewYorkShownAtHome", "new_york.ics", "America/New_York", {2027, 3, 1}, {2027, 3, 31},
     {{"2027-03-12", {"09:00 Stand-up"}}, {"2027-03-13", {"09:00 Stand-up"}},
      {"2027-03-14", {"09:00 Stand-up"}}, {"2027-03-15", {"09:00 Stand-up"}},
      {"2027-03-16", {"09:00 Stand-up"}}, {"2027-03-29", {"20:00 Late call"}}}},
    // Three days (DTEND 29 April is exclusive); a timed event from Friday
    // 20:00 to Sunday 00:00 covers Friday (with its time) and Saturday only;
    // DURATION:P2D on a date covers two days.
    {"MultiDay", "conference.ics", "Europe/Berlin", {2027, 4, 1}, {2027, 5, 31},
     {{"2027-04-26", {"Conference"}}, {"2027-04-27", {"Conference"}},
      {"2027-04-28", {"Conference"}}, {"2027-04-30", {"20:00 Long party"}},
      {"2027-05-01", {"Long party"}}, {"2027-05-10", {"Retreat"}},
      {"2027-05-11", {"Retreat"}}}},
    // Only the days asked for: the conference's last day alone.
    {"MultiDayCutByTheRange", "conference.ics", "Europe/Berlin", {2027, 4, 28}, {2027, 4, 28},
     {{"2027-04-28", {"Conference"}}}},
    // Weekly on Tuesdays 1, 8, 15, 22 June; 15 June cancelled by its
    // override, the gala cancelled whole, the VTODO is no event.
    {"Cancelled", "cancelled.ics", "UTC", {2027, 6, 1}, {2027, 6, 30},
     {{"2027-06-01", {"17:00 Choir"}}, {"2027-06-08", {"17:00 Choir"}},
      {"2027-06-22", {"17:00 Choir"}}}},
};
// clang-format on

class Fixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(Fixtures, DaysAndTexts) {
  const FixtureCase& c = GetParam();
  const std::string text = Slurp(std::string(MONTHPAGE_EVENTS_DATA "/") + c.file);
  ASSERT_FALSE(text.empty()) << c.file;
  EXPECT_EQ(Flatten(ReadText(text, c.zone, c.first, c.last)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Reader, Fixtures, testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

// Rules from RFC 5545's examples (section 3.8.5.3), with the dates the RFC
// lists for them, in New York as there.
struct RuleCase {
  const char* name;
  const char* dtstart;  // with its TZID
  const char* rule;
  CivilDay first;
  CivilDay last;
  std::vector<std::string> days;
};

// clang-format off
const RuleCase kRules[] = {
    {"EveryFridayThe13th", "DTSTART;TZID=America/New_York:19970902T090000",
     "RRULE:FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13", {1998, 1, 1}, {1999, 12, 31},
     {"1998-02-13", "1998-03-13", "1998-11-13", "1999-08-13"}},
    {"UsElectionDay", "DTSTART;TZID=America/New_York:19961105T090000",
     "RRULE:FREQ=YEARLY;INTERVAL=4;BYMONTH=11;BYDAY=TU;BYMONTHDAY=2,3,4,5,6,7,8",
     {1996, 1, 1}, {2004, 12, 31}, {"1996-11-05", "2000-11-07", "2004-11-02"}},
    {"EveryOtherDayInSeptember", "DTSTART;TZID=America/New_York:19970902T090000",
     "RRULE:FREQ=DAILY;INTERVAL=2;UNTIL=19970912T130000Z", {1997, 9, 1}, {1997, 9, 30},
     {"1997-09-02", "1997-09-04", "1997-09-06", "1997-09-08", "1997-09-10", "1997-09-12"}},
    {"SecondToLastMondayOfTheMonth", "DTSTART;TZID=America/New_York:19970922T090000",
     "RRULE:FREQ=MONTHLY;COUNT=6;BYDAY=-2MO", {1997, 9, 1}, {1998, 12, 31},
     {"1997-09-22", "1997-10-20", "1997-11-17", "1997-12-22", "1998-01-19", "1998-02-16"}},
    // Every 3rd year's 1st, 100th and 200th day, 10 times, from 1 January 1997.
    {"DaysOfTheYearEveryThirdYear", "DTSTART;TZID=America/New_York:19970101T090000",
     "RRULE:FREQ=YEARLY;INTERVAL=3;COUNT=10;BYYEARDAY=1,100,200", {2000, 1, 1}, {2003, 12, 31},
     {"2000-01-01", "2000-04-09", "2000-07-18", "2003-01-01", "2003-04-10", "2003-07-19"}},
};
// clang-format on

class Rules : public testing::TestWithParam<RuleCase> {};

std::string EventWith(const std::string& dtstart, const std::string& rule) {
  return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//t//t//EN\nBEGIN:VEVENT\nUID:r@t\n"
         "DTSTAMP:19970901T000000Z\n" + dtstart + "\n" + rule + "\nSUMMARY:R\nEND:VEVENT\n"
         "END:VCALENDAR\n";
}

TEST_P(Rules, DaysTheRfcLists) {
  const RuleCase& c = GetParam();
  const Days days = Flatten(ReadText(EventWith(c.dtstart, c.rule), "America/New_York", c.first, c.last));
  std::vector<std::string> found;
  for (const auto& [day, lines] : days) found.push_back(day);
  EXPECT_EQ(found, c.days);
}

INSTANTIATE_TEST_SUITE_P(Reader, Rules, testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reader, HourlyRuleKeepsItsPhaseAfterTheJumpToThePage) {
  // Every 5 hours from 1997-01-01 00:00 in New York's wall clock: 10,957
  // days (30 years, 7 of them leap) or 262,968 hours = 5 * 52,593 + 3 lie
  // between the two New Year midnights, so the last instance of 2026 is at
  // 21:00 and 2027-01-01 has 02:00, 07:00, 12:00, 17:00 and 22:00.
  const EventsByDay events = ReadText(EventWith("DTSTART;TZID=America/New_York:19970101T000000",
                                                "RRULE:FREQ=HOURLY;INTERVAL=5"),
                                      "America/New_York", {2027, 1, 1}, {2027, 1, 1});
  EXPECT_EQ(Flatten(events), (Days{{"2027-01-01", {"02:00 R", "07:00 R", "12:00 R", "17:00 R",
                                                    "22:00 R"}}}));
}

TEST(Reader, EndlessSecondlyRuleIsBounded) {
  // One event a second, for ever: the reader stops after its bound of rule
  // steps, about two and a third days of a 31-day page, and returns.
  const EventsByDay events = ReadText(EventWith("DTSTART:19970101T000000Z", "RRULE:FREQ=SECONDLY"),
                                      "UTC", {2027, 1, 1}, {2027, 1, 31});
  int64_t total = 0;
  for (const auto& [day, list] : events) total += list.count;
  ASSERT_FALSE(events.empty());
  EXPECT_LE(total, kMaxRuleSteps);
  // A day keeps its count though it keeps only its first few lines.
  EXPECT_EQ(events.begin()->second.count, 86400);
  EXPECT_EQ(events.begin()->second.first.size(), DayEvents::kKept);
  EXPECT_EQ(events.begin()->second.first.front().Line(), "00:00 R");
}

TEST(Reader, ManyEndlessRulesShareOneBoundForTheWholeReading) {
  // Ten endless rules with small bounds: 1,000 steps each, 3,500 in all,
  // and two more for starting each rule. The first three take their 1,000
  // and the fourth the last 492; the others get none. Each rule's first
  // step, one second before the page, is not on it.
  std::string text = "BEGIN:VCALENDAR\n";
  for (int i = 0; i < 10; ++i) {
    text += "BEGIN:VEVENT\nUID:" + std::to_string(i) +
            "\nDTSTART:19970101T000000Z\nRRULE:FREQ=SECONDLY\nSUMMARY:S\nEND:VEVENT\n";
  }
  text += "END:VCALENDAR\n";
  const EventsByDay events = ReadEventSources({{"many.ics", text}}, "UTC", {2027, 1, 1},
                                              {2027, 1, 31}, ReadLimits{1000, 400000, 3500});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events.begin()->second.count, 3 * 999 + 491);
}

TEST(Reader, NotUtf8ComesOutAsReplacementCharacters) {
  const EventsByDay events =
      ReadText("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270105\n"
               "SUMMARY:caf\xE9 \xC3\xA9t\xE9\nEND:VEVENT\nEND:VCALENDAR\n",
               "UTC", {2027, 1, 1}, {2027, 1, 31});
  EXPECT_EQ(Flatten(events),
            (Days{{"2027-01-05", {"caf\xEF\xBF\xBD \xC3\xA9t\xEF\xBF\xBD"}}}));
}

// A year sheet's days: the lines of each day, all-day ones first and
// counted, a day with only timed events among them with none.
TEST(EventTypes, SheetLinesCountTheAllDayOnes) {
  const EventsByDay events = ReadText(
      Calendar(Event("DTSTART;VALUE=DATE:20270310\nDTEND;VALUE=DATE:20270312\nSUMMARY:Fair\n") +
               Event("DTSTART:20270310T093000Z\nSUMMARY:Dentist\n") +
               Event("DTSTART:20270320T180000Z\nSUMMARY:Dinner\n")),
      "UTC", {2027, 3, 1}, {2027, 3, 31});
  const std::vector<SheetDayLines> days = MonthSheetLines(events, 2027, 3);
  ASSERT_EQ(days.size(), 31u);
  EXPECT_EQ(days[9].day.lines, (std::vector<std::string>{"Fair", "09:30 Dentist"}));
  EXPECT_EQ(days[9].day.count, 2);
  EXPECT_EQ(days[9].allDayLines, 1);
  EXPECT_EQ(days[10].day.lines, std::vector<std::string>{"Fair"});
  EXPECT_EQ(days[10].allDayLines, 1);
  EXPECT_EQ(days[19].day.lines, std::vector<std::string>{"18:00 Dinner"});
  EXPECT_EQ(days[19].allDayLines, 0);
  EXPECT_EQ(days[0].day.count, 0);
}

// Byte sequences that are not UTF-8, each one replacement character per bad
// byte, from the UTF-8 definition (RFC 3629): no overlong forms, no UTF-16
// surrogates, nothing past U+10FFFF, no sequence cut short.
TEST(EventTypes, ValidUtf8ReplacesWhatIsNotUtf8) {
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"\xC3\xA5 \xE2\x80\xA6 \xF0\x9F\x8E\x82", "\xC3\xA5 \xE2\x80\xA6 \xF0\x9F\x8E\x82"},
      {"caf\xE9", "caf" + r},                         // Latin-1
      {"\xC0\xAF", r + r},                             // overlong "/"
      {"\xE0\x80\xAF", r + r + r},                     // overlong, three bytes
      {"\xED\xA0\x80", r + r + r},                     // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},             // past U+10FFFF
      {"a\xE2\x80", "a" + r + r},                      // cut short at the end
      {"\xE2\x80" "a", r + r + "a"},                   // cut short before a letter
  };
  for (const auto& c : cases) EXPECT_EQ(ValidUtf8(c.in), c.out) << c.in;
}

// ---- Bad input: "FILE:LINE: reason", the line worked out by hand ----------

struct BadCase {
  const char* name;
  std::string text;
  std::string message;  // the start of the message
};

const std::string kHead = "BEGIN:VCALENDAR\nVERSION:2.0\n";  // lines 1 and 2

// ASCII text as UTF-16, as some Windows programs save it.
std::string Utf16(const std::string& ascii, bool bigEndian, bool byteOrderMark) {
  std::string out = byteOrderMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (const char c : ascii) {
    out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return out;
}

const std::string kBadStart = "BEGIN:VEVENT\nSUMMARY:x\nDTSTART:tomorrow\nEND:VEVENT\n";

// clang-format off
const BadCase kBad[] = {
    {"NotICalendar", "\x89PNG\r\n\x1a\n", "bad.ics:1: not an iCalendar file"},
    {"NotICalendarWithNulBytesLater", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
     "bad.ics:1: not an iCalendar file"},
    {"EmptyFile", "", "bad.ics:1: not an iCalendar file"},
    {"VCardInstead", "BEGIN:VCARD\nFN:Ada\nEND:VCARD\n", "bad.ics:1: not an iCalendar file"},
    {"EndWithoutBegin", kHead + "END:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:3: END:VEVENT where END:VCALENDAR (for line 1) was due"},
    {"EventNeverEnded", kHead + "BEGIN:VEVENT\nDTSTART:20270101T100000Z\nEND:VCALENDAR\n",
     "bad.ics:5: END:VCALENDAR where END:VEVENT (for line 3) was due"},
    {"CalendarNeverEnded", kHead + "BEGIN:VEVENT\nDTSTART:20270101T100000Z\nEND:VEVENT\n",
     "bad.ics:1: BEGIN:VCALENDAR is never ended"},
    // Outside an event, a line that cannot be read is not one event's loss.
    {"LineWithoutColonOutsideAnEvent", kHead + "X-WR-CALNAME Holidays\nEND:VCALENDAR\n",
     "bad.ics:3: not a NAME:VALUE line"},
    {"NulByteOutsideAnEvent", kHead + std::string("X-WR-CALNAME:a\0b\n", 17) + "END:VCALENDAR\n",
     "bad.ics:3: a NUL byte"},
    // UTF-16 is named as such, not as the NUL bytes it is full of.
    {"Utf16LittleEndian", Utf16(kHead + kBadStart + "END:VCALENDAR\n", false, true),
     "bad.ics: UTF-16 text; save the calendar as UTF-8"},
    {"Utf16BigEndian", Utf16(kHead + kBadStart + "END:VCALENDAR\n", true, true),
     "bad.ics: UTF-16 text; save the calendar as UTF-8"},
    {"Utf16WithoutByteOrderMark", Utf16(kHead + kBadStart + "END:VCALENDAR\n", false, false),
     "bad.ics: UTF-16 text; save the calendar as UTF-8"},
    // What one event may hold, so that libical's copy of it stays small.
    {"EventWithTooManyDates", kHead + "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20270101\nRDATE;VALUE=DATE:" +
     Repeated("20270102,", 5000) + "20270103\nEND:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:5: an event with more than 5,000 dates, rules and other lines this program reads"},
    {"LineWithTooManyParameters", kHead + "BEGIN:VEVENT\nDTSTART" + Repeated(";X-A=1", 17) +
     ":20270101T100000Z\nEND:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:4: more than 16 parameters on one line"},
};
// clang-format on

class BadInput : public testing::TestWithParam<BadCase> {};

TEST_P(BadInput, SaysWhereAndWhy) {
  const BadCase& c = GetParam();
  KeepAsFuzzSeed(c.name, c.text);
  try {
    ReadEventSources({{"bad.ics", c.text}}, "UTC", {2027, 1, 1}, {2027, 12, 31});
    FAIL() << "read without an error";
  } catch (const EventsError& error) {
    EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Reader, BadInput, testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- An event with a line that cannot be read is left out, and told -------

struct SkippedCase {
  const char* name;
  std::string events;  // from line 3 of the calendar, before a good event
  std::string told;    // the one line told
};

// An event on 12 March 2027 after each case's events: it is still drawn.
const std::string kGood = Event("DTSTART;VALUE=DATE:20270312\nSUMMARY:Good\n");

// clang-format off
const SkippedCase kSkipped[] = {
    // A line of a description that lost its fold (real feeds have them):
    // the whole calendar was refused for it.
    {"StrayLineInDescription", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20270310\nSUMMARY:Party\n"
     "DESCRIPTION:Bring food\nand drinks\nEND:VEVENT\n",
     "bad.ics:7: not a NAME:VALUE line: 'and drinks' (event skipped)"},
    {"NoThirtiethOfFebruary", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20270230\nSUMMARY:Never\nEND:VEVENT\n",
     "bad.ics:4: DTSTART names no real day or time: '20270230' (event skipped)"},
    {"LineWithoutColon", "BEGIN:VEVENT\nDTSTART 20270101\nEND:VEVENT\n",
     "bad.ics:4: not a NAME:VALUE line: 'DTSTART 20270101' (event skipped)"},
    // Its only colon is inside a quoted parameter value, so it has no value:
    // the parameters were searched past the line's end.
    {"ColonOnlyInsideQuotes", "BEGIN:VEVENT\nDTSTART;X-A=\"b:c\"\nEND:VEVENT\n",
     "bad.ics:4: not a NAME:VALUE line: 'DTSTART;X-A=\"b:c\"' (event skipped)"},
    {"BadStart", kBadStart,
     "bad.ics:5: Can't parse as DATE-TIME value in DTSTART property: 'tomorrow' (event skipped)"},
    {"NoThirteenthMonth", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20271301\nEND:VEVENT\n",
     "bad.ics:4: DTSTART names no real day or time: '20271301' (event skipped)"},
    {"NoHour25", "BEGIN:VEVENT\nDTSTART:20270101T100000\nDTEND:20270101T250000\nEND:VEVENT\n",
     "bad.ics:5: DTEND names no real day or time: '20270101T250000' (event skipped)"},
    {"BadRule", "BEGIN:VEVENT\nDTSTART:20270101T100000Z\nRRULE:FREQ=FORTNIGHTLY\nEND:VEVENT\n",
     "bad.ics:5: Can't parse as RECUR value in RRULE property: 'FREQ=FORTNIGHTLY' (event skipped)"},
    {"NoStart", "BEGIN:VEVENT\nSUMMARY:x\nEND:VEVENT\n", "bad.ics:3: an event without DTSTART (event skipped)"},
    {"SecondEventBad", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20270311\nSUMMARY:First\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTEND:20270101T100000Z\nEND:VEVENT\n",
     "bad.ics:7: an event without DTSTART (event skipped)"},
    {"NulByte", std::string("BEGIN:VEVENT\nSUMMARY:a\0b\n", 25) + "END:VEVENT\n",
     "bad.ics:4: a NUL byte, which iCalendar text cannot hold (event skipped)"},
    // The line of a fault inside an event, when other components wrap it or
    // sit inside it: these were reported at another event's line or at the
    // event's BEGIN.
    {"EventAfterAnEventInsideAnotherComponent",
     "BEGIN:X-WRAPPER\nBEGIN:VEVENT\nDTSTART:20270101T100000Z\nEND:VEVENT\nEND:X-WRAPPER\n" + kBadStart,
     "bad.ics:10: Can't parse as DATE-TIME value in DTSTART property: 'tomorrow' (event skipped)"},
    {"StartOfAComponentInsideTheEventFirst",
     "BEGIN:VEVENT\nBEGIN:X-PART\nDTSTART:20270101T100000Z\nEND:X-PART\nDTSTART:tomorrow\nEND:VEVENT\n",
     "bad.ics:7: Can't parse as DATE-TIME value in DTSTART property: 'tomorrow' (event skipped)"},
    {"FoldedInsideTheName", "BEGIN:VEVENT\nSUMMARY:x\nDTST\n ART:tomorrow\nEND:VEVENT\n",
     "bad.ics:5: Can't parse as DATE-TIME value in DTSTART property: 'tomorrow' (event skipped)"},
    // libical repeats nothing in year 0 right: a daily rule from 1 January
    // of year 0 gave that day and then nothing until year 1 began.
    {"RuleFromYearZero", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:00000101\nRRULE:FREQ=DAILY\nEND:VEVENT\n",
     "bad.ics:5: RRULE from a DTSTART in year 0, which cannot be repeated; rules must start in year 1 "
     "or later (event skipped)"},
    {"CountFromYearZero", "BEGIN:VEVENT\nRRULE:FREQ=DAILY;COUNT=100\nDTSTART:00001231T120000Z\nEND:VEVENT\n",
     "bad.ics:4: RRULE from a DTSTART in year 0, which cannot be repeated; rules must start in year 1 "
     "or later (event skipped)"},
    // An override that cannot be read leaves its instance to the series.
    {"BadOverride", "BEGIN:VEVENT\nUID:s\nDTSTART;VALUE=DATE:20270305\nRRULE:FREQ=WEEKLY;COUNT=2\n"
     "SUMMARY:Series\nEND:VEVENT\nBEGIN:VEVENT\nUID:s\nRECURRENCE-ID;VALUE=DATE:20270305\n"
     "DTSTART;VALUE=DATE:20270230\nEND:VEVENT\n",
     "bad.ics:12: DTSTART names no real day or time: '20270230' (event skipped)"},
};
// clang-format on

class Skipped : public testing::TestWithParam<SkippedCase> {};

TEST_P(Skipped, TheEventIsToldAndTheRestDrawn) {
  const SkippedCase& c = GetParam();
  const std::string text = Calendar(c.events + kGood);
  KeepAsFuzzSeed(c.name, text);
  const Reading reading = ReadAsPrograms({{"bad.ics", text}}, "UTC", {2027, 3, 1}, {2027, 3, 31});
  EXPECT_EQ(reading.skipped, std::vector<std::string>{c.told});
  // The first event of SecondEventBad and the series of BadOverride (5 and
  // 12 March) are good.
  const std::string name = c.name;
  EXPECT_EQ(reading.days, name == "SecondEventBad" ? "2027-03-11: First; 2027-03-12: Good"
                          : name == "BadOverride"  ? "2027-03-05: Series; 2027-03-12: Good, Series"
                                                   : "2027-03-12: Good");
}

INSTANTIATE_TEST_SUITE_P(Reader, Skipped, testing::ValuesIn(kSkipped),
                         [](const auto& info) { return std::string(info.param.name); });

// Each skipped event is told once, in the files' order, the first ten of
// them; then how many more. Twelve events, each with a stray line on its
// fourth line (the events start on lines 3, 8, .. 58), and one of them with
// a second fault that is not told again.
TEST(Reader, TenSkippedEventsAreToldThenHowManyMore) {
  std::string events;
  std::vector<std::string> told;
  for (int i = 0; i < 12; ++i) {
    events += "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20270310\nSUMMARY:" + std::to_string(i) +
              "\nstray line\nEND:VEVENT\n";
    if (i < 10) {
      told.push_back("two.ics:" + std::to_string(6 + 5 * i) +
                     ": not a NAME:VALUE line: 'stray line' (event skipped)");
    }
  }
  told.push_back("2 more events skipped");
  const std::vector<EventSource> sources{
      {"one.ics", Calendar(Event("DTSTART;VALUE=DATE:20270310\nSUMMARY:One\n"))},
      {"two.ics", Calendar(events + kGood)}};
  const Reading reading = ReadAsPrograms(sources, "UTC", {2027, 3, 1}, {2027, 3, 31});
  EXPECT_EQ(reading.skipped, told);
  EXPECT_EQ(reading.days, "2027-03-10: One; 2027-03-12: Good");
}

// ---- The index asked for one month at a time --------------------------------

// Events whose instances the index must not miss when it works out only the
// events that can reach a month: yearly rules kept to a month and spread
// over the year, instances that run into the next month or that the display
// zone moves into another, ends by UNTIL and COUNT, dates before DTSTART,
// an override moved to another month.
const std::string kReachingEvents = Calendar(
    Event("UID:a\nDTSTART;VALUE=DATE:19850131\nDTEND;VALUE=DATE:19850203\nRRULE:FREQ=YEARLY\n"
          "SUMMARY:Over the month's end\n") +
    Event(
        "UID:b\nDTSTART;TZID=America/New_York:20201231T230000\nDURATION:PT30M\nRRULE:FREQ=YEARLY\n"
        "SUMMARY:New Year's Eve in New York\n") +
    Event("UID:c\nDTSTART;TZID=Pacific/Kiritimati:20200301T003000\nRRULE:FREQ=YEARLY\n"
          "SUMMARY:Early on the first\n") +
    Event("UID:n\nDTSTART;TZID=America/New_York:20210228T230000\nRRULE:FREQ=YEARLY\n"
          "SUMMARY:Late on the 28th\n") +
    Event("UID:d\nDTSTART;TZID=Europe/"
          "Berlin:20200329T090000\nRRULE:FREQ=YEARLY;BYMONTH=3,10;BYDAY=-1SU\n"
          "SUMMARY:Clocks\n") +
    Event("UID:e\nDTSTART;VALUE=DATE:20200115\nRRULE:FREQ=YEARLY;BYMONTHDAY=15\nSUMMARY:Every "
          "15th\n") +
    Event("UID:f\nDTSTART;VALUE=DATE:20200106\nRRULE:FREQ=YEARLY;BYWEEKNO=20;BYDAY=MO\nSUMMARY:"
          "Week 20\n") +
    Event("UID:g\nDTSTART:20260105T100000Z\nRRULE:FREQ=WEEKLY;UNTIL=20270301T000000Z\nSUMMARY:"
          "Weekly\n") +
    Event("UID:h\nDTSTART:20270320T080000Z\nRRULE:FREQ=DAILY;COUNT=20\nSUMMARY:Twenty days\n") +
    Event(
        "UID:i\nDTSTART;VALUE=DATE:20270601\nRDATE;VALUE=DATE:20260704,20281225\nSUMMARY:Dates\n") +
    Event("UID:j\nDTSTART;VALUE=DATE:20260610\nRRULE:FREQ=YEARLY\nEXDATE;VALUE=DATE:20270610\n"
          "SUMMARY:Yearly in June\n") +
    Event("UID:j\nRECURRENCE-ID;VALUE=DATE:20280610\nDTSTART;VALUE=DATE:20280905\nSUMMARY:Moved to "
          "September\n") +
    Event("UID:k\nDTSTART:20270228T220000Z\nRRULE:FREQ=HOURLY;INTERVAL=7;COUNT=12\nSUMMARY:"
          "Hourly\n") +
    Event("UID:l\nDTSTART;VALUE=DATE:20260801\nRRULE:FREQ=MONTHLY;BYDAY=1FR\nSUMMARY:First "
          "Friday\n") +
    Event("UID:m\nDTSTART;VALUE=DATE:20270402\nSUMMARY:Once\n"));

// Each month from 2026 to 2028 asked of an index read without pages must
// show what a reading of all those months at once shows on its days.
TEST(Index, EveryMonthAsAReadingOfTheWholeSpanShowsIt) {
  const auto monthText = [](const EventsByDay& days, int32_t year, int month) {
    EventsByDay in;
    for (const auto& [day, events] : days) {
      const CivilDay civil = DayOf(day);
      if (civil.year == year && civil.month == month) in.emplace(day, events);
    }
    return DaysText(in);
  };
  const std::vector<EventSource> sources{{"reach.ics", kReachingEvents}};
  for (const char* zone : {"Asia/Tokyo", "America/New_York", "UTC"}) {
    const EventsByDay whole = ReadEventSources(sources, zone, {2026, 1, 1}, {2028, 12, 31});
    const std::unique_ptr<EventsIndex> index = IndexEventSources(sources, zone);
    for (int32_t year = 2026; year <= 2028; ++year) {
      for (int month = 1; month <= 12; ++month) {
        const int64_t first = DayNumber({year, month, 1});
        int64_t last = first + 27;
        while (DayOf(last + 1).month == month) ++last;
        EXPECT_EQ(DaysText(index->Days(DayOf(first), DayOf(last))), monthText(whole, year, month))
            << zone << " " << year << "-" << month;
      }
    }
  }
}

// The same for the hand-written fixtures and the real exports, over the
// months their cases name.
TEST(Index, FixturesMonthByMonth) {
  std::vector<std::pair<std::string, const char*>> files;
  for (const FixtureCase& c : kFixtures) {
    files.emplace_back(std::string(MONTHPAGE_EVENTS_DATA "/") + c.file, c.zone);
  }
  for (const char* real : {"recur_instances.ics", "issue-62-moved-event.ics",
                           "each-week-but-two-deleted.ics", "swedish.ics"}) {
    const std::string path = std::string(MONTHPAGE_REAL_ICALENDAR "/") + real;
    if (std::filesystem::exists(path)) files.emplace_back(path, "Europe/Berlin");
  }
  for (const auto& [path, zone] : files) {
    const std::vector<EventSource> sources = ReadEventFiles({path});
    const std::unique_ptr<EventsIndex> index = IndexEventSources(sources, zone);
    for (int32_t year : {1997, 2012, 2019, 2021, 2023, 2027, 2028}) {
      for (int month = 1; month <= 12; ++month) {
        const CivilDay first{year, month, 1};
        int64_t last = DayNumber(first) + 27;
        while (DayOf(last + 1).month == month) ++last;
        EXPECT_EQ(DaysText(index->Days(first, DayOf(last))),
                  DaysText(ReadEventSources(sources, zone, first, DayOf(last))))
            << path << " " << year << "-" << month;
      }
    }
  }
}

// ---- Patterns of real exports ----------------------------------------------

// London's rules as Exchange writes them, from 1601.
const std::string kExchangeLondon =
    "BEGIN:VTIMEZONE\nTZID:GMT Standard Time\nBEGIN:STANDARD\nDTSTART:16010101T020000\n"
    "TZOFFSETFROM:+0100\nTZOFFSETTO:+0000\nRRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=10\n"
    "END:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:16010101T010000\nTZOFFSETFROM:+0000\n"
    "TZOFFSETTO:+0100\nRRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=3\nEND:DAYLIGHT\n"
    "END:VTIMEZONE\n";

// A weekly all-day series from Thursday 21 May 2020, three times (21 and 28
// May, 4 June), its second instance moved to Friday 29 May by an override
// whose RECURRENCE-ID is the date-time recurrenceId.
std::string MovedInstance(const std::string& recurrenceId) {
  return Calendar(
      Event("UID:team@example\nDTSTART;VALUE=DATE:20200521\nDTEND;VALUE=DATE:20200522\n"
            "RRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Team day\n") +
      Event(
          "UID:team@example\n" + recurrenceId +
          "\nDTSTART;VALUE=DATE:20200529\nDTEND;VALUE=DATE:20200530\nSUMMARY:Team day (moved)\n"));
}

// An all-day series from Monday 21 September 2020, daily, whose UNTIL is
// 23:00 UTC on the 23rd: midnight of the 24th in London (summer time,
// UTC+1), 19:00 on the 23rd in New York (UTC-4).
std::string EndsAtLondonMidnight(const std::string& calendarLines) {
  return Calendar(
      calendarLines +
      Event("UID:course@example\nDTSTART;VALUE=DATE:20200921\nDTEND;VALUE=DATE:20200922\n"
            "RRULE:FREQ=DAILY;UNTIL=20200923T230000Z\nSUMMARY:Course\n"));
}

struct ExportCase {
  const char* name;
  std::string text;
  const char* zone;  // the page's
  CivilDay first;
  CivilDay last;
  const char* expected;
};

const char* const kMovedOnce =
    "2020-05-21: Team day; 2020-05-29: Team day (moved); 2020-06-04: Team day";
const char* const kToThe24th =
    "2020-09-21: Course; 2020-09-22: Course; 2020-09-23: Course; 2020-09-24: Course";
const char* const kToThe23rd = "2020-09-21: Course; 2020-09-22: Course; 2020-09-23: Course";

// clang-format off
const ExportCase kExports[] = {
    // Exchange 2010 and Google name an all-day series's instance by its
    // midnight: it was shown on 28 May as well as on the 29th.
    {"OverrideByDateTimeInAZone", MovedInstance("RECURRENCE-ID;TZID=GMT Standard Time:20200528T000000"),
     "Europe/London", {2020, 5, 1}, {2020, 6, 30}, kMovedOnce},
    {"OverrideByDateTimeInUtc", MovedInstance("RECURRENCE-ID:20200528T000000Z"),
     "America/New_York", {2020, 5, 1}, {2020, 6, 30}, kMovedOnce},
    {"OverrideByDate", MovedInstance("RECURRENCE-ID;VALUE=DATE:20200528"),
     "UTC", {2020, 5, 1}, {2020, 6, 30}, kMovedOnce},
    // UNTIL read in the calendar's own zone (its VTIMEZONE, else its
    // X-WR-TIMEZONE), else in the page's: the last day was lost.
    {"UntilInTheCalendarsVtimezone", EndsAtLondonMidnight(kExchangeLondon),
     "UTC", {2020, 9, 1}, {2020, 9, 30}, kToThe24th},
    {"UntilInTheCalendarsNamedZone", EndsAtLondonMidnight("X-WR-TIMEZONE:Europe/London\n"),
     "UTC", {2020, 9, 1}, {2020, 9, 30}, kToThe24th},
    {"UntilInThePagesZone", EndsAtLondonMidnight(""),
     "Europe/London", {2020, 9, 1}, {2020, 9, 30}, kToThe24th},
    {"UntilInUtc", EndsAtLondonMidnight(""), "UTC", {2020, 9, 1}, {2020, 9, 30}, kToThe23rd},
    {"UntilInNewYork", EndsAtLondonMidnight("X-WR-TIMEZONE:America/New_York\n"),
     "Europe/London", {2020, 9, 1}, {2020, 9, 30}, kToThe23rd},
    // Windows zone names without a VTIMEZONE floated: 10:00 shown as 10:00
    // anywhere. 10:00 in Berlin on 10 March 2027 (winter time, UTC+1) is
    // 04:00 in New York (UTC-5 until 14 March); 10:00 in London on 10 July
    // (UTC+1) is 05:00 there (UTC-4); Tokyo is UTC+9 all year.
    {"WindowsZoneName", Calendar(Event("DTSTART;TZID=W. Europe Standard Time:20270310T100000\nSUMMARY:Call\n")),
     "America/New_York", {2027, 3, 1}, {2027, 3, 31}, "2027-03-10: 04:00 Call"},
    {"WindowsZoneNameInSummer", Calendar(Event("DTSTART;TZID=GMT Standard Time:20270710T100000\nSUMMARY:Call\n")),
     "America/New_York", {2027, 7, 1}, {2027, 7, 31}, "2027-07-10: 05:00 Call"},
    {"WindowsZoneNameOfARule", Calendar(Event("DTSTART;TZID=Tokyo Standard Time:20270310T100000\n"
                                              "RRULE:FREQ=DAILY;COUNT=2\nSUMMARY:Call\n")),
     "UTC", {2027, 3, 1}, {2027, 3, 31}, "2027-03-10: 01:00 Call; 2027-03-11: 01:00 Call"},
    // A VTIMEZONE of that name still comes first: here UTC+3 all year.
    {"WindowsZoneNameOfTheFilesOwnZone",
     Calendar("BEGIN:VTIMEZONE\nTZID:W. Europe Standard Time\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
              "TZOFFSETFROM:+0300\nTZOFFSETTO:+0300\nEND:STANDARD\nEND:VTIMEZONE\n" +
              Event("DTSTART;TZID=W. Europe Standard Time:20270310T100000\nSUMMARY:Call\n")),
     "UTC", {2027, 3, 1}, {2027, 3, 31}, "2027-03-10: 07:00 Call"},
    // Without a summary, or with an empty one, calendar programs show
    // "(no title)"; the cell had a line nobody could see.
    {"EmptySummary", Calendar(Event("DTSTART;VALUE=DATE:20270310\nSUMMARY:\n") +
                              Event("DTSTART:20270311T100000Z\n") +
                              Event("DTSTART;VALUE=DATE:20270312\nSUMMARY:   \n")),
     "UTC", {2027, 3, 1}, {2027, 3, 31},
     "2027-03-10: (no title); 2027-03-11: 10:00 (no title); 2027-03-12: (no title)"},
};
// clang-format on

class RealExportPatterns : public testing::TestWithParam<ExportCase> {};

TEST_P(RealExportPatterns, DaysAndTexts) {
  const ExportCase& c = GetParam();
  KeepAsFuzzSeed(c.name, c.text);
  const Reading reading = ReadAsPrograms({{"export.ics", c.text}}, c.zone, c.first, c.last);
  EXPECT_EQ(reading.days, c.expected);
  EXPECT_EQ(reading.skipped, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Reader, RealExportPatterns, testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reader, UnknownDisplayZoneIsAnError) {
  EXPECT_THROW(ReadText(kHead + "END:VCALENDAR\n", "Mars/Olympus_Mons", {2027, 1, 1}, {2027, 1, 1}),
               EventsError);
}

// ---- Calendars that are odd but good --------------------------------------

struct OddCase {
  const char* name;
  std::string text;
  CivilDay first;
  CivilDay last;
  Days expected;  // in UTC
};

// clang-format off
const OddCase kOdd[] = {
    // Parameters of any length: the line check cut a line at about 200
    // characters and then found no colon in it.
    {"LongParameters", Calendar(Event("DTSTART:20270310T100000Z\nATTENDEE;CN=\"" + Repeated("Ada Lovelace ", 25) +
     "\";ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:ada@example.com\nSUMMARY:Meeting\n")),
     {2027, 3, 1}, {2027, 3, 31}, {{"2027-03-10", {"10:00 Meeting"}}}},
    // Line ends of old Macs, CR alone, with a folded line.
    {"CarriageReturnLineEnds", "BEGIN:VCALENDAR\rVERSION:2.0\rBEGIN:VEVENT\rDTSTART;VALUE=DATE:20270310\r"
     "SUMMARY:Old\r Mac\rEND:VEVENT\rEND:VCALENDAR\r",
     {2027, 3, 1}, {2027, 3, 31}, {{"2027-03-10", {"OldMac"}}}},
    // A carriage return inside a line of a file whose lines end in CR LF
    // stays in its line (and becomes a space in the summary).
    {"CarriageReturnInsideALine", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270310\r\n"
     "SUMMARY:Old\rMac\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     {2027, 3, 1}, {2027, 3, 31}, {{"2027-03-10", {"Old Mac"}}}},
    // An event of its own in year 0 (there is no rule to repeat).
    {"SingleEventInYearZero", Calendar(Event("DTSTART;VALUE=DATE:00000101\nSUMMARY:Zero\n")),
     {0, 1, 1}, {0, 1, 31}, {{"0000-01-01", {"Zero"}}}},
};
// clang-format on

class OddButGood : public testing::TestWithParam<OddCase> {};

TEST_P(OddButGood, DaysAndTexts) {
  const OddCase& c = GetParam();
  KeepAsFuzzSeed(c.name, c.text);
  EXPECT_EQ(Flatten(ReadText(c.text, "UTC", c.first, c.last)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Reader, OddButGood, testing::ValuesIn(kOdd),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A TZID is a zone's name, never a path --------------------------------

std::string ZoneNamed(const std::string& tzid, const std::string& offset) {
  return "BEGIN:VTIMEZONE\nTZID:" + tzid +
         "\nBEGIN:STANDARD\nDTSTART:19700101T000000\nTZOFFSETFROM:" + offset +
         "\nTZOFFSETTO:" + offset + "\nEND:STANDARD\nEND:VTIMEZONE\n";
}

// Asia/Tokyo is UTC+9 all year: 10:00 there is 01:00 UTC. A TZID that names
// neither a VTIMEZONE of the file nor a zone of the system's database is an
// unknown zone, and its time floats: 10:00 shown in UTC is 10:00. libical
// took such a TZID as a path under /usr/share/zoneinfo, so that one leading
// out of it opened any file: a FIFO blocked the reading for ever, a zone
// file planted anywhere was used. Each reading runs in a child.
TEST(ZoneNames, ATzidIsANameNeverAPath) {
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("tzid-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  std::filesystem::copy_file("/usr/share/zoneinfo/Asia/Tokyo", folder / "Planted",
                             std::filesystem::copy_options::overwrite_existing);
  // From the zone database's folder up to the root, and down again.
  const std::string up = "../../../../../../../../../..";
  const std::string planted = up + (folder / "Planted").string();
  const struct {
    const char* name;
    std::string tzid;
    std::string zones;  // the file's VTIMEZONEs
    const char* expected;
  } cases[] = {
      {"KnownZone", "Asia/Tokyo", "", "2027-03-10: 01:00 S"},
      {"KnownZoneWithLibicalsPrefix", "/freeassociation.sourceforge.net/Asia/Tokyo", "",
       "2027-03-10: 01:00 S"},
      {"TheFilesOwnZoneOfThatName", planted, ZoneNamed(planted, "+0900"), "2027-03-10: 01:00 S"},
      {"PlantedZoneFile", planted, "", "2027-03-10: 10:00 S"},
      {"AbsolutePathOfIt", (folder / "Planted").string(), "", "2027-03-10: 10:00 S"},
      {"Fifo", up + (folder / "fifo").string(), "", "2027-03-10: 10:00 S"},
      {"FileOfTheSystem", up + "/etc/passwd", "", "2027-03-10: 10:00 S"},
      {"FolderOfTheDatabase", "Asia", "", "2027-03-10: 10:00 S"},
  };
  for (const auto& c : cases) {
    const std::string text =
        Calendar(c.zones + Event("DTSTART;TZID=" + c.tzid + ":20270310T100000\nSUMMARY:S\n"));
    EXPECT_EQ(InChild([&] {
                return Outcome([&] { return ReadText(text, "UTC", {2027, 3, 10}, {2027, 3, 10}); });
              }),
              c.expected)
        << c.name;
  }
  std::filesystem::remove_all(folder);
}

// ---- Files whose reading hung or ran for minutes ---------------------------

struct BoundedCase {
  const char* name;
  std::string text;
  std::string expected;  // the outcome in UTC on 10 March 2027
  ReadLimits limits = {};
};

const std::string kNormal = Event("DTSTART:20270310T100000Z\nSUMMARY:Normal\n");
const std::string kUsesZone = Event("DTSTART;TZID=Bad:20270310T100000\nSUMMARY:Zoned\n");

// A VTIMEZONE whose one rule starts in year 1; it is on lines 3 to 11.
std::string ZoneFromYearOne(const std::string& rule) {
  return "BEGIN:VTIMEZONE\nTZID:Bad\nBEGIN:STANDARD\nDTSTART:00010101T000000\nRRULE:" + rule +
         "\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0100\nEND:STANDARD\nEND:VTIMEZONE\n";
}

std::string Sequence(int from, int to) {
  std::string list;
  for (int i = from; i <= to; ++i) list += (i == from ? "" : ",") + std::to_string(i);
  return list;
}

// clang-format off
const BoundedCase kBounded[] = {
    // libical lists every change of a zone's clocks from the zone's start to
    // the years it is asked about: from year 1, a change each second grew the
    // process by 7 MB a second until it was killed, and one each hour or day
    // by hundreds of megabytes. Zones change their clocks by yearly rules.
    {"ZoneChangingEverySecond", Calendar(ZoneFromYearOne("FREQ=SECONDLY") + kUsesZone),
     "error: bad.ics:3: time zone 'Bad' changes its clocks by a rule that is not yearly (FREQ=SECONDLY)"},
    {"ZoneChangingEveryHour", Calendar(ZoneFromYearOne("FREQ=HOURLY") + kUsesZone),
     "error: bad.ics:3: time zone 'Bad' changes its clocks by a rule that is not yearly (FREQ=HOURLY)"},
    {"ZoneChangingEveryDay", Calendar(ZoneFromYearOne("FREQ=DAILY") + kUsesZone),
     "error: bad.ics:3: time zone 'Bad' changes its clocks by a rule that is not yearly (FREQ=DAILY)"},
    // Yearly, but every second of New Year's Day: 86,400 changes a year.
    {"ZoneChangingEverySecondOfADay",
     Calendar(ZoneFromYearOne("FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=1;BYHOUR=" + Sequence(0, 23) +
                              ";BYMINUTE=" + Sequence(0, 59) + ";BYSECOND=" + Sequence(0, 59)) + kUsesZone),
     "error: bad.ics:3: time zone 'Bad' changes its clocks more than 100,000 times"},
    // A zone no event uses costs nothing.
    {"UnusedZone", Calendar(ZoneFromYearOne("FREQ=SECONDLY") + kNormal), "2027-03-10: 10:00 Normal"},
    // Rules that never match: each step of libical's looked at every day
    // (every second) up to the year 2582, 0.45 s an event for a daily rule,
    // hours for a rule by the second; a monthly one looked at every month up
    // to the year 20000. Each shows its DTSTART, on 1 January.
    {"NeverMatchingDaily",
     Calendar(Repeated(Event("DTSTART:20270101T100000Z\nRRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=31\n"
                             "SUMMARY:Never\n"), 64) + kNormal),
     "2027-03-10: 10:00 Normal"},
    {"NeverMatchingSecondly",
     Calendar(Event("DTSTART:20270101T100000Z\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=31\n"
                    "SUMMARY:Never\n") + kNormal),
     "2027-03-10: 10:00 Normal"},
    // (libical's search takes about a second and counts as 200,000 steps:
    // with a tenth of a reading's usual bound, one rule is searched.)
    {"NeverMatchingMonthly",
     Calendar(Repeated(Event("DTSTART:20270101T100000Z\nRRULE:FREQ=MONTHLY;BYMONTHDAY=1;BYSETPOS=2\n"
                             "SUMMARY:Never\n"), 32) + kNormal),
     "2027-03-10: 10:00 Normal", {kMaxRuleSteps, kMaxEventDays, kMaxReadSteps / 10}},
    // Every second of 29 February 2028 and no other: the first step looked
    // at every second of the year before.
    {"RarelyMatchingSecondly",
     Calendar(Event("DTSTART:20270301T000000Z\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=29\nSUMMARY:Leap\n") +
              kNormal),
     "2027-03-10: 10:00 Normal"},
    // One long line, even of a property the reader passes over, took
    // libical's line reader a time that grew with the square of its length:
    // 8 MB took 27 s.
    {"LongLineOfAnIgnoredProperty",
     Calendar(Event("DTSTART:20270310T100000Z\nX-LONG:" + std::string(8 << 20, 'a') + "\nSUMMARY:Normal\n")),
     "2027-03-10: 10:00 Normal"},
    // The line check paired each END:VEVENT with every event before it:
    // 400,000 events took 31 s before the first was found to have no start.
    // None has one: the first ten are told (their BEGIN lines 3, 5, .. 21).
    {"ManyEventsWithoutStart", Calendar(Repeated("BEGIN:VEVENT\nEND:VEVENT\n", 400000)),
     [] {
       std::string told;
       for (int line = 3; line <= 21; line += 2) {
         told += "\nbad.ics:" + std::to_string(line) + ": an event without DTSTART (event skipped)";
       }
       return told + "\n399,990 more events skipped";
     }()},
};
// clang-format on

class Bounded : public testing::TestWithParam<BoundedCase> {};

TEST_P(Bounded, ReadingEnds) {
  const BoundedCase& c = GetParam();
  KeepAsFuzzSeed(c.name, c.text);
  EXPECT_EQ(InChild([&] {
              return OutcomeWithSkipped({{"bad.ics", c.text}}, "UTC", {2027, 3, 10}, {2027, 3, 10},
                                        c.limits);
            }),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(Reader, Bounded, testing::ValuesIn(kBounded),
                         [](const auto& info) { return std::string(info.param.name); });

// Steps stand for libical's time only roughly, so a reading also has a
// time of its own: here a twentieth of a second for an endless rule by the
// second with bounds of steps it would take minutes to reach.
TEST(Reader, AReadingHasItsTime) {
  const std::string text =
      Calendar(Event("DTSTART:20270301T000000Z\nRRULE:FREQ=SECONDLY\nSUMMARY:S\n"));
  const std::string outcome = InChild([&] {
    return Outcome([&] {
      return ReadEventSources({{"busy.ics", text}}, "UTC", {2027, 3, 1}, {2027, 3, 31},
                              ReadLimits{LONG_MAX, LONG_MAX, LONG_MAX, 0.05});
    });
  });
  EXPECT_EQ(outcome.substr(0, 56), "error: busy.ics: working out its events takes more than ")
      << outcome;
}

// A summary is kept only as long as a cell could ever show it.
TEST(Reader, LongSummaryIsCut) {
  const std::string text =
      Calendar(Event("DTSTART;VALUE=DATE:20270310\nSUMMARY:" + std::string(8 << 20, 'a') + "\n"));
  const Days days = Flatten(ReadText(text, "UTC", {2027, 3, 10}, {2027, 3, 10}));
  ASSERT_EQ(days.size(), 1u);
  const std::string& line = days.begin()->second.at(0);
  EXPECT_GE(line.size(), 64u);
  EXPECT_LE(line.size(), 1024u);
  EXPECT_EQ(line.find_first_not_of('a'), std::string::npos);
}

#if !defined(__SANITIZE_ADDRESS__)  // AddressSanitizer reserves terabytes of address space
// What a reading may take besides the file's own bytes, as README states it:
// the file's size again and 128 MiB.
long long ReadingMemory(std::size_t fileBytes) {
  return static_cast<long long>(fileBytes) + (128LL << 20);
}

// Lines the reader passes over cost nothing to keep: 60 million empty lines
// took 1.16 GB, 9.4 million properties of one event 3.6 GB (half as many
// here).
TEST(Reader, MemoryStaysWithinItsBound) {
  // Events of one line each besides their start, and one that is shown.
  const std::string tiny =
      Repeated("BEGIN:VEVENT\nDTSTART:20270311T100000Z\nSUMMARY:Tiny\nEND:VEVENT\n", 400'000);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"EmptyLines", Calendar(kNormal + std::string(30'000'000, '\n'))},
      {"PropertiesOfOneEvent", Calendar(Event("DTSTART:20270310T100000Z\nSUMMARY:Normal\n" +
                                              Repeated("X-A:1\n", 5'000'000)))},
      {"ManySmallEvents", Calendar(tiny + kNormal + tiny)},
  };
  for (const auto& c : cases) {
    const std::vector<EventSource> sources{{"big.ics", c.text}};
    // For the renderer's pages, and indexed for any page, as the window reads.
    EXPECT_EQ(InChild(
                  [&] {
                    return Outcome([&] {
                      return ReadEventSources(sources, "UTC", {2027, 3, 10}, {2027, 3, 10});
                    });
                  },
                  ReadingMemory(c.text.size())),
              "2027-03-10: 10:00 Normal")
        << c.name;
    EXPECT_EQ(InChild(
                  [&] {
                    return Outcome([&] {
                      return IndexEventSources(sources, "UTC")->Days({2027, 3, 10}, {2027, 3, 10});
                    });
                  },
                  ReadingMemory(c.text.size())),
              "2027-03-10: 10:00 Normal")
        << c.name << ", indexed";
  }
}
#endif

TEST(EventFiles, UnreadableFilesNameTheFileAndTheReason) {
  const std::filesystem::path folder = testing::TempDir();
  const std::string missing = (folder / "no-such-calendar.ics").string();
  const std::string big = (folder / "big-calendar.ics").string();
  std::filesystem::resize_file(
      (std::ofstream(big) << "BEGIN:VCALENDAR\n", std::filesystem::path(big)), kMaxEventFileBytes + 1);
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {missing, missing + ": No such file or directory"},
      {folder.string(), folder.string() + ": Is a directory"},
      {big, big + ": larger than 64 MiB"},
  };
  for (const auto& c : cases) {
    try {
      ReadEventFiles({c.file});
      ADD_FAILURE() << c.file << " was read";
    } catch (const EventsError& error) {
      EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
    }
  }
  std::filesystem::remove(big);
}

// A second "-" would find standard input used up and read as an empty file.
TEST(EventFiles, StandardInputIsReadOnce) {
  EXPECT_EQ(InChild([] {
              const int nothing = open("/dev/null", O_RDONLY);
              dup2(nothing, STDIN_FILENO);
              try {
                ReadEventFiles({"-", "-"});
                return std::string("read");
              } catch (const EventsError& error) {
                return std::string(error.what());
              }
            }),
            "standard input can be read only once, but --events - is given twice");
}

TEST(EventFiles, ZoneNames) {
  for (const char* zone : {"Europe/Berlin", "America/New_York", "UTC", "Asia/Kolkata"}) {
    EXPECT_TRUE(TimeZoneKnown(zone)) << zone;
  }
  for (const char* zone : {"", "Mars/Olympus_Mons", "/etc/passwd", "../../../etc/passwd",
                           "Europe", "zone.tab"}) {
    EXPECT_FALSE(TimeZoneKnown(zone)) << zone;
  }
}

// ---- Real exports of other calendar programs -------------------------------

struct RealCase {
  const char* name;
  const char* file;
  const char* zone;
  CivilDay first;
  CivilDay last;
  Days expected;
};

// clang-format off
const RealCase kReal[] = {
    // The moved first instance, an RDATE list, an RDATE moved a day by its
    // override, EXDATEs; the empty VTIMEZONE, the alarm and the unknown
    // component are passed over.
    {"ZimbraExport", "recur_instances.ics", "America/Los_Angeles", {2012, 10, 1}, {2012, 12, 31},
     {{"2012-10-02", {"15:00 Crazy Event Thingy!"}},
      {"2012-11-06", {"10:00 Crazy Event Thingy!", "20:00 Crazy Event Thingy!"}},
      {"2012-11-10", {"10:00 Crazy Event Thingy!"}},
      {"2012-11-30", {"10:00 Crazy Event Thingy!"}}}},
    // The last Friday of each month, the one of 31 December moved to the 17th.
    {"GoogleExport", "issue-62-moved-event.ics", "Europe/Berlin", {2021, 11, 1}, {2021, 12, 31},
     {{"2021-11-26", {"21:30 Karaoke"}}, {"2021-12-17", {"21:30 Karaoke"}}}},
    // 00:30 in Berlin is 23:30 the day before in London, in winter and in
    // summer alike (both change on 31 March 2019).
    {"ThunderbirdExportInLondon", "each-week-but-two-deleted.ics", "Europe/London",
     {2019, 3, 1}, {2019, 4, 30},
     {{"2019-03-03", {"23:30 test6"}}, {"2019-03-17", {"23:30 test6"}},
      {"2019-03-31", {"23:30 test6"}}, {"2019-04-07", {"23:30 test6"}},
      {"2019-04-14", {"23:30 test6"}}, {"2019-04-21", {"23:30 test6"}}}},
    // Easter 2023 was 9 April, Ascension 18 May, Whitsun 28 May, which is
    // also Swedish Mother's Day (the last Sunday of May).
    {"SwedishHolidays", "swedish.ics", "Europe/Stockholm", {2023, 4, 1}, {2023, 5, 31},
     {{"2023-04-06", {"Skärtorsdagen"}}, {"2023-04-07", {"Långfredagen"}},
      {"2023-04-08", {"Påskafton"}}, {"2023-04-09", {"Påskdagen"}},
      {"2023-04-10", {"Annandag påsk"}}, {"2023-04-30", {"Valborgsmässoafton"}},
      {"2023-05-01", {"Första maj"}}, {"2023-05-18", {"Kristi himmelsfärdsdag"}},
      {"2023-05-27", {"Pingstafton"}}, {"2023-05-28", {"Mors dag", "Pingstdagen"}}}},
};
// clang-format on

class RealExports : public testing::TestWithParam<RealCase> {};

TEST_P(RealExports, DaysAndTexts) {
  const RealCase& c = GetParam();
  const std::string path = std::string(MONTHPAGE_REAL_ICALENDAR "/") + c.file;
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shared test data at " << path;
  EXPECT_EQ(Flatten(ReadEventSources(ReadEventFiles({path}), c.zone, c.first, c.last)),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(Reader, RealExports, testing::ValuesIn(kReal),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RealExports, RfcExamplesFillEveryDay) {
  const std::string path = MONTHPAGE_REAL_ICALENDAR "/issue_197_rfc5545_examples.ics";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shared test data at " << path;
  const EventsByDay events = ReadEventSources(ReadEventFiles({path}), "America/New_York",
                                              {1997, 9, 1}, {1997, 9, 30});
  // 2 September: 6 every 15 minutes, 4 every 90 minutes, 9:00 and 12:00
  // every 3 hours (UNTIL 17:00Z is 13:00 EDT), 24 every 20 minutes from 9:00
  // to 16:40. Later days: the 24 alone.
  ASSERT_EQ(events.count(DayNumber({1997, 9, 1})), 0u);
  const DayEvents& second = events.at(DayNumber({1997, 9, 2}));
  EXPECT_EQ(second.count, 36);
  EXPECT_EQ(second.first.front().Line(), "09:00 Every 15 minutes for 6 occurrences");
  EXPECT_EQ(second.first[4].Line(), "09:15 Every 15 minutes for 6 occurrences");
  for (int day = 3; day <= 30; ++day) {
    EXPECT_EQ(events.at(DayNumber({1997, 9, day})).count, 24) << day;
  }
}

}  // namespace
