// SPDX-License-Identifier: MIT
// Brazil: the national holidays (feriados nacionais) of Lei nº 662/1949 as
// amended by Lei nº 10.607/2002, Lei nº 6.802/1980 (Nossa Senhora Aparecida)
// and Lei nº 14.759/2023 (Consciência Negra), with Good Friday, a religious
// holiday under Lei nº 9.093/1995 that the federal government's yearly
// portaria lists among the national ones. The tables start in 2003, the
// first year under Lei nº 10.607's list. Carnival is a ponto facultativo (a
// day off at each employer's choice) in the portaria and a holiday by law in
// some states and cities, so it is drawn as partial; the other pontos
// facultativos (Ash Wednesday to 14:00, Corpus Christi, Dia do Servidor
// Público, the afternoons of 24 and 31 December) and each state's and city's
// own holidays are not among the days.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr std::string_view kCarnival = "pt=Carnaval|en=Carnival";

constexpr Rule kRules[] = {
    // Lei nº 662, art. 1 (as of Lei nº 10.607).
    {.names = "pt=Confraternização Universal|en=New Year's Day", .date = Fixed(1, 1)},
    // The Monday and Tuesday before Ash Wednesday.
    {.names = kCarnival, .date = Easter(-48), .kind = HolidayKind::kPartial},
    {.names = kCarnival, .date = Easter(-47), .kind = HolidayKind::kPartial},
    // Lei nº 9.093, art. 2.
    {.names = "pt=Paixão de Cristo|en=Good Friday", .date = Easter(-2)},
    // Lei nº 662, art. 1.
    {.names = "pt=Tiradentes|en=Tiradentes' Day", .date = Fixed(4, 21)},
    {.names = "pt=Dia Mundial do Trabalho|en=Labour Day", .date = Fixed(5, 1)},
    {.names = "pt=Independência do Brasil|en=Independence Day", .date = Fixed(9, 7)},
    // Lei nº 6.802.
    {.names = "pt=Nossa Senhora Aparecida|en=Our Lady of Aparecida", .date = Fixed(10, 12)},
    // Lei nº 662, art. 1.
    {.names = "pt=Finados|en=All Souls' Day", .date = Fixed(11, 2)},
    {.names = "pt=Proclamação da República|en=Proclamation of the Republic", .date = Fixed(11, 15)},
    // Lei nº 14.759, from 2024.
    {.names = "pt=Dia Nacional de Zumbi e da Consciência Negra|en=National Day of Zumbi and "
              "Black Consciousness",
     .date = Fixed(11, 20),
     .from = 2024},
    {.names = "pt=Natal|en=Christmas Day", .date = Fixed(12, 25)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysBR = {
    .code = "BR",
    .name = "Brazil",
    .languages = "pt",
    .firstYear = 2003,
    .subdivisions = {},
    .rules = kRules,
};
