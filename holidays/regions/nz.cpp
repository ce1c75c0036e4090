// SPDX-License-Identifier: MIT
// New Zealand: the public holidays of the Holidays Act 2003 (s. 44), with the
// Mondayised days of s. 45 and s. 45A, and Matariki under Te Kāhui o Matariki
// Public Holiday Act 2022. The tables start in 2005, the first whole year
// under the 2003 Act (in force from 1 April 2004). Each province's
// anniversary day, a holiday of its district only, is not among them.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// Te Kāhui o Matariki Public Holiday Act 2022, Schedule 1: the day for each
// year 2022-2052, a Friday set by the maramataka (the Māori lunar calendar).
// Later years are left to a future law, so none is drawn.
constexpr CivilDay kMatariki[] = {
    {2022, 6, 24}, {2023, 7, 14}, {2024, 6, 28}, {2025, 6, 20}, {2026, 7, 10}, {2027, 6, 25},
    {2028, 7, 14}, {2029, 7, 6},  {2030, 6, 21}, {2031, 7, 11}, {2032, 7, 2},  {2033, 6, 24},
    {2034, 7, 7},  {2035, 6, 29}, {2036, 7, 18}, {2037, 7, 10}, {2038, 6, 25}, {2039, 7, 15},
    {2040, 7, 6},  {2041, 7, 19}, {2042, 7, 11}, {2043, 7, 3},  {2044, 6, 24}, {2045, 7, 7},
    {2046, 6, 29}, {2047, 7, 19}, {2048, 7, 3},  {2049, 6, 25}, {2050, 7, 15}, {2051, 6, 30},
    {2052, 6, 21},
};

constexpr Rule kRules[] = {
    // s. 44 (1); s. 45: a holiday of these four on a Saturday or Sunday is
    // also kept on the next weekday that is none of them ("Mondayised"):
    // 1 January on a Saturday gives Monday 3, on a Sunday Tuesday 3 (2
    // January being the Monday); the same for 2 January and for Christmas
    // Day and Boxing Day.
    {.names = "en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "en=New Year's Day (observed)", .date = AfterWeekend(1, 1, 2, 2)},
    {.names = "en=Day after New Year's Day", .date = Fixed(1, 2)},
    {.names = "en=Day after New Year's Day (observed)", .date = AfterWeekend(1, 2, 2, 2)},
    {.names = "en=Waitangi Day", .date = Fixed(2, 6)},
    // s. 45A, from the Holidays (Full Recognition of Waitangi Day and ANZAC
    // Day) Amendment Act 2013, for 2014 on: the Monday after a weekend.
    {.names = "en=Waitangi Day (observed)", .date = AfterWeekend(2, 6, 2, 1), .from = 2014},
    {.names = "en=Good Friday", .date = Easter(-2)},
    {.names = "en=Easter Monday", .date = Easter(1)},
    {.names = "en=Anzac Day", .date = Fixed(4, 25)},
    {.names = "en=Anzac Day (observed)", .date = AfterWeekend(4, 25, 2, 1), .from = 2014},
    // The Sovereign's birthday: the first Monday in June.
    {.names = "en=Queen's Birthday", .date = Nth(1, kMonday, 6), .to = 2022},
    {.names = "en=King's Birthday", .date = Nth(1, kMonday, 6), .from = 2023},
    {.names = "en=Matariki|mi=Te Rā Aro ki a Matariki", .date = OnDates(kMatariki), .from = 2022},
    // Once, by the Queen Elizabeth II Memorial Day Act 2022.
    {.names = "en=Queen Elizabeth II Memorial Day", .date = Once(2022, 9, 26)},
    // The fourth Monday in October.
    {.names = "en=Labour Day", .date = Nth(4, kMonday, 10)},
    {.names = "en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "en=Christmas Day (observed)", .date = AfterWeekend(12, 25, 2, 2)},
    {.names = "en=Boxing Day", .date = Fixed(12, 26)},
    {.names = "en=Boxing Day (observed)", .date = AfterWeekend(12, 26, 2, 2)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysNZ = {
    .code = "NZ",
    .name = "New Zealand",
    .languages = "en,mi",
    .firstYear = 2005,
    .subdivisions = {},
    .rules = kRules,
};
