// SPDX-License-Identifier: MIT
// France: the public holidays (fêtes légales) of the Code du travail, art.
// L3133-1, and the two more of Alsace-Moselle's local law (art. L3134-13),
// partial here. The tables start in 1982, the first year 8 May was again a
// holiday (loi n° 81-893 du 2 octobre 1981). Whit Monday stays a holiday
// of the list although, since 2005, it may be the "journée de solidarité"
// (loi du 30 juin 2004), a day worked without pay: from 2008 each employer
// chooses that day, so the calendar keeps the day the law names. The
// overseas departments' days of the abolition of slavery are left out.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr HolidayKind kAlsaceMoselle = HolidayKind::kPartial;

// Art. L3133-1, in its order, with L3134-13's days in their places.
constexpr Rule kRules[] = {
    {.names = "fr=Jour de l'an|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "fr=Vendredi saint|en=Good Friday", .date = Easter(-2), .kind = kAlsaceMoselle},
    {.names = "fr=Lundi de Pâques|en=Easter Monday", .date = Easter(1)},
    {.names = "fr=Fête du Travail|en=Labour Day", .date = Fixed(5, 1)},
    {.names = "fr=Victoire 1945|en=Victory in Europe Day", .date = Fixed(5, 8)},
    {.names = "fr=Ascension|en=Ascension Day", .date = Easter(39)},
    {.names = "fr=Lundi de Pentecôte|en=Whit Monday", .date = Easter(50)},
    {.names = "fr=Fête nationale|en=Bastille Day", .date = Fixed(7, 14)},
    {.names = "fr=Assomption|en=Assumption Day", .date = Fixed(8, 15)},
    {.names = "fr=Toussaint|en=All Saints' Day", .date = Fixed(11, 1)},
    {.names = "fr=Armistice 1918|en=Armistice Day", .date = Fixed(11, 11)},
    {.names = "fr=Noël|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "fr=Saint-Étienne|en=St Stephen's Day",
     .date = Fixed(12, 26),
     .kind = kAlsaceMoselle},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysFR = {
    .code = "FR",
    .name = "France",
    .languages = "fr",
    .firstYear = 1982,
    .subdivisions = {},
    .rules = kRules,
};
