// SPDX-License-Identifier: MIT
// The iCalendar reader against calendars whose days are known: fixtures
// written by hand in tests/events/data/, the examples of RFC 5545, and real
// exports of other calendar programs (read from the shared test data folder).
// Every expected day and text below was worked out by hand from the files
// and the RFC's rules.
#include "ical_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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
  // Ten endless rules with small bounds: 1,000 steps each, 3,500 in all. The
  // first three take their 1,000 and the fourth the last 500; the others
  // get none. Each rule's first step, one second before the page, is not
  // on it.
  std::string text = "BEGIN:VCALENDAR\n";
  for (int i = 0; i < 10; ++i) {
    text += "BEGIN:VEVENT\nUID:" + std::to_string(i) +
            "\nDTSTART:19970101T000000Z\nRRULE:FREQ=SECONDLY\nSUMMARY:S\nEND:VEVENT\n";
  }
  text += "END:VCALENDAR\n";
  const EventsByDay events = ReadEventSources({{"many.ics", text}}, "UTC", {2027, 1, 1},
                                              {2027, 1, 31}, ReadLimits{1000, 400000, 3500});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events.begin()->second.count, 3 * 999 + 499);
}

TEST(Reader, NotUtf8ComesOutAsReplacementCharacters) {
  const EventsByDay events =
      ReadText("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270105\n"
               "SUMMARY:caf\xE9 \xC3\xA9t\xE9\nEND:VEVENT\nEND:VCALENDAR\n",
               "UTC", {2027, 1, 1}, {2027, 1, 31});
  EXPECT_EQ(Flatten(events),
            (Days{{"2027-01-05", {"caf\xEF\xBF\xBD \xC3\xA9t\xEF\xBF\xBD"}}}));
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

// clang-format off
const BadCase kBad[] = {
    {"NotICalendar", "\x89PNG\r\n\x1a\n", "bad.ics:1: not an iCalendar file"},
    {"EmptyFile", "", "bad.ics:1: not an iCalendar file"},
    {"VCardInstead", "BEGIN:VCARD\nFN:Ada\nEND:VCARD\n", "bad.ics:1: not an iCalendar file"},
    {"EndWithoutBegin", kHead + "END:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:3: END:VEVENT where END:VCALENDAR (for line 1) was due"},
    {"EventNeverEnded", kHead + "BEGIN:VEVENT\nDTSTART:20270101T100000Z\nEND:VCALENDAR\n",
     "bad.ics:5: END:VCALENDAR where END:VEVENT (for line 3) was due"},
    {"CalendarNeverEnded", kHead + "BEGIN:VEVENT\nDTSTART:20270101T100000Z\nEND:VEVENT\n",
     "bad.ics:1: BEGIN:VCALENDAR is never ended"},
    {"LineWithoutColon", kHead + "BEGIN:VEVENT\nDTSTART 20270101\nEND:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:4: not a NAME:VALUE line"},
    {"BadStart", kHead + "BEGIN:VEVENT\nSUMMARY:x\nDTSTART:tomorrow\nEND:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:5: Can't parse as DATE-TIME value in DTSTART property: 'tomorrow'"},
    {"NoThirteenthMonth", kHead + "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20271301\nEND:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:4: DTSTART names no real day or time: '20271301'"},
    {"NoHour25", kHead + "BEGIN:VEVENT\nDTSTART:20270101T100000\nDTEND:20270101T250000\nEND:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:5: DTEND names no real day or time: '20270101T250000'"},
    {"BadRule", kHead + "BEGIN:VEVENT\nDTSTART:20270101T100000Z\nRRULE:FREQ=FORTNIGHTLY\nEND:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:5: Can't parse as RECUR value in RRULE property"},
    {"NoStart", kHead + "BEGIN:VEVENT\nSUMMARY:x\nEND:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:3: an event without DTSTART"},
    {"SecondEventBad", kHead + "BEGIN:VEVENT\nDTSTART:20270101T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTEND:20270101T100000Z\nEND:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:6: an event without DTSTART"},
    {"NulByte", kHead + std::string("BEGIN:VEVENT\nSUMMARY:a\0b\n", 23) + "END:VEVENT\nEND:VCALENDAR\n",
     "bad.ics:4: a NUL byte"},
};
// clang-format on

class BadInput : public testing::TestWithParam<BadCase> {};

TEST_P(BadInput, SaysWhereAndWhy) {
  const BadCase& c = GetParam();
  try {
    ReadEventSources({{"bad.ics", c.text}}, "UTC", {2027, 1, 1}, {2027, 12, 31});
    FAIL() << "read without an error";
  } catch (const EventsError& error) {
    EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Reader, BadInput, testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reader, UnknownDisplayZoneIsAnError) {
  EXPECT_THROW(ReadText(kHead + "END:VCALENDAR\n", "Mars/Olympus_Mons", {2027, 1, 1}, {2027, 1, 1}),
               EventsError);
}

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
