// SPDX-License-Identifier: MIT
// Spain: the national labour holidays of the Estatuto de los Trabajadores
// art. 37.2 and Real Decreto 2001/1983 art. 45, in the form Real Decreto
// 1346/1989 gave it; the tables start in 1990, the first year under that
// form. The autonomous communities may put their own days in place of
// some national ones (art. 45.3) and set each year, in the list the
// Dirección General de Trabajo publishes in the BOE, whether a holiday on a
// Sunday moves to the Monday (art. 45.2); those choices are left out, so
// is San José (19 March) or Santiago (25 July), kept in a few communities.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr Rule kRules[] = {
    // Art. 45.1 b).
    {.names = "es=Año Nuevo|en=New Year's Day", .date = Fixed(1, 1)},
    // Art. 45.1 d): a community may replace it; every one keeps it.
    {.names = "es=Epifanía del Señor|en=Epiphany", .date = Fixed(1, 6)},
    // Art. 45.1 d): Catalonia keeps Easter Monday instead, as some others in some years.
    {.names = "es=Jueves Santo|en=Maundy Thursday",
     .date = Easter(-3),
     .kind = HolidayKind::kPartial},
    // Art. 45.1 c).
    {.names = "es=Viernes Santo|en=Good Friday", .date = Easter(-2)},
    // Art. 45.1 b).
    {.names = "es=Fiesta del Trabajo|en=Labour Day", .date = Fixed(5, 1)},
    // Art. 45.1 c).
    {.names = "es=Asunción de la Virgen|en=Assumption Day", .date = Fixed(8, 15)},
    // Art. 45.1 a); Ley 18/1987 on the Fiesta Nacional de España.
    {.names = "es=Fiesta Nacional de España|en=National Day", .date = Fixed(10, 12)},
    // Art. 45.1 c).
    {.names = "es=Todos los Santos|en=All Saints' Day", .date = Fixed(11, 1)},
    // Art. 45.1 a), added by Real Decreto 2403/1985.
    {.names = "es=Día de la Constitución Española|en=Constitution Day", .date = Fixed(12, 6)},
    // Art. 45.1 c).
    {.names = "es=Inmaculada Concepción|en=Immaculate Conception", .date = Fixed(12, 8)},
    // Art. 45.1 b).
    {.names = "es=Natividad del Señor|en=Christmas Day", .date = Fixed(12, 25)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysES = {
    .code = "ES",
    .name = "Spain",
    .languages = "es",
    .firstYear = 1990,
    .subdivisions = {},
    .rules = kRules,
};
