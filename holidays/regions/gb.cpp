// SPDX-License-Identifier: MIT
// The United Kingdom's bank holidays, which differ between its four nations:
// the Banking and Financial Dealings Act 1971 (Schedule 1, paragraph 1 for
// England and Wales, 2 for Scotland, 3 for Northern Ireland), the St Andrew's
// Day Bank Holiday (Scotland) Act 2007, and the royal proclamations that add
// or move days. Christmas Day and Good Friday are common-law holidays in
// England, Wales and Northern Ireland. The tables start in 1978, the first
// year with the early May bank holiday in all four nations.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr Subdivision kNations[] = {
    {"GB-ENG", "England"},
    {"GB-SCT", "Scotland"},
    {"GB-WLS", "Wales", "en,cy"},
    {"GB-NIR", "Northern Ireland"},
};

constexpr std::string_view kSummer = "en=Summer bank holiday";

// Days a proclamation moved: VE Day's 50th and 75th anniversaries, and the
// Golden, Diamond and Platinum Jubilees' long weekends.
constexpr Move kEarlyMayMoved[] = {
    {{1995, 5, 8}, "en=Early May bank holiday (VE day)"},
    {{2020, 5, 8}, "en=Early May bank holiday (VE day)"},
};
constexpr Move kSpringMoved[] = {{{2002, 6, 4}}, {{2012, 6, 4}}, {{2022, 6, 2}}};

constexpr Rule kRules[] = {
    // Proclamation since 1974 (England, Wales, Northern Ireland); para. 2 (Scotland).
    {.names = "en=New Year's Day", .date = Fixed(1, 1)},
    // Para. 2.
    {.names = "en=2nd January", .date = Fixed(1, 2), .in = "SCT"},
    // Para. 3.
    {.names = "en=St Patrick's Day", .date = Fixed(3, 17), .in = "NIR"},
    // Common law; para. 2.
    {.names = "en=Good Friday", .date = Easter(-2)},
    // Paras. 1 and 3.
    {.names = "en=Easter Monday", .date = Easter(1), .in = "ENG WLS NIR"},
    // Proclamation since 1978; para. 2 (the first Monday in May).
    {.names = "en=Early May bank holiday", .date = Nth(1, kMonday, 5), .moved = kEarlyMayMoved},
    // Paras. 1 and 3; proclamation in Scotland.
    {.names = "en=Spring bank holiday", .date = Last(kMonday, 5), .moved = kSpringMoved},
    // Proclamation, year by year.
    {.names = "en=Battle of the Boyne (Orangemen's Day)", .date = Fixed(7, 12), .in = "NIR"},
    // Para. 2: the first Monday in August; paras. 1 and 3: the last.
    {.names = kSummer, .date = Nth(1, kMonday, 8), .in = "SCT"},
    {.names = kSummer, .date = Last(kMonday, 8), .in = "ENG WLS NIR"},
    // St Andrew's Day Bank Holiday (Scotland) Act 2007.
    {.names = "en=St Andrew's Day", .date = Fixed(11, 30), .from = 2007, .in = "SCT"},
    // Common law; para. 2.
    {.names = "en=Christmas Day", .date = Fixed(12, 25)},
    // Paras. 1 and 3; proclamation in Scotland since 1974.
    {.names = "en=Boxing Day", .date = Fixed(12, 26)},
    // One-off bank holidays by proclamation, in all four nations.
    {.names = "en=Royal wedding (Prince Charles and Lady Diana Spencer)",
     .date = Once(1981, 7, 29)},
    {.names = "en=Millennium celebrations", .date = Once(1999, 12, 31)},
    {.names = "en=Golden Jubilee of Queen Elizabeth II", .date = Once(2002, 6, 3)},
    {.names = "en=Royal wedding (Prince William and Catherine Middleton)",
     .date = Once(2011, 4, 29)},
    {.names = "en=Diamond Jubilee of Queen Elizabeth II", .date = Once(2012, 6, 5)},
    {.names = "en=Platinum Jubilee bank holiday", .date = Once(2022, 6, 3)},
    {.names = "en=Bank Holiday for the State Funeral of Queen Elizabeth II",
     .date = Once(2022, 9, 19)},
    {.names = "en=Bank holiday for the coronation of King Charles III", .date = Once(2023, 5, 8)},
};

// A bank holiday on a Saturday or Sunday gives the next weekday that is not
// already one (the Act's "27th December in a year in which 25th or 26th
// December is a Sunday", the proclamations for 1 and 2 January, and the 2007
// Act's next Monday for St Andrew's Day).
constexpr Observance kObservances[] = {
    {Substitution::kNextFreeWeekday, {1978, 1, 1}, kLastDay, "en={} (substitute day)"},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysGB = {
    .code = "GB",
    .name = "United Kingdom",
    .languages = "en",
    .firstYear = 1978,
    .subdivisions = kNations,
    .rules = kRules,
    .observances = kObservances,
};
