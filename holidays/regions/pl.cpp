// SPDX-License-Identifier: MIT
// Poland: the days free from work of the law of 18 January 1951 (ustawa o
// dniach wolnych od pracy), art. 1, as amended. The tables start in 1990:
// the law of 6 April 1990 restored 3 May and ended 22 July, after 15 August
// and 11 November had returned in 1989. No day is made up on the calendar
// for a holiday on a Sunday; one on a Saturday gives each employee a day off
// the employer sets.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// Art. 1, in its order.
constexpr Rule kRules[] = {
    {.names = "pl=Nowy Rok|en=New Year's Day", .date = Fixed(1, 1)},
    // An amendment of 2010, from 2011.
    {.names = "pl=Święto Trzech Króli|en=Epiphany", .date = Fixed(1, 6), .from = 2011},
    {.names = "pl=Pierwszy dzień Wielkiej Nocy|en=Easter Sunday", .date = Easter(0)},
    {.names = "pl=Drugi dzień Wielkiej Nocy|en=Easter Monday", .date = Easter(1)},
    {.names = "pl=Święto Państwowe|en=Labour Day", .date = Fixed(5, 1)},
    {.names = "pl=Święto Narodowe Trzeciego Maja|en=Constitution Day", .date = Fixed(5, 3)},
    {.names = "pl=Pierwszy dzień Zielonych Świątek|en=Whit Sunday", .date = Easter(49)},
    {.names = "pl=Dzień Bożego Ciała|en=Corpus Christi", .date = Easter(60)},
    {.names = "pl=Wniebowzięcie Najświętszej Maryi Panny|en=Assumption Day", .date = Fixed(8, 15)},
    {.names = "pl=Wszystkich Świętych|en=All Saints' Day", .date = Fixed(11, 1)},
    {.names = "pl=Narodowe Święto Niepodległości|en=Independence Day", .date = Fixed(11, 11)},
    // A law of November 2018, once, for the hundredth year of independence.
    {.names = "pl=Dzień wolny od pracy w 100. rocznicę odzyskania niepodległości|en=Centenary of "
              "Independence Day",
     .date = Once(2018, 11, 12)},
    // An amendment of December 2024, from 2025.
    {.names = "pl=Wigilia Bożego Narodzenia|en=Christmas Eve", .date = Fixed(12, 24), .from = 2025},
    {.names = "pl=Pierwszy dzień Bożego Narodzenia|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "pl=Drugi dzień Bożego Narodzenia|en=Second Day of Christmas", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysPL = {
    .code = "PL",
    .name = "Poland",
    .languages = "pl",
    .firstYear = 1990,
    .subdivisions = {},
    .rules = kRules,
};
