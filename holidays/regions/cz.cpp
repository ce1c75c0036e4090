// SPDX-License-Identifier: MIT
// Czechia: zákon č. 245/2000 Sb., o státních svátcích, o ostatních svátcích,
// o významných dnech a o dnech pracovního klidu, as amended: the state
// holidays of § 1 and the other holidays of § 2, all days of rest (§ 3). The
// tables start in 2001, the first whole year under it. 1 January is both a
// state holiday and another holiday, and has both names, one line each; no
// day is made up for a holiday on a weekend.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr Rule kRules[] = {
    // § 1 and § 2.
    {.names = "cs=Den obnovy samostatného českého státu|en=Restoration Day of the Independent "
              "Czech State",
     .date = Fixed(1, 1)},
    {.names = "cs=Nový rok|en=New Year's Day", .date = Fixed(1, 1)},
    // § 2, amended by zákon č. 359/2015 Sb. from 2016.
    {.names = "cs=Velký pátek|en=Good Friday", .date = Easter(-2), .from = 2016},
    // § 2.
    {.names = "cs=Velikonoční pondělí|en=Easter Monday", .date = Easter(1)},
    {.names = "cs=Svátek práce|en=Labour Day", .date = Fixed(5, 1)},
    // § 1: Den osvobození until the amendment of 2004 named it anew.
    {.names = "cs=Den osvobození|en=Liberation Day", .date = Fixed(5, 8), .to = 2003},
    {.names = "cs=Den vítězství|en=Victory in Europe Day", .date = Fixed(5, 8), .from = 2004},
    {.names = "cs=Den slovanských věrozvěstů Cyrila a Metoděje|en=Saints Cyril and Methodius "
              "Day",
     .date = Fixed(7, 5)},
    {.names = "cs=Den upálení mistra Jana Husa|en=Jan Hus Day", .date = Fixed(7, 6)},
    {.names = "cs=Den české státnosti|en=St Wenceslas Day (Czech Statehood Day)",
     .date = Fixed(9, 28)},
    {.names = "cs=Den vzniku samostatného československého státu|en=Independent Czechoslovak "
              "State Day",
     .date = Fixed(10, 28)},
    // § 1; the amendment of 2019 added the students' day to its name.
    {.names = "cs=Den boje za svobodu a demokracii|en=Struggle for Freedom and Democracy Day",
     .date = Fixed(11, 17),
     .to = 2018},
    {.names = "cs=Den boje za svobodu a demokracii a Mezinárodní den studentstva|en=Struggle "
              "for Freedom and Democracy Day and International Students' Day",
     .date = Fixed(11, 17),
     .from = 2019},
    // § 2.
    {.names = "cs=Štědrý den|en=Christmas Eve", .date = Fixed(12, 24)},
    {.names = "cs=1. svátek vánoční|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "cs=2. svátek vánoční|en=St Stephen's Day", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysCZ = {
    .code = "CZ",
    .name = "Czechia",
    .languages = "cs",
    .firstYear = 2001,
    .subdivisions = {},
    .rules = kRules,
};
