// SPDX-License-Identifier: MIT
// Norway: the church's holidays of the law on holidays and holiday peace
// (lov om helligdager og helligdagsfred, 1995, § 2, as the laws before it),
// and 1 and 17 May, public days of celebration by the law of 26 April 1947
// (lov om 1. og 17. mai som offentlige høytidsdager), where the tables
// start. Names in Bokmål.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr Rule kRules[] = {
    {.names = "nb=Første nyttårsdag|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "nb=Skjærtorsdag|en=Maundy Thursday", .date = Easter(-3)},
    {.names = "nb=Langfredag|en=Good Friday", .date = Easter(-2)},
    {.names = "nb=Første påskedag|en=Easter Sunday", .date = Easter(0)},
    {.names = "nb=Andre påskedag|en=Easter Monday", .date = Easter(1)},
    // The law of 1947.
    {.names = "nb=Arbeidernes dag|en=Labour Day", .date = Fixed(5, 1)},
    {.names = "nb=Grunnlovsdag|en=Constitution Day", .date = Fixed(5, 17)},
    {.names = "nb=Kristi himmelfartsdag|en=Ascension Day", .date = Easter(39)},
    {.names = "nb=Første pinsedag|en=Whit Sunday", .date = Easter(49)},
    {.names = "nb=Andre pinsedag|en=Whit Monday", .date = Easter(50)},
    {.names = "nb=Første juledag|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "nb=Andre juledag|en=Second Day of Christmas", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysNO = {
    .code = "NO",
    .name = "Norway",
    .languages = "nb",
    .firstYear = 1947,
    .subdivisions = {},
    .rules = kRules,
};
