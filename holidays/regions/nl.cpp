// SPDX-License-Identifier: MIT
// The Netherlands: the generally recognised holidays (algemeen erkende
// feestdagen) of the Algemene termijnenwet, art. 3 (1), Good Friday that
// art. 3 (2) ranks with them, and Easter Sunday and Whit Sunday, which the
// government's list of official holidays names beside them. Whether a
// holiday is a day off is for each collective agreement to say (Good Friday
// and Liberation Day often are not). The tables start in 1990, the first
// year Liberation Day was a national holiday every year and not every fifth.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// The day, or the Saturday before when it is a Sunday: counted from the day
// before, which stays where it is a Saturday and moves on by one otherwise.
constexpr DateRule NotOnSunday(int month, int day) {
  return ByWeekday(month, day - 1, {1, 1, 1, 1, 1, 0, 1});
}

constexpr Rule kRules[] = {
    {.names = "nl=Nieuwjaarsdag|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "nl=Goede Vrijdag|en=Good Friday", .date = Easter(-2)},
    {.names = "nl=Eerste Paasdag|en=Easter Sunday", .date = Easter(0)},
    {.names = "nl=Tweede Paasdag|en=Easter Monday", .date = Easter(1)},
    // The day the monarch's birthday is kept: 30 April (Queen Juliana's birthday,
    // kept by Queen Beatrix) until 2013, 27 April (King Willem-Alexander's) from
    // 2014; by the royal decree of 1980 the Saturday before when it is a Sunday.
    {.names = "nl=Koninginnedag|en=Queen's Day", .date = NotOnSunday(4, 30), .to = 2013},
    {.names = "nl=Koningsdag|en=King's Day", .date = NotOnSunday(4, 27), .from = 2014},
    // Every year since 1990.
    {.names = "nl=Bevrijdingsdag|en=Liberation Day", .date = Fixed(5, 5)},
    {.names = "nl=Hemelvaartsdag|en=Ascension Day", .date = Easter(39)},
    {.names = "nl=Eerste Pinksterdag|en=Whit Sunday", .date = Easter(49)},
    {.names = "nl=Tweede Pinksterdag|en=Whit Monday", .date = Easter(50)},
    {.names = "nl=Eerste Kerstdag|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "nl=Tweede Kerstdag|en=Second Day of Christmas", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysNL = {
    .code = "NL",
    .name = "Netherlands",
    .languages = "nl",
    .firstYear = 1990,
    .subdivisions = {},
    .rules = kRules,
};
