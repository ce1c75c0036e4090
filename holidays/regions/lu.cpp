// SPDX-License-Identifier: MIT
// Luxembourg: the legal public holidays (jours fériés légaux) of the Code du
// travail, art. L. 232-2, and for the state's servants the same list in art.
// 28-1 of their statute. The tables start in 2007, the first whole year
// under the Code (loi du 31 juillet 2006), which took the list over from the
// law of 10 April 1976. A holiday on a Sunday, or two on one day (Europe Day
// and Ascension Day in 2024), gives each employee a day off within three
// months, not a day of the calendar, so none is drawn.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// Art. L. 232-2, in its order.
constexpr Rule kRules[] = {
    {.names = "lb=Neijoerschdag|fr=Jour de l'An|de=Neujahrstag|en=New Year's Day",
     .date = Fixed(1, 1)},
    {.names = "lb=Ouschterméindeg|fr=Lundi de Pâques|de=Ostermontag|en=Easter Monday",
     .date = Easter(1)},
    {.names = "lb=Dag vun der Aarbecht|fr=Fête du Travail|de=Tag der Arbeit|en=Labour Day",
     .date = Fixed(5, 1)},
    // Loi du 25 avril 2019, from 2019.
    {.names = "lb=Europadag|fr=Journée de l'Europe|de=Europatag|en=Europe Day",
     .date = Fixed(5, 9),
     .from = 2019},
    {.names = "lb=Christi Himmelfaart|fr=Ascension|de=Christi Himmelfahrt|en=Ascension Day",
     .date = Easter(39)},
    {.names = "lb=Péngschtméindeg|fr=Lundi de Pentecôte|de=Pfingstmontag|en=Whit Monday",
     .date = Easter(50)},
    // The public celebration of the Grand Duke's birthday, set on 23 June.
    {.names = "lb=Nationalfeierdag|fr=Fête nationale|de=Nationalfeiertag|en=National Day",
     .date = Fixed(6, 23)},
    {.names = "lb=Léiffrawëschdag|fr=Assomption|de=Mariä Himmelfahrt|en=Assumption Day",
     .date = Fixed(8, 15)},
    {.names = "lb=Allerhellgen|fr=Toussaint|de=Allerheiligen|en=All Saints' Day",
     .date = Fixed(11, 1)},
    {.names = "lb=Chrëschtdag|fr=Noël|de=Weihnachten|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "lb=Stiefesdag|fr=Saint-Étienne|de=Stephanstag|en=St Stephen's Day",
     .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysLU = {
    .code = "LU",
    .name = "Luxembourg",
    .languages = "lb,fr,de",
    .firstYear = 2007,
    .subdivisions = {},
    .rules = kRules,
};
