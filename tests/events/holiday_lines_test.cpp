// SPDX-License-Identifier: MIT
// Public holidays as day lines: the holidays of a month from the regions
// asked for (German states' lists, the Bavarian law on public holidays),
// one line per name and day, first among the day's lines, a calendar's copy
// of one dropped; the same for a year sheet; and DayLines giving them with
// no calendar (and so no module) at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day_lines.h"
#include "holiday_lines.h"

namespace {

HolidayChoice Choice(std::initializer_list<const char*> codes, std::string language = "en") {
  HolidayChoice choice;
  for (const char* code : codes) {
    const RegionInfo* region = FindHolidayRegion(code);
    EXPECT_NE(region, nullptr) << code;
    if (region) choice.regions.push_back(region);
  }
  choice.language = std::move(language);
  return choice;
}

struct MonthCase {
  const char* name;
  HolidayChoice choice;
  int32_t year;
  int month;
  // day -> its lines and whether its number is bold; every other day has none.
  std::vector<std::pair<int, DayEventLines>> days;
};

void PrintTo(const MonthCase& c, std::ostream* out) { *out << c.name; }

// Easter 2027 is 28 March: Ascension 6 May, Whit Monday 17 May, Corpus
// Christi 27 May.
const MonthCase kMonths[] = {
    // New Year's Day is a holiday of Germany and of Bavaria: drawn once.
    // Epiphany holds in three states: in Germany's own list only partly,
    // in Bavaria's in full; the day is a public holiday.
    {"CountryAndItsStateOnce", Choice({"DE", "DE-BY"}), 2027, 1,
     {{1, {{"New Year's Day"}, 1, 1, true}}, {6, {{"Epiphany"}, 1, 1, true}}}},
    {"MayInBavaria", Choice({"DE-BY"}), 2027, 5,
     {{1, {{"Labour Day"}, 1, 1, true}},
      {6, {{"Ascension Day"}, 1, 1, true}},
      {17, {{"Whit Monday"}, 1, 1, true}},
      {27, {{"Corpus Christi"}, 1, 1, true}}}},
    // The Assumption in the mostly Catholic communities only, the peace
    // festival in Augsburg only: drawn, neither bold.
    {"PartialHolidaysAreNotBold", Choice({"DE-BY"}, "de"), 2027, 8,
     {{8, {{"Augsburger Hohes Friedensfest"}, 1, 1, false}},
      {15, {{"Mariä Himmelfahrt"}, 1, 1, false}}}},
    // The last Monday of May is England's spring bank holiday and the
    // United States' Memorial Day: both, in the order the regions were given.
    {"RegionsInTheOrderGiven", Choice({"GB-ENG", "US"}), 2027, 5,
     {{3, {{"Early May bank holiday"}, 1, 1, true}},
      {31, {{"Spring bank holiday", "Memorial Day"}, 2, 2, true}}}},
    {"RegionsInTheOtherOrder", Choice({"US", "GB-ENG"}), 2027, 5,
     {{3, {{"Early May bank holiday"}, 1, 1, true}},
      {31, {{"Memorial Day", "Spring bank holiday"}, 2, 2, true}}}},
    // The International Women's Day is Berlin's alone (since 2019).
    {"BerlinsOwnDay", Choice({"DE-BE"}), 2027, 3,
     {{8, {{"International Women's Day"}, 1, 1, true}},
      {26, {{"Good Friday"}, 1, 1, true}},
      {29, {{"Easter Monday"}, 1, 1, true}}}},
};

class HolidayMonths : public ::testing::TestWithParam<MonthCase> {};

TEST_P(HolidayMonths, EachHolidayOnceBeforeTheDaysLines) {
  const MonthCase& c = GetParam();
  std::vector<DayEventLines> days;
  PutHolidaysFirst(HolidaysOfMonth(c.choice, c.year, c.month), days);
  ASSERT_EQ(days.size(), 31u);
  std::vector<DayEventLines> expected(31);
  for (const auto& [day, lines] : c.days) expected[static_cast<std::size_t>(day - 1)] = lines;
  for (std::size_t d = 0; d < 31; ++d) {
    SCOPED_TRACE("day " + std::to_string(d + 1));
    EXPECT_EQ(days[d].lines, expected[d].lines);
    EXPECT_EQ(days[d].count, expected[d].count);
    EXPECT_EQ(days[d].holidays, expected[d].holidays);
    EXPECT_EQ(days[d].publicHoliday, expected[d].publicHoliday);
  }
}

INSTANTIATE_TEST_SUITE_P(Regions, HolidayMonths, ::testing::ValuesIn(kMonths),
                         [](const auto& info) { return std::string(info.param.name); });

// A calendar holding New Year's Day as an all-day event, written its own
// way, and a party that evening: the holiday's line stands for the first,
// the party stays, and the day counts two lines.
TEST(HolidayLines, CalendarsCopyOfAHolidayIsDropped) {
  const int32_t year = 2027;
  const int64_t newYear = DayNumber({year, 1, 1});
  EventsByDay events;
  events[newYear].Add(true, 0, "  NEW YEAR'S DAY ");
  events[newYear].Add(false, 20 * 60, "Party");
  // The same name on another day is another event.
  events[newYear + 1].Add(true, 0, "New Year's Day");

  const MonthHolidays holidays = HolidaysOfMonth(Choice({"DE"}), year, 1);
  DropHolidayEvents(holidays, year, 1, events);
  std::vector<DayEventLines> days = MonthEventLines(events, year, 1);
  PutHolidaysFirst(holidays, days);

  EXPECT_EQ(days[0].lines, (std::vector<std::string>{"New Year's Day", "20:00 Party"}));
  EXPECT_EQ(days[0].count, 2);
  EXPECT_EQ(days[0].holidays, 1);
  EXPECT_EQ(days[1].lines, (std::vector<std::string>{"New Year's Day"}));
  EXPECT_EQ(days[1].holidays, 0);
}

// On a year sheet the holidays are all-day lines, before the calendar's.
TEST(HolidayLines, SheetListsHolidaysFirstAmongTheAllDayLines) {
  const int32_t year = 2027;
  EventsByDay events;
  events[DayNumber({year, 5, 1})].Add(true, 0, "Market");
  const MonthHolidays holidays = HolidaysOfMonth(Choice({"DE-BY"}), year, 5);
  std::vector<SheetDayLines> days = MonthSheetLines(events, year, 5);
  PutHolidaysFirst(holidays, days);
  EXPECT_EQ(days[0].day.lines, (std::vector<std::string>{"Labour Day", "Market"}));
  EXPECT_EQ(days[0].allDayLines, 2);
  EXPECT_EQ(days[0].day.count, 2);
  EXPECT_EQ(days[5].day.lines, (std::vector<std::string>{"Ascension Day"}));
  EXPECT_EQ(days[5].allDayLines, 1);
}

// Holidays need no calendar: DayLines gives them without reading any file
// (and so without the events module), for a page and for a sheet; without
// holidays either, no lines at all, as before.
TEST(HolidayLines, DayLinesGiveHolidaysWithoutCalendars) {
  DayLines lines(Choice({"US"}));
  EXPECT_TRUE(lines.HasLines());
  EXPECT_FALSE(lines.HasCalendars());
  // Juneteenth 2021, a Saturday, observed on Friday 18 June (OPM's list).
  const std::vector<DayEventLines> june = lines.Month(2021, 6);
  ASSERT_EQ(june.size(), 31u);
  EXPECT_EQ(june[17].lines,
            (std::vector<std::string>{"Juneteenth National Independence Day (observed)"}));
  EXPECT_TRUE(june[17].publicHoliday);
  EXPECT_EQ(june[18].lines, (std::vector<std::string>{"Juneteenth National Independence Day"}));
  const std::vector<SheetDayLines> sheet = lines.SheetMonth(2021, 6);
  EXPECT_EQ(sheet[17].allDayLines, 1);

  DayLines none;
  EXPECT_FALSE(none.HasLines());
  EXPECT_TRUE(none.Month(2021, 6).empty());
  EXPECT_TRUE(none.SheetMonth(2021, 6).empty());
}

TEST(HolidayLines, EarlierYearsNoteNamesTheRegionAndItsFirstYear) {
  EXPECT_EQ(EarlierYearsNote(*FindHolidayRegion("de-by")),
            "holidays of DE-BY are known from 1995; earlier pages are drawn without them");
}

}  // namespace
