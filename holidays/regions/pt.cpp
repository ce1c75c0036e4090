// SPDX-License-Identifier: MIT
// Portugal: the compulsory holidays (feriados obrigatórios) of the Código do
// Trabalho, art. 234; the tables start in 2009, the first year of that Code
// (Lei n.º 7/2009). Lei n.º 23/2012 suspended four of them for 2013 to 2015;
// Lei n.º 8/2016 restored them from 2 April 2016. Carnival Tuesday and the
// municipal holiday, kept only where an agreement or the town says so, are
// left out.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr int32_t kSuspendedFrom = 2013;
constexpr int32_t kSuspendedTo = 2015;

// Art. 234 (1), in its order; each suspended day as two rules, before and after.
constexpr Rule kRules[] = {
    {.names = "pt=Ano Novo|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "pt=Sexta-Feira Santa|en=Good Friday", .date = Easter(-2)},
    {.names = "pt=Domingo de Páscoa|en=Easter Sunday", .date = Easter(0)},
    {.names = "pt=Dia da Liberdade|en=Freedom Day", .date = Fixed(4, 25)},
    {.names = "pt=Dia do Trabalhador|en=Labour Day", .date = Fixed(5, 1)},
    {.names = "pt=Corpo de Deus|en=Corpus Christi", .date = Easter(60), .to = kSuspendedFrom - 1},
    {.names = "pt=Corpo de Deus|en=Corpus Christi", .date = Easter(60), .from = kSuspendedTo + 1},
    {.names = "pt=Dia de Portugal, de Camões e das Comunidades Portuguesas|en=Portugal Day",
     .date = Fixed(6, 10)},
    {.names = "pt=Assunção de Nossa Senhora|en=Assumption Day", .date = Fixed(8, 15)},
    {.names = "pt=Implantação da República|en=Republic Day",
     .date = Fixed(10, 5),
     .to = kSuspendedFrom - 1},
    {.names = "pt=Implantação da República|en=Republic Day",
     .date = Fixed(10, 5),
     .from = kSuspendedTo + 1},
    {.names = "pt=Dia de Todos-os-Santos|en=All Saints' Day",
     .date = Fixed(11, 1),
     .to = kSuspendedFrom - 1},
    {.names = "pt=Dia de Todos-os-Santos|en=All Saints' Day",
     .date = Fixed(11, 1),
     .from = kSuspendedTo + 1},
    {.names = "pt=Restauração da Independência|en=Restoration of Independence",
     .date = Fixed(12, 1),
     .to = kSuspendedFrom - 1},
    {.names = "pt=Restauração da Independência|en=Restoration of Independence",
     .date = Fixed(12, 1),
     .from = kSuspendedTo + 1},
    {.names = "pt=Imaculada Conceição|en=Immaculate Conception", .date = Fixed(12, 8)},
    {.names = "pt=Natal|en=Christmas Day", .date = Fixed(12, 25)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysPT = {
    .code = "PT",
    .name = "Portugal",
    .languages = "pt",
    .firstYear = 2009,
    .subdivisions = {},
    .rules = kRules,
};
