// SPDX-License-Identifier: MIT
// Belgium: the ten public holidays of the law of 4 January 1974 on public
// holidays (loi relative aux jours fériés / wet betreffende de feestdagen)
// and its royal decree of 18 April 1974, art. 1. The tables start in 1975,
// the first whole year under them. A holiday on a Sunday is made up on a
// day each employer sets, not on a day of the calendar, so none is drawn;
// the communities' own days (11 July, 27 September, 15 November) are days
// off for their civil servants only and are left out.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// Royal decree of 18 April 1974, art. 1, in its order.
constexpr Rule kRules[] = {
    {.names = "nl=Nieuwjaar|fr=Jour de l'An|de=Neujahr|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "nl=Paasmaandag|fr=Lundi de Pâques|de=Ostermontag|en=Easter Monday",
     .date = Easter(1)},
    {.names = "nl=Feest van de Arbeid|fr=Fête du Travail|de=Tag der Arbeit|en=Labour Day",
     .date = Fixed(5, 1)},
    {.names = "nl=Onze-Lieve-Heer-Hemelvaart|fr=Ascension|de=Christi Himmelfahrt|en=Ascension Day",
     .date = Easter(39)},
    {.names = "nl=Pinkstermaandag|fr=Lundi de Pentecôte|de=Pfingstmontag|en=Whit Monday",
     .date = Easter(50)},
    {.names = "nl=Nationale feestdag|fr=Fête nationale|de=Nationalfeiertag|en=National Day",
     .date = Fixed(7, 21)},
    {.names = "nl=Onze-Lieve-Vrouw-Hemelvaart|fr=Assomption|de=Mariä Himmelfahrt|en=Assumption "
              "Day",
     .date = Fixed(8, 15)},
    {.names = "nl=Allerheiligen|fr=Toussaint|de=Allerheiligen|en=All Saints' Day",
     .date = Fixed(11, 1)},
    {.names = "nl=Wapenstilstand|fr=Armistice|de=Waffenstillstand|en=Armistice Day",
     .date = Fixed(11, 11)},
    {.names = "nl=Kerstmis|fr=Noël|de=Weihnachten|en=Christmas Day", .date = Fixed(12, 25)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysBE = {
    .code = "BE",
    .name = "Belgium",
    .languages = "nl,fr,de",
    .firstYear = 1975,
    .subdivisions = {},
    .rules = kRules,
};
