// SPDX-License-Identifier: MIT
// Sweden: the public holidays (allmänna helgdagar) of the law on public
// holidays, Lag (1989:253) om allmänna helgdagar, 1 and 2 §§; the tables
// start in 1990, the first whole year under it. Lag (2004:1320) made
// National Day a holiday and ended Whit Monday's, from 1 April 2005.
// Midsummer Eve, Christmas Eve and New Year's Eve are days off by other
// laws and agreements, not holidays, and are left out.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// 2 §, in its order, with 1 May where 1 § names it.
constexpr Rule kRules[] = {
    {.names = "sv=Nyårsdagen|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "sv=Trettondedag jul|en=Epiphany", .date = Fixed(1, 6)},
    {.names = "sv=Långfredagen|en=Good Friday", .date = Easter(-2)},
    {.names = "sv=Påskdagen|en=Easter Sunday", .date = Easter(0)},
    {.names = "sv=Annandag påsk|en=Easter Monday", .date = Easter(1)},
    {.names = "sv=Första maj|en=May Day", .date = Fixed(5, 1)},
    {.names = "sv=Kristi himmelsfärdsdag|en=Ascension Day", .date = Easter(39)},
    {.names = "sv=Pingstdagen|en=Whit Sunday", .date = Easter(49)},
    {.names = "sv=Annandag pingst|en=Whit Monday", .date = Easter(50), .to = 2004},
    {.names = "sv=Nationaldagen|en=National Day", .date = Fixed(6, 6), .from = 2005},
    // The Saturday from 20 to 26 June, and the one from 31 October to 6 November.
    {.names = "sv=Midsommardagen|en=Midsummer Day",
     .date = WeekdayNear(kSaturday, Relation::kOnOrAfter, 6, 20)},
    {.names = "sv=Alla helgons dag|en=All Saints' Day",
     .date = WeekdayNear(kSaturday, Relation::kOnOrAfter, 10, 31)},
    {.names = "sv=Juldagen|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "sv=Annandag jul|en=Boxing Day", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysSE = {
    .code = "SE",
    .name = "Sweden",
    .languages = "sv",
    .firstYear = 1990,
    .subdivisions = {},
    .rules = kRules,
};
