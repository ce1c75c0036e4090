// SPDX-License-Identifier: MIT
// The rule engine on small tables of its own: each kind of date rule on
// hand-worked days, the substitution rules where they chain or stop, the
// language of a substitute's suffix, a country with a federal law of its own,
// and the 32-bit ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "holiday_rules.h"
#include "holidays.h"
#include "meeus.h"

namespace {

using namespace holiday_rules;

constexpr CivilDay kListed[] = {{2030, 6, 1}, {2031, 6, 7}};
constexpr Move kMoved[] = {{{2026, 7, 3}, "en=Moved day (once)"}};

constexpr Rule kEveryKind[] = {
    {.names = "en=Leap day", .date = Fixed(2, 29)},
    {.names = "en=Fifth Friday of March", .date = Nth(5, kFriday, 3)},
    {.names = "en=Last Sunday of February", .date = Last(kSunday, 2)},
    {.names = "en=Wednesday before 23 November",
     .date = WeekdayNear(kWednesday, Relation::kBefore, 11, 23)},
    {.names = "en=Monday on or before 24 May",
     .date = WeekdayNear(kMonday, Relation::kOnOrBefore, 5, 24)},
    {.names = "en=Saturday on or after 20 June",
     .date = WeekdayNear(kSaturday, Relation::kOnOrAfter, 6, 20)},
    {.names = "en=Monday after 1 January", .date = WeekdayNear(kMonday, Relation::kAfter, 1, 1)},
    {.names = "en=Whit Monday", .date = Easter(50)},
    {.names = "en=Orthodox Good Friday", .date = OrthodoxEaster(-2)},
    {.names = "en=Vernal equinox", .date = VernalEquinox()},
    {.names = "en=Once", .date = Once(2024, 7, 1)},
    {.names = "en=Listed", .date = OnDates(kListed)},
    {.names = "en=Moved day", .date = Fixed(7, 1), .from = 2025, .to = 2027, .moved = kMoved},
    {.names = "en=Australia Day", .date = MovedOffWeekend(1, 26, 2, 1)},
    {.names = "en=Canada Day", .date = MovedOffWeekend(7, 1, 0, 1)},
    {.names = "en=Christmas Day (additional day)", .date = AfterWeekend(12, 25, 2, 2)},
    {.names = "en=St Brigid's Day", .date = ByWeekday(2, 1, {0, 6, 5, 4, 0, 2, 1})},
};

constexpr HolidayCountry kKinds = {.code = "ZZ",
                                   .name = "Every kind",
                                   .languages = "en",
                                   .firstYear = INT32_MIN,
                                   .subdivisions = {},
                                   .rules = kEveryKind};

RegionInfo Fixture(const HolidayCountry& country) {
  return {country.code, country.name, country.languages, country.firstYear, &country, -1};
}

std::string Text(CivilDay d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// The days of one named holiday in one year.
std::vector<std::string> DaysOf(const RegionInfo& region, const std::string& name, int32_t year) {
  std::vector<std::string> days;
  for (const Holiday& h : HolidaysBetween(region, {year, 1, 1}, {year, 12, 31}, "en")) {
    if (h.name == name) days.push_back(Text(h.day));
  }
  return days;
}

struct RuleDay {
  const char* why;
  const char* name;
  int32_t year;
  std::vector<std::string> days;
};

std::ostream& operator<<(std::ostream& os, const RuleDay& c) { return os << c.why; }

class RuleDays : public ::testing::TestWithParam<RuleDay> {};

TEST_P(RuleDays, OnTheHandWorkedDay) {
  const RuleDay& c = GetParam();
  EXPECT_EQ(DaysOf(Fixture(kKinds), c.name, c.year), c.days);
}

// Days from the printed calendar of each year; Whit Monday and the Orthodox
// Good Friday from the churches' calendars; Victoria Day (Canada) and
// Midsummer Day (Sweden) are the day-near rules' real users.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleDays,
    ::testing::Values(
        RuleDay{"LeapDay2024", "Leap day", 2024, {"2024-2-29"}},
        RuleDay{"LeapDay2023_None", "Leap day", 2023, {}},
        RuleDay{"LeapDay2100_None", "Leap day", 2100, {}},
        RuleDay{"LeapDay2000", "Leap day", 2000, {"2000-2-29"}},
        RuleDay{"FifthFriday2024", "Fifth Friday of March", 2024, {"2024-3-29"}},
        RuleDay{"FifthFriday2023_LastDayOfMonth", "Fifth Friday of March", 2023, {"2023-3-31"}},
        RuleDay{"FifthFriday2025_None", "Fifth Friday of March", 2025, {}},
        RuleDay{"LastSunday2024_LeapFebruary", "Last Sunday of February", 2024, {"2024-2-25"}},
        RuleDay{"LastSunday2026", "Last Sunday of February", 2026, {"2026-2-22"}},
        RuleDay{"WednesdayBefore2022_AnchorIsAWednesday",
                "Wednesday before 23 November",
                2022,
                {"2022-11-16"}},
        RuleDay{"WednesdayBefore2023", "Wednesday before 23 November", 2023, {"2023-11-22"}},
        RuleDay{"VictoriaDay2021_OnTheAnchor", "Monday on or before 24 May", 2021, {"2021-5-24"}},
        RuleDay{"VictoriaDay2024", "Monday on or before 24 May", 2024, {"2024-5-20"}},
        RuleDay{"Midsummer2023", "Saturday on or after 20 June", 2023, {"2023-6-24"}},
        RuleDay{"Midsummer2025", "Saturday on or after 20 June", 2025, {"2025-6-21"}},
        RuleDay{"MondayAfter2024_AnchorIsAMonday", "Monday after 1 January", 2024, {"2024-1-8"}},
        RuleDay{"MondayAfter2025", "Monday after 1 January", 2025, {"2025-1-6"}},
        RuleDay{"WhitMonday2024", "Whit Monday", 2024, {"2024-5-20"}},
        RuleDay{"WhitMonday2025", "Whit Monday", 2025, {"2025-6-9"}},
        RuleDay{"OrthodoxGoodFriday2024", "Orthodox Good Friday", 2024, {"2024-5-3"}},
        RuleDay{"OrthodoxGoodFriday2025", "Orthodox Good Friday", 2025, {"2025-4-18"}},
        RuleDay{"Equinox2024", "Vernal equinox", 2024, {"2024-3-20"}},
        RuleDay{"Equinox2151_None", "Vernal equinox", 2151, {}},
        RuleDay{"Once2024", "Once", 2024, {"2024-7-1"}}, RuleDay{"Once2025_None", "Once", 2025, {}},
        RuleDay{"Listed2031", "Listed", 2031, {"2031-6-7"}},
        RuleDay{"Listed2032_None", "Listed", 2032, {}},
        RuleDay{"Moved2025_OnItsDay", "Moved day", 2025, {"2025-7-1"}},
        RuleDay{"Moved2026_ElsewhereUnderItsName", "Moved day (once)", 2026, {"2026-7-3"}},
        RuleDay{"Moved2026_NotOnItsDay", "Moved day", 2026, {}},
        RuleDay{"Moved2028_RuleEnded", "Moved day", 2028, {}},
        RuleDay{"AustraliaDay2019_SaturdayToMonday", "Australia Day", 2019, {"2019-1-28"}},
        RuleDay{"AustraliaDay2020_SundayToMonday", "Australia Day", 2020, {"2020-1-27"}},
        RuleDay{"AustraliaDay2021_OnItsTuesday", "Australia Day", 2021, {"2021-1-26"}},
        RuleDay{"CanadaDay2018_SundayToMonday", "Canada Day", 2018, {"2018-7-2"}},
        RuleDay{"CanadaDay2017_StaysOnItsSaturday", "Canada Day", 2017, {"2017-7-1"}},
        RuleDay{"AdditionalDay2021_MondayAfterSaturday",
                "Christmas Day (additional day)",
                2021,
                {"2021-12-27"}},
        RuleDay{"AdditionalDay2022_TuesdayAfterSunday",
                "Christmas Day (additional day)",
                2022,
                {"2022-12-27"}},
        RuleDay{"AdditionalDay2023_NoneAfterAMonday", "Christmas Day (additional day)", 2023, {}},
        RuleDay{"StBrigid2024_FirstMondayAfterAThursday", "St Brigid's Day", 2024, {"2024-2-5"}},
        RuleDay{"StBrigid2030_OnAFriday", "St Brigid's Day", 2030, {"2030-2-1"}},
        RuleDay{"StBrigid2027_OnAMonday", "St Brigid's Day", 2027, {"2027-2-1"}},
        RuleDay{"StBrigid2026_SundayToMonday", "St Brigid's Day", 2026, {"2026-2-2"}}));

// Far from today a Julian year's Easter falls in another Gregorian year, and
// where its Gregorian day crosses New Year (every ~49,000 years) a Gregorian
// year has two or none. The expected days come from each Julian year's
// Easter (meeus.h) placed in its Gregorian year, over 6,000 years around such
// a crossing near two far places.
TEST(Rules, OrthodoxEasterTwiceOrNeverInAGregorianYear) {
  const auto goodFriday = [](int64_t julian) { return DayOf(meeus::OrthodoxEaster(julian) - 2); };
  const auto dayOfYear = [](CivilDay d) { return DayNumber(d) - DayNumber({d.year, 1, 1}); };
  for (int64_t centre : {-1500000000, 2000000000}) {
    // The crossing: Good Friday's day of the year drops from December to January.
    int64_t julian = centre;
    while (dayOfYear(goodFriday(julian + 500)) > dayOfYear(goodFriday(julian)) - 180) julian += 500;
    const int32_t firstYear = goodFriday(julian).year - 3000;
    const int32_t lastYear = goodFriday(julian).year + 3000;
    // The Julian year whose Good Friday opens the span (Julian and Gregorian
    // years run about equally fast, so a few corrections find it), then each
    // Julian year's Good Friday in order until one falls after the span.
    for (int i = 0; i < 5; ++i) julian += firstYear - goodFriday(julian).year;
    std::vector<std::string> expected;
    for (julian -= 3;; ++julian) {
      const CivilDay day = goodFriday(julian);
      if (day.year > lastYear) break;
      if (day.year >= firstYear) expected.push_back(Text(day));
    }
    std::vector<std::string> actual;
    int twice = 0, never = 0, previousYear = firstYear - 1;
    for (const Holiday& h :
         HolidaysBetween(Fixture(kKinds), {firstYear, 1, 1}, {lastYear, 12, 31}, "en")) {
      if (h.name != "Orthodox Good Friday") continue;
      actual.push_back(Text(h.day));
      twice += h.day.year == previousYear;
      never += h.day.year > previousYear + 1;
      previousYear = h.day.year;
    }
    EXPECT_EQ(actual, expected);
    EXPECT_GT(twice, 0) << centre;
    EXPECT_GT(never, 0) << centre;
  }
}

// Holidays over a weekend and the Monday after it (25-27 December 2021 were
// Saturday to Monday), New Year's Day 2022 on a Saturday, 30 December 2023 on
// a Saturday before New Year's Day on the Monday, 4 July 2021 on a Sunday but
// never made up, and a holiday named only in German on Sunday 2 May 2021.
constexpr Rule kWeekend[] = {
    {.names = "de=Erster|en=First", .date = Fixed(12, 25)},
    {.names = "de=Zweiter|en=Second", .date = Fixed(12, 26)},
    {.names = "de=Dritter|en=Third", .date = Fixed(12, 27)},
    {.names = "de=Dreißigster|en=Thirtieth", .date = Fixed(12, 30)},
    {.names = "de=Neujahr|en=New Year", .date = Fixed(1, 1)},
    {.names = "de=Nie ersetzt|en=Never made up", .date = Fixed(7, 4), .observed = false},
    {.names = "de=Nur deutsch", .date = Fixed(5, 2)},
};

constexpr std::string_view kLabel = "de={} (Ersatztag)|en={} (substitute)";

template <Substitution rule>
constexpr Observance kFrom2021[] = {{rule, {2021, 1, 1}, kLastDay, kLabel}};

template <Substitution rule, int32_t firstYear = 2021>
constexpr HolidayCountry kWeekendCountry = {.code = "ZZ",
                                            .name = "Weekend",
                                            .languages = "de,en",
                                            .firstYear = firstYear,
                                            .subdivisions = {},
                                            .rules = kWeekend,
                                            .observances = kFrom2021<rule>};

struct Substitute {
  const char* why;
  const HolidayCountry* country;
  CivilDay first;
  CivilDay last;
  std::vector<std::string> days;  // "2021-12-28 First (substitute)"
};

std::ostream& operator<<(std::ostream& os, const Substitute& c) { return os << c.why; }

class Substitutes : public ::testing::TestWithParam<Substitute> {};

TEST_P(Substitutes, OnTheHandWorkedDays) {
  const Substitute& c = GetParam();
  std::vector<std::string> actual;
  for (const Holiday& h : HolidaysBetween(Fixture(*c.country), c.first, c.last, "en")) {
    actual.push_back(Text(h.day) + " " + h.name);
  }
  EXPECT_EQ(actual, c.days);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Substitutes,
    ::testing::Values(Substitute{"NextFreeWeekday_SkipsTheMondayHolidayAndTheFirstSubstitute",
                                 &kWeekendCountry<Substitution::kNextFreeWeekday>,
                                 {2021, 12, 20},
                                 {2021, 12, 31},
                                 {"2021-12-25 First", "2021-12-26 Second", "2021-12-27 Third",
                                  "2021-12-28 First (substitute)", "2021-12-29 Second (substitute)",
                                  "2021-12-30 Thirtieth"}},
                      Substitute{"NextFreeWeekday_NotOnNextYearsHoliday",
                                 &kWeekendCountry<Substitution::kNextFreeWeekday>,
                                 {2023, 12, 29},
                                 {2024, 1, 5},
                                 {"2023-12-30 Thirtieth", "2024-1-1 New Year",
                                  "2024-1-2 Thirtieth (substitute)"}},
                      Substitute{"NextFreeWeekday_LastYearsHolidayMadeUpInJanuary",
                                 &kWeekendCountry<Substitution::kNextFreeWeekday>,
                                 {2024, 1, 1},
                                 {2024, 1, 31},
                                 {"2024-1-1 New Year", "2024-1-2 Thirtieth (substitute)"}},
                      Substitute{
                          "NearestWeekday_FridayBeforeAndMondayAfter",
                          &kWeekendCountry<Substitution::kNearestWeekday>,
                          {2021, 12, 20},
                          {2021, 12, 31},
                          {"2021-12-24 First (substitute)", "2021-12-25 First", "2021-12-26 Second",
                           "2021-12-27 Third", "2021-12-27 Second (substitute)",
                           "2021-12-30 Thirtieth", "2021-12-31 New Year (substitute)"}},
                      Substitute{"NearestWeekday_NextYearsHolidayKeptOnTheLastFriday",
                                 &kWeekendCountry<Substitution::kNearestWeekday>,
                                 {2021, 12, 31},
                                 {2022, 1, 1},
                                 {"2021-12-31 New Year (substitute)", "2022-1-1 New Year"}},
                      Substitute{"NextDayIfFree_MondayIsTakenSoNone",
                                 &kWeekendCountry<Substitution::kNextDayIfFree>,
                                 {2021, 12, 20},
                                 {2021, 12, 31},
                                 {"2021-12-25 First", "2021-12-26 Second", "2021-12-27 Third",
                                  "2021-12-30 Thirtieth"}},
                      Substitute{"NextNonHoliday_TuesdayAfterTheMondayHoliday",
                                 &kWeekendCountry<Substitution::kNextNonHoliday>,
                                 {2021, 12, 20},
                                 {2021, 12, 31},
                                 {"2021-12-25 First", "2021-12-26 Second", "2021-12-27 Third",
                                  "2021-12-28 Second (substitute)", "2021-12-30 Thirtieth"}},
                      Substitute{"NeverMadeUp_StaysOnItsSunday",
                                 &kWeekendCountry<Substitution::kNextFreeWeekday>,
                                 {2021, 7, 1},
                                 {2021, 7, 31},
                                 {"2021-7-4 Never made up"}},
                      Substitute{"SuffixSpeaksTheLanguageOfTheName",
                                 &kWeekendCountry<Substitution::kNextFreeWeekday>,
                                 {2021, 5, 1},
                                 {2021, 5, 31},
                                 {"2021-5-2 Nur deutsch", "2021-5-3 Nur deutsch (Ersatztag)"}},
                      Substitute{"KnownFrom2022_NotEvenItsNewYearKeptOnTheLastFridayBefore",
                                 &kWeekendCountry<Substitution::kNearestWeekday, 2022>,
                                 {2021, 12, 1},
                                 {2022, 1, 1},
                                 {"2022-1-1 New Year"}}));

// A day between two holidays: 5 and 7 March, around Sunday 6 March 2022 and
// Monday 6 March 2023.
constexpr Rule kAround6March[] = {
    {.names = "en=Fifth", .date = Fixed(3, 5)},
    {.names = "en=Seventh", .date = Fixed(3, 7)},
};
constexpr Observance kBetween[] = {
    {Substitution::kBetweenHolidays, {2022, 1, 1}, kLastDay, "en=Between"}};
constexpr Observance kBetweenExceptSunday[] = {
    {Substitution::kBetweenHolidaysExceptSunday, {2022, 1, 1}, kLastDay, "en=Between"}};

TEST(Rules, DayBetweenHolidays) {
  const auto sixth = [](const Observance(&observances)[1], int32_t year) {
    const HolidayCountry country{.code = "ZZ",
                                 .name = "Between",
                                 .languages = "en",
                                 .firstYear = 2022,
                                 .subdivisions = {},
                                 .rules = kAround6March,
                                 .observances = observances};
    std::string names;
    for (const Holiday& h : HolidaysBetween(Fixture(country), {year, 3, 6}, {year, 3, 6}, "en")) {
      names += h.name;
    }
    return names;
  };
  EXPECT_EQ(sixth(kBetween, 2022), "Between");
  EXPECT_EQ(sixth(kBetweenExceptSunday, 2022), "");
  EXPECT_EQ(sixth(kBetween, 2023), "Between");
  EXPECT_EQ(sixth(kBetweenExceptSunday, 2023), "Between");
}

// A country whose own law has holidays (Canada's federal ones) draws those,
// from its own first year, and each subdivision its own: not their union.
constexpr Subdivision kProvinces[] = {{"ZZ-AA", "Aa"}, {"ZZ-BB", "Bb", {}, 2010}};
constexpr Rule kFederalRules[] = {
    {.names = "en=Everywhere", .date = Fixed(1, 1)},
    {.names = "en=Federal and Aa", .date = Fixed(2, 1), .in = "ZZ AA"},
    {.names = "en=Only Bb", .date = Fixed(3, 1), .in = "BB"},
};
constexpr HolidayCountry kFederal = {.code = "ZZ",
                                     .name = "Federal",
                                     .languages = "en",
                                     .firstYear = 2000,
                                     .subdivisions = kProvinces,
                                     .rules = kFederalRules,
                                     .federal = true};

TEST(Rules, FederalLawIsTheCountrysOwn) {
  const auto names = [](int subdivision, int32_t firstYear) {
    const RegionInfo region{"ZZ", "Federal", "en", firstYear, &kFederal, subdivision};
    std::vector<std::string> list;
    for (const Holiday& h : HolidaysBetween(region, {2024, 1, 1}, {2024, 12, 31}, "en")) {
      list.push_back(h.name + (h.kind == HolidayKind::kPartial ? " (partial)" : ""));
    }
    return list;
  };
  EXPECT_EQ(names(-1, 2000), (std::vector<std::string>{"Everywhere", "Federal and Aa"}));
  EXPECT_EQ(names(0, 2000), (std::vector<std::string>{"Everywhere", "Federal and Aa"}));
  EXPECT_EQ(names(1, 2010), (std::vector<std::string>{"Everywhere", "Only Bb"}));
}

// At the 32-bit ends every rule still gives its day (the equinox none), in
// order and in the year asked for; nothing reaches past the last year.
TEST(Rules, ThirtyTwoBitEnds) {
  for (int32_t year : {INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(year);
    const std::vector<Holiday> days =
        HolidaysBetween(Fixture(kKinds), {year, 1, 1}, {year, 12, 31}, "en");
    std::vector<std::string> names;
    for (size_t i = 0; i < days.size(); ++i) {
      EXPECT_EQ(days[i].day.year, year);
      if (i > 0) {
        EXPECT_LE(DayNumber(days[i - 1].day), DayNumber(days[i].day));
      }
      names.push_back(days[i].name);
    }
    // -2147483648 is a leap year (divisible by 4, not by 100); 2147483647 is odd.
    const bool leap = year == INT32_MIN;
    EXPECT_EQ(std::count(names.begin(), names.end(), "Leap day"), leap ? 1 : 0);
    for (const char* name :
         {"Last Sunday of February", "Wednesday before 23 November", "Monday on or before 24 May",
          "Saturday on or after 20 June", "Monday after 1 January", "Whit Monday", "Australia Day",
          "Canada Day", "St Brigid's Day"}) {
      EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
    EXPECT_LE(std::count(names.begin(), names.end(), "Orthodox Good Friday"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Vernal equinox"), 0);
  }
  const std::vector<Holiday> lastDays =
      HolidaysBetween(Fixture(kWeekendCountry<Substitution::kNextFreeWeekday>), {INT32_MAX, 12, 20},
                      {INT32_MAX, 12, 31}, "en");
  ASSERT_FALSE(lastDays.empty());
  EXPECT_EQ(lastDays.back().day.year, INT32_MAX);
}

}  // namespace
