// SPDX-License-Identifier: MIT
// Finland: the church's holidays of the Church Act (kirkkolaki / kyrkolagen,
// ch. 4) and the two secular ones, May Day and Independence Day. From 1973
// to 1990 Epiphany and Ascension Day were kept on Saturdays; the law
// returned them to their own days from 1991, where the tables start.
// Midsummer Eve and Christmas Eve are days off by the working-hours and
// annual-holiday laws and by agreement, not holidays, and are left out.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr Rule kRules[] = {
    {.names = "fi=Uudenvuodenpäivä|sv=Nyårsdagen|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "fi=Loppiainen|sv=Trettondagen|en=Epiphany", .date = Fixed(1, 6)},
    {.names = "fi=Pitkäperjantai|sv=Långfredagen|en=Good Friday", .date = Easter(-2)},
    {.names = "fi=Pääsiäispäivä|sv=Påskdagen|en=Easter Sunday", .date = Easter(0)},
    {.names = "fi=2. pääsiäispäivä|sv=Annandag påsk|en=Easter Monday", .date = Easter(1)},
    {.names = "fi=Vappu|sv=Första maj|en=May Day", .date = Fixed(5, 1)},
    {.names = "fi=Helatorstai|sv=Kristi himmelsfärdsdag|en=Ascension Day", .date = Easter(39)},
    {.names = "fi=Helluntaipäivä|sv=Pingstdagen|en=Whit Sunday", .date = Easter(49)},
    // The Saturday from 20 to 26 June, and the one from 31 October to 6 November.
    {.names = "fi=Juhannuspäivä|sv=Midsommardagen|en=Midsummer Day",
     .date = WeekdayNear(kSaturday, Relation::kOnOrAfter, 6, 20)},
    {.names = "fi=Pyhäinpäivä|sv=Alla helgons dag|en=All Saints' Day",
     .date = WeekdayNear(kSaturday, Relation::kOnOrAfter, 10, 31)},
    {.names = "fi=Itsenäisyyspäivä|sv=Självständighetsdagen|en=Independence Day",
     .date = Fixed(12, 6)},
    {.names = "fi=Joulupäivä|sv=Juldagen|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "fi=Tapaninpäivä|sv=Annandag jul|en=St Stephen's Day", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysFI = {
    .code = "FI",
    .name = "Finland",
    .languages = "fi,sv",
    .firstYear = 1991,
    .subdivisions = {},
    .rules = kRules,
};
