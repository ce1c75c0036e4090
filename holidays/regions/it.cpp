// SPDX-License-Identifier: MIT
// Italy: the national holidays of legge 27 maggio 1949 n. 260, art. 2, as
// legge 5 marzo 1977 n. 54 cut them down (St Joseph, Ascension, Corpus
// Christi, Saints Peter and Paul and 4 November ceased to be holidays, and
// the Festa della Repubblica moved to the first Sunday in June) and later
// laws restored some. The tables start in 1978, the first whole year under
// the 1977 law. A town's patron saint's day, kept in that town alone, is
// left out, so is Easter Sunday, a Sunday the law does not name.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr std::string_view kRepublic = "it=Festa della Repubblica|en=Republic Day";

constexpr Rule kRules[] = {
    {.names = "it=Capodanno|en=New Year's Day", .date = Fixed(1, 1)},
    // Abolished by the 1977 law, a holiday again from 1986 (DPR 28 dicembre 1985 n. 792).
    {.names = "it=Epifania|en=Epiphany", .date = Fixed(1, 6), .from = 1986},
    {.names = "it=Lunedì dell'Angelo|en=Easter Monday", .date = Easter(1)},
    {.names = "it=Anniversario della Liberazione|en=Liberation Day", .date = Fixed(4, 25)},
    {.names = "it=Festa del Lavoro|en=Labour Day", .date = Fixed(5, 1)},
    // The first Sunday in June by the 1977 law; 2 June again from 2001 (legge 20
    // novembre 2000 n. 336).
    {.names = kRepublic, .date = Nth(1, kSunday, 6), .to = 2000},
    {.names = kRepublic, .date = Fixed(6, 2), .from = 2001},
    {.names = "it=Assunzione|en=Assumption Day", .date = Fixed(8, 15)},
    // Legge 8 ottobre 2025 n. 151, from 2026.
    {.names = "it=Festa nazionale di San Francesco d'Assisi|en=St Francis of Assisi Day",
     .date = Fixed(10, 4),
     .from = 2026},
    {.names = "it=Ognissanti|en=All Saints' Day", .date = Fixed(11, 1)},
    {.names = "it=Immacolata Concezione|en=Immaculate Conception", .date = Fixed(12, 8)},
    {.names = "it=Natale|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "it=Santo Stefano|en=St Stephen's Day", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysIT = {
    .code = "IT",
    .name = "Italy",
    .languages = "it",
    .firstYear = 1978,
    .subdivisions = {},
    .rules = kRules,
};
