// SPDX-License-Identifier: MIT
// Switzerland: the one federal holiday, 1 August (Federal Constitution art.
// 110 (3); from 1994 by the popular vote of 26 September 1993 and the
// ordinance of 30 May 1994 on the federal holiday), and the cantons' own,
// each canton naming up to eight more days as Sundays (Labour Act, ArG art.
// 20a (1)). The days every canton keeps are public here; the church and
// labour days only some cantons keep are partial; the days of a single
// canton or town (the Näfelser Fahrt, Geneva's fast and its Restoration, the
// republic and independence days of Neuchâtel and the Jura) are left out.
// The tables start in 1994.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr HolidayKind kSome = HolidayKind::kPartial;

constexpr Rule kRules[] = {
    // Every canton.
    {.names = "de=Neujahrstag|fr=Nouvel An|it=Capodanno|en=New Year's Day", .date = Fixed(1, 1)},
    // Some cantons, each by its own law (ArG art. 20a (1)), as every partial day below.
    {.names = "de=Berchtoldstag|fr=Saint-Berchtold|it=San Bertoldo|en=Berchtold's Day",
     .date = Fixed(1, 2),
     .kind = kSome},
    {.names = "de=Heilige Drei Könige|fr=Épiphanie|it=Epifania|en=Epiphany",
     .date = Fixed(1, 6),
     .kind = kSome},
    {.names = "de=Josefstag|fr=Saint-Joseph|it=San Giuseppe|en=St Joseph's Day",
     .date = Fixed(3, 19),
     .kind = kSome},
    {.names = "de=Karfreitag|fr=Vendredi saint|it=Venerdì santo|en=Good Friday",
     .date = Easter(-2),
     .kind = kSome},
    {.names = "de=Ostermontag|fr=Lundi de Pâques|it=Lunedì di Pasqua|en=Easter Monday",
     .date = Easter(1),
     .kind = kSome},
    {.names = "de=Tag der Arbeit|fr=Fête du travail|it=Festa del lavoro|en=Labour Day",
     .date = Fixed(5, 1),
     .kind = kSome},
    // Every canton.
    {.names = "de=Auffahrt|fr=Ascension|it=Ascensione|en=Ascension Day", .date = Easter(39)},
    {.names = "de=Pfingstmontag|fr=Lundi de Pentecôte|it=Lunedì di Pentecoste|en=Whit Monday",
     .date = Easter(50),
     .kind = kSome},
    {.names = "de=Fronleichnam|fr=Fête-Dieu|it=Corpus Domini|en=Corpus Christi",
     .date = Easter(60),
     .kind = kSome},
    // Constitution art. 110 (3), from 1994.
    {.names = "de=Bundesfeiertag|fr=Fête nationale|it=Festa nazionale|en=Swiss National Day",
     .date = Fixed(8, 1)},
    {.names = "de=Mariä Himmelfahrt|fr=Assomption|it=Assunzione|en=Assumption Day",
     .date = Fixed(8, 15),
     .kind = kSome},
    {.names = "de=Allerheiligen|fr=Toussaint|it=Ognissanti|en=All Saints' Day",
     .date = Fixed(11, 1),
     .kind = kSome},
    {.names = "de=Mariä Empfängnis|fr=Immaculée Conception|it=Immacolata|en=Immaculate Conception",
     .date = Fixed(12, 8),
     .kind = kSome},
    // Every canton.
    {.names = "de=Weihnachtstag|fr=Noël|it=Natale|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "de=Stephanstag|fr=Saint-Étienne|it=Santo Stefano|en=St Stephen's Day",
     .date = Fixed(12, 26),
     .kind = kSome},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysCH = {
    .code = "CH",
    .name = "Switzerland",
    .languages = "de,fr,it",
    .firstYear = 1994,
    .subdivisions = {},
    .rules = kRules,
};
