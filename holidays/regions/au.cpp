// SPDX-License-Identifier: MIT
// Australia: every public holiday is a state's or territory's, under its own
// Act; the Fair Work Act 2009 (s. 115) names the national ones and defers to
// the states for their days. Each state's law says for each holiday whether a
// weekend moves it to a weekday (the weekend day is then no holiday) or adds
// a weekday after it ("additional day"), so the tables say the same, holiday
// by holiday. A state's tables start where its present law does (below); the
// country's, the union of its states', in the latest of those years.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// The first years: ACT with Reconciliation Day (2018); NSW with s. 4 of the
// Public Holidays Act 2010 as substituted from 31 December 2011; NT with the
// weekend days kept beside their weekday (2022); QLD with Labour Day back in
// May and Easter Sunday (2017); SA under the Public Holidays Act 2023 (2024);
// TAS with the Statutory Holidays Act 2000 as in force from December 2010;
// VIC with Easter Sunday and the Grand Final Friday (2016); WA with Easter
// Sunday (2022).
constexpr Subdivision kStates[] = {
    {"AU-ACT", "Australian Capital Territory", {}, 2018},
    {"AU-NSW", "New South Wales", {}, 2012},
    {"AU-NT", "Northern Territory", {}, 2022},
    {"AU-QLD", "Queensland", {}, 2017},
    {"AU-SA", "South Australia", {}, 2024},
    {"AU-TAS", "Tasmania", {}, 2011},
    {"AU-VIC", "Victoria", {}, 2016},
    {"AU-WA", "Western Australia", {}, 2022},
};

constexpr std::string_view kNewYear = "en=New Year's Day";
constexpr std::string_view kNewYearAdded = "en=New Year's Day (additional day)";
constexpr std::string_view kLabourDay = "en=Labour Day";
constexpr std::string_view kEasterSaturday = "en=Easter Saturday";
constexpr std::string_view kEasterSunday = "en=Easter Sunday";
constexpr std::string_view kAnzac = "en=Anzac Day";
constexpr std::string_view kAnzacAdded = "en=Anzac Day (additional day)";
constexpr std::string_view kQueen = "en=Queen's Birthday";
constexpr std::string_view kKing = "en=King's Birthday";
constexpr std::string_view kChristmas = "en=Christmas Day";
constexpr std::string_view kChristmasAdded = "en=Christmas Day (additional day)";
constexpr std::string_view kBoxing = "en=Boxing Day";
constexpr std::string_view kBoxingAdded = "en=Boxing Day (additional day)";

// VIC: the Friday before the AFL Grand Final, a date the league's fixture
// sets (Public Holidays Act 1993 s. 6 (ia); by the Minister's appointment
// under s. 7 until 2019). Later years are appointed as they come.
constexpr CivilDay kGrandFinalFriday[] = {
    {2016, 9, 30}, {2017, 9, 29}, {2018, 9, 28}, {2019, 9, 27}, {2020, 10, 23},
    {2021, 9, 24}, {2022, 9, 23}, {2023, 9, 29}, {2024, 9, 27}, {2025, 9, 26},
};

// WA: the Sovereign's birthday by the Governor's proclamation each year,
// mostly the last Monday in September; in 2024 the Monday before it.
constexpr Move kWesternAustraliaKingsBirthday[] = {{{2024, 9, 23}}};

// The Acts, by code: ACT Holidays Act 1958 s. 3; NSW Public Holidays Act 2010
// s. 4; NT Public Holidays Act 1981 Sch. 2; QLD Holidays Act 1983 Schedule;
// SA Public Holidays Act 2023; TAS Statutory Holidays Act 2000 s. 4 and Sch. 1;
// VIC Public Holidays Act 1993 s. 6; WA Public and Bank Holidays Act 1972
// Sch. 2. "Every state" below means each of these lists has the day.
constexpr Rule kRules[] = {
    // Every state; TAS moves it to the Monday, the others add the Monday (the
    // 2 or 3 January of QLD's Schedule).
    {.names = kNewYear, .date = Fixed(1, 1), .in = "ACT NSW NT QLD SA VIC WA"},
    {.names = kNewYearAdded, .date = AfterWeekend(1, 1, 2, 1), .in = "ACT NSW NT QLD SA VIC WA"},
    {.names = kNewYear, .date = MovedOffWeekend(1, 1, 2, 1), .in = "TAS"},
    // Every state: 26 January, or the Monday after a weekend instead.
    {.names = "en=Australia Day", .date = MovedOffWeekend(1, 26, 2, 1)},
    // TAS Sch. 1: in the south of the state.
    {.names = "en=Royal Hobart Regatta",
     .date = Nth(2, kMonday, 2),
     .in = "TAS",
     .kind = HolidayKind::kPartial},
    // The second Monday in March.
    {.names = "en=Canberra Day", .date = Nth(2, kMonday, 3), .in = "ACT"},
    {.names = "en=Adelaide Cup Day", .date = Nth(2, kMonday, 3), .in = "SA"},
    {.names = "en=Eight Hours Day", .date = Nth(2, kMonday, 3), .in = "TAS"},
    {.names = kLabourDay, .date = Nth(2, kMonday, 3), .in = "VIC"},
    {.names = kLabourDay, .date = Nth(1, kMonday, 3), .in = "WA"},
    // Every state; Easter Saturday and Sunday where the Act names them.
    {.names = "en=Good Friday", .date = Easter(-2)},
    {.names = kEasterSaturday, .date = Easter(-1), .in = "ACT NSW NT QLD SA VIC"},
    {.names = kEasterSunday, .date = Easter(0), .in = "ACT NSW QLD SA VIC WA"},
    {.names = "en=Easter Monday", .date = Easter(1)},
    // Every state. NT and QLD move it to the Monday when it is a Sunday; ACT,
    // SA and WA add the Monday after a Saturday or a Sunday.
    {.names = kAnzac, .date = Fixed(4, 25), .in = "ACT NSW SA TAS VIC WA"},
    {.names = kAnzac, .date = MovedOffWeekend(4, 25, 0, 1), .in = "NT QLD"},
    {.names = kAnzacAdded, .date = AfterWeekend(4, 25, 2, 1), .in = "ACT SA WA"},
    // The first Monday in May.
    {.names = kLabourDay, .date = Nth(1, kMonday, 5), .in = "QLD"},
    {.names = "en=May Day", .date = Nth(1, kMonday, 5), .in = "NT"},
    // ACT: 27 May, or the Monday after it (Holidays (Reconciliation Day)
    // Amendment Act 2017, from 2018).
    {.names = "en=Reconciliation Day",
     .date = WeekdayNear(kMonday, Relation::kOnOrAfter, 5, 27),
     .in = "ACT"},
    {.names = "en=Western Australia Day", .date = Nth(1, kMonday, 6), .in = "WA"},
    // The Sovereign's birthday: the second Monday in June; QLD the first
    // Monday in October; WA by proclamation.
    {.names = kQueen, .date = Nth(2, kMonday, 6), .to = 2022, .in = "ACT NSW NT SA TAS VIC"},
    {.names = kKing, .date = Nth(2, kMonday, 6), .from = 2023, .in = "ACT NSW NT SA TAS VIC"},
    {.names = kQueen, .date = Nth(1, kMonday, 10), .to = 2022, .in = "QLD"},
    {.names = kKing, .date = Nth(1, kMonday, 10), .from = 2023, .in = "QLD"},
    {.names = kQueen, .date = Last(kMonday, 9), .to = 2022, .in = "WA"},
    {.names = kKing,
     .date = Last(kMonday, 9),
     .from = 2023,
     .in = "WA",
     .moved = kWesternAustraliaKingsBirthday},
    {.names = "en=Picnic Day", .date = Nth(1, kMonday, 8), .in = "NT"},
    // Once, in every state: the death of Queen Elizabeth II (proclaimed under
    // each Act).
    {.names = "en=National Day of Mourning for Queen Elizabeth II", .date = Once(2022, 9, 22)},
    {.names = "en=Friday before the AFL Grand Final",
     .date = OnDates(kGrandFinalFriday),
     .in = "VIC"},
    // The first Monday in October.
    {.names = kLabourDay, .date = Nth(1, kMonday, 10), .in = "ACT NSW SA"},
    // TAS Sch. 1: in the north of the state, where the Regatta is not kept.
    {.names = "en=Recreation Day",
     .date = Nth(1, kMonday, 11),
     .in = "TAS",
     .kind = HolidayKind::kPartial},
    // VIC s. 6 (j): the whole state, but for the country councils that keep
    // another day instead (s. 8A).
    {.names = "en=Melbourne Cup Day", .date = Nth(1, kTuesday, 11), .in = "VIC"},
    // Part-day holidays from the evening: QLD s. 2 (3) from 6 pm (since
    // 2019), NT and SA from 7 pm; drawn as partial.
    {.names = "en=Christmas Eve (from 6 pm)",
     .date = Fixed(12, 24),
     .from = 2019,
     .in = "QLD",
     .kind = HolidayKind::kPartial},
    {.names = "en=Christmas Eve (from 7 pm)",
     .date = Fixed(12, 24),
     .in = "NT SA",
     .kind = HolidayKind::kPartial},
    // Every state, with a weekday added after a weekend: Monday 27 after a
    // Saturday, Tuesday 27 after a Sunday (Boxing Day being the Monday). VIC
    // until 2019 moved it to that day instead (s. 6 (k) before the Public
    // Holidays Amendment Act 2019).
    {.names = kChristmas, .date = Fixed(12, 25), .in = "ACT NSW NT QLD SA TAS WA"},
    {.names = kChristmasAdded,
     .date = AfterWeekend(12, 25, 2, 2),
     .in = "ACT NSW NT QLD SA TAS WA"},
    {.names = kChristmas, .date = MovedOffWeekend(12, 25, 2, 2), .to = 2019, .in = "VIC"},
    {.names = kChristmas, .date = Fixed(12, 25), .from = 2020, .in = "VIC"},
    {.names = kChristmasAdded, .date = AfterWeekend(12, 25, 2, 2), .from = 2020, .in = "VIC"},
    // Every state, SA as Proclamation Day: a weekday added after a weekend
    // (28 December); TAS moves it there instead.
    {.names = kBoxing, .date = Fixed(12, 26), .in = "ACT NSW NT QLD VIC WA"},
    {.names = kBoxingAdded, .date = AfterWeekend(12, 26, 2, 2), .in = "ACT NSW NT QLD VIC WA"},
    {.names = "en=Proclamation Day", .date = Fixed(12, 26), .in = "SA"},
    {.names = "en=Proclamation Day (additional day)",
     .date = AfterWeekend(12, 26, 2, 2),
     .in = "SA"},
    {.names = kBoxing, .date = MovedOffWeekend(12, 26, 2, 2), .in = "TAS"},
    {.names = "en=New Year's Eve (from 7 pm)",
     .date = Fixed(12, 31),
     .in = "NT SA",
     .kind = HolidayKind::kPartial},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysAU = {
    .code = "AU",
    .name = "Australia",
    .languages = "en",
    .firstYear = 2011,
    .subdivisions = kStates,
    .rules = kRules,
};
