// SPDX-License-Identifier: MIT
// Austria: the days of rest of the Arbeitsruhegesetz (ARG) § 7 (2), the list
// of the Feiertagsruhegesetz 1957 carried over, with the Nationalfeiertag
// that the law of 28 June 1967 (BGBl. 263/1967) added. The tables start in
// 1967. Good Friday, until 2018 a day off for members of the Protestant and
// Old Catholic churches only, is no holiday of the country and is left out;
// no day is made up for a holiday on a Sunday.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// ARG § 7 (2), in its order.
constexpr Rule kRules[] = {
    {.names = "de=Neujahr|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "de=Heilige Drei Könige|en=Epiphany", .date = Fixed(1, 6)},
    {.names = "de=Ostermontag|en=Easter Monday", .date = Easter(1)},
    {.names = "de=Staatsfeiertag|en=Labour Day", .date = Fixed(5, 1)},
    {.names = "de=Christi Himmelfahrt|en=Ascension Day", .date = Easter(39)},
    {.names = "de=Pfingstmontag|en=Whit Monday", .date = Easter(50)},
    {.names = "de=Fronleichnam|en=Corpus Christi", .date = Easter(60)},
    {.names = "de=Mariä Himmelfahrt|en=Assumption Day", .date = Fixed(8, 15)},
    // BGBl. 263/1967, a day of rest from 1967.
    {.names = "de=Nationalfeiertag|en=National Day", .date = Fixed(10, 26)},
    {.names = "de=Allerheiligen|en=All Saints' Day", .date = Fixed(11, 1)},
    {.names = "de=Mariä Empfängnis|en=Immaculate Conception", .date = Fixed(12, 8)},
    {.names = "de=Weihnachten|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "de=Stephanstag|en=St Stephen's Day", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysAT = {
    .code = "AT",
    .name = "Austria",
    .languages = "de",
    .firstYear = 1967,
    .subdivisions = {},
    .rules = kRules,
};
