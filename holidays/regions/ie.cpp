// SPDX-License-Identifier: MIT
// Ireland: the public holidays of the Organisation of Working Time Act 1997
// (Schedule 2), which carried over those of the Holidays (Employees) Act 1973
// as amended, and the days added since. The tables start in 1994, the first
// year with the May holiday, since when the list has only grown. Good Friday
// is not a public holiday. A public holiday on a Saturday or Sunday moves
// nowhere: an employee whom it falls on a day off gets a paid day off within
// a month, an extra day of annual leave or an extra day's pay instead (s. 21),
// on no day the law sets, so the holiday is drawn on its own date only.
// Irish is the first official language (Constitution, Art. 8).
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr Rule kRules[] = {
    // Schedule 2, para. 1 (since 1974).
    {.names = "ga=Lá Caille|en=New Year's Day", .date = Fixed(1, 1)},
    // The 2022 amendment of Schedule 2, from 2023: the first Monday in
    // February, or 1 February when that is a Friday.
    {.names = "ga=Lá Fhéile Bríde|en=St Brigid's Day",
     .date = ByWeekday(2, 1, {0, 6, 5, 4, 0, 2, 1}),
     .from = 2023},
    // Schedule 2.
    {.names = "ga=Lá Fhéile Pádraig|en=St Patrick's Day", .date = Fixed(3, 17)},
    // Once, by regulations of 2022, in recognition of the public's efforts in
    // the pandemic.
    {.names = "ga=Lá saoire poiblí aon uaire|en=Once-off public holiday",
     .date = Once(2022, 3, 18)},
    {.names = "ga=Luan Cásca|en=Easter Monday", .date = Easter(1)},
    // The first Monday in May since 1994, in June and in August, the last
    // Monday in October since 1977.
    {.names = "ga=Lá Saoire Bainc na Bealtaine|en=May Bank Holiday", .date = Nth(1, kMonday, 5)},
    {.names = "ga=Lá Saoire Bainc an Mheithimh|en=June Bank Holiday", .date = Nth(1, kMonday, 6)},
    {.names = "ga=Lá Saoire Bainc Lúnasa|en=August Bank Holiday", .date = Nth(1, kMonday, 8)},
    {.names = "ga=Lá Saoire Bainc Dheireadh Fómhair|en=October Bank Holiday",
     .date = Last(kMonday, 10)},
    {.names = "ga=Lá Nollag|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "ga=Lá Fhéile Stiofáin|en=St Stephen's Day", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysIE = {
    .code = "IE",
    .name = "Ireland",
    .languages = "ga,en",
    .firstYear = 1994,
    .subdivisions = {},
    .rules = kRules,
};
