// SPDX-License-Identifier: MIT
// Denmark: the national church's holidays (folkekirkens helligdage), the
// days the holiday law (helligdagsloven, lov nr. 71 of 13 March 1963)
// protects. The list has stood since the ordinance of 26 October 1770
// abolished the others (Epiphany, All Saints' Day and the third days of
// Christmas, Easter and Whitsun among them); the tables start in 1771. The
// law of 28 February 2023 abolished Store bededag as a holiday from 2024.
// Constitution Day (5 June), Christmas Eve and New Year's Eve are days off by
// agreement, not holidays, and are left out.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr Rule kRules[] = {
    {.names = "da=Nytårsdag|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "da=Skærtorsdag|en=Maundy Thursday", .date = Easter(-3)},
    {.names = "da=Langfredag|en=Good Friday", .date = Easter(-2)},
    {.names = "da=Påskedag|en=Easter Sunday", .date = Easter(0)},
    {.names = "da=2. påskedag|en=Easter Monday", .date = Easter(1)},
    // The fourth Friday after Easter, a holiday since 1686, until 2023.
    {.names = "da=Store bededag|en=General Prayer Day", .date = Easter(26), .to = 2023},
    {.names = "da=Kristi himmelfartsdag|en=Ascension Day", .date = Easter(39)},
    {.names = "da=Pinsedag|en=Whit Sunday", .date = Easter(49)},
    {.names = "da=2. pinsedag|en=Whit Monday", .date = Easter(50)},
    {.names = "da=Juledag|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "da=2. juledag|en=Second Day of Christmas", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysDK = {
    .code = "DK",
    .name = "Denmark",
    .languages = "da",
    .firstYear = 1771,
    .subdivisions = {},
    .rules = kRules,
};
