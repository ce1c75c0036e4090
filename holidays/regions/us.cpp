// SPDX-License-Identifier: MIT
// The United States' federal holidays: 5 U.S.C. 6103(a) as amended, with the
// days off for a holiday on a weekend of 6103(b) and Executive Order 11582.
// The tables start in 1971, when the Uniform Monday Holiday Act moved three
// holidays to Mondays. Inauguration Day (6103(c)), a holiday only in and
// around Washington, D.C., every fourth year, is not among them.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr std::string_view kVeterans = "en=Veterans Day";

constexpr Rule kRules[] = {
    {.names = "en=New Year's Day", .date = Fixed(1, 1)},
    // Pub. L. 98-144 (1983), from 1986.
    {.names = "en=Birthday of Martin Luther King, Jr.", .date = Nth(3, kMonday, 1), .from = 1986},
    // Pub. L. 90-363 (1968), from 1971: the Monday holidays.
    {.names = "en=Washington's Birthday", .date = Nth(3, kMonday, 2)},
    {.names = "en=Memorial Day", .date = Last(kMonday, 5)},
    // Pub. L. 117-17 (2021).
    {.names = "en=Juneteenth National Independence Day", .date = Fixed(6, 19), .from = 2021},
    {.names = "en=Independence Day", .date = Fixed(7, 4)},
    {.names = "en=Labor Day", .date = Nth(1, kMonday, 9)},
    {.names = "en=Columbus Day", .date = Nth(2, kMonday, 10)},
    // Pub. L. 90-363: the fourth Monday in October; Pub. L. 94-97 (1975): back
    // to 11 November from 1978.
    {.names = kVeterans, .date = Nth(4, kMonday, 10), .to = 1977},
    {.names = kVeterans, .date = Fixed(11, 11), .from = 1978},
    {.names = "en=Thanksgiving Day", .date = Nth(4, kThursday, 11)},
    {.names = "en=Christmas Day", .date = Fixed(12, 25)},
};

// 6103(b) and E.O. 11582: a holiday on a Saturday is kept on the Friday
// before, one on a Sunday on the Monday after.
constexpr Observance kObservances[] = {
    {Substitution::kNearestWeekday, {1971, 1, 1}, kLastDay, "en={} (observed)"},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysUS = {
    .code = "US",
    .name = "United States",
    .languages = "en",
    .firstYear = 1971,
    .subdivisions = {},
    .rules = kRules,
    .observances = kObservances,
};
