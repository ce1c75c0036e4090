// SPDX-License-Identifier: MIT
// Germany: the Tag der Deutschen Einheit is federal law, every other holiday
// the law of a state (Land). The tables start in 1995, the first year without
// the Buß- und Bettag outside Saxony, and hold each state's Feiertagsgesetz
// as amended since; no day is made up for a holiday on a Sunday.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr Subdivision kStates[] = {
    {"DE-BW", "Baden-Württemberg"},
    {"DE-BY", "Bavaria"},
    {"DE-BE", "Berlin"},
    {"DE-BB", "Brandenburg"},
    {"DE-HB", "Bremen"},
    {"DE-HH", "Hamburg"},
    {"DE-HE", "Hesse"},
    {"DE-MV", "Mecklenburg-Western Pomerania"},
    {"DE-NI", "Lower Saxony"},
    {"DE-NW", "North Rhine-Westphalia"},
    {"DE-RP", "Rhineland-Palatinate"},
    {"DE-SL", "Saarland"},
    {"DE-SN", "Saxony"},
    {"DE-ST", "Saxony-Anhalt"},
    {"DE-SH", "Schleswig-Holstein"},
    {"DE-TH", "Thuringia"},
};

constexpr std::string_view kCorpusChristi = "de=Fronleichnam|en=Corpus Christi";
constexpr std::string_view kAssumption = "de=Mariä Himmelfahrt|en=Assumption Day";
constexpr std::string_view kReformation = "de=Reformationstag|en=Reformation Day";
constexpr std::string_view kWomensDay = "de=Internationaler Frauentag|en=International Women's Day";
constexpr std::string_view kLiberation =
    "de=Tag der Befreiung|en=Liberation Day (end of the Second World War in Europe)";

// The laws, by state: BW Feiertagsgesetz (FTG) § 1; BY Feiertagsgesetz (FTG)
// Art. 1; BE Gesetz über die Sonn- und Feiertage § 1; BB Feiertagsgesetz (FTG)
// § 2; HB Gesetz über die Sonn- und Feiertage § 2; HH Feiertagsgesetz § 1; HE
// Hessisches Feiertagsgesetz § 1; MV Feiertagsgesetz M-V § 2; NI
// Niedersächsisches Gesetz über die Feiertage § 2; NW Feiertagsgesetz NW § 2;
// RP Landesfeiertagsgesetz § 2; SL Feiertagsgesetz (SFG) § 2; SN Sächsisches
// Sonn- und Feiertagsgesetz § 1; ST Feiertagsgesetz LSA § 2; SH Sonn- und
// Feiertagsgesetz § 2; TH Thüringer Feiertagsgesetz § 2. "Every state" below
// means each of these lists has the day.
constexpr Rule kRules[] = {
    // Every state.
    {.names = "de=Neujahr|en=New Year's Day", .date = Fixed(1, 1)},
    // BW § 1, BY Art. 1 (1), ST § 2.
    {.names = "de=Heilige Drei Könige|en=Epiphany", .date = Fixed(1, 6), .in = "BW BY ST"},
    // BE § 1, amended 2019; MV § 2, amended 2023.
    {.names = kWomensDay, .date = Fixed(3, 8), .from = 2019, .in = "BE"},
    {.names = kWomensDay, .date = Fixed(3, 8), .from = 2023, .in = "MV"},
    // Every state.
    {.names = "de=Karfreitag|en=Good Friday", .date = Easter(-2)},
    // BB § 2 (1) names the two Sundays among its holidays.
    {.names = "de=Ostersonntag|en=Easter Sunday", .date = Easter(0), .in = "BB"},
    // Every state.
    {.names = "de=Ostermontag|en=Easter Monday", .date = Easter(1)},
    {.names = "de=Tag der Arbeit|en=Labour Day", .date = Fixed(5, 1)},
    // Berlin, once each: the 75th and the 80th anniversary of 8 May 1945 (a law
    // on a one-time holiday for each).
    {.names = kLiberation, .date = Once(2020, 5, 8), .in = "BE"},
    {.names = kLiberation, .date = Once(2025, 5, 8), .in = "BE"},
    // Every state.
    {.names = "de=Christi Himmelfahrt|en=Ascension Day", .date = Easter(39)},
    {.names = "de=Pfingstsonntag|en=Whit Sunday", .date = Easter(49), .in = "BB"},
    {.names = "de=Pfingstmontag|en=Whit Monday", .date = Easter(50)},
    // BW § 1, BY Art. 1 (1), HE § 1, NW § 2, RP § 2, SL § 2: statewide.
    {.names = kCorpusChristi, .date = Easter(60), .in = "BW BY HE NW RP SL"},
    // SN § 1 (2) with its ordinance: the Catholic communities of the Sorbian
    // area; TH § 2 (2): communities with a mostly Catholic population.
    {.names = kCorpusChristi, .date = Easter(60), .in = "SN TH", .kind = HolidayKind::kPartial},
    // BY Art. 1 (2): in the city of Augsburg only.
    {.names = "de=Augsburger Hohes Friedensfest|en=Augsburg Peace Festival",
     .date = Fixed(8, 8),
     .in = "BY",
     .kind = HolidayKind::kPartial},
    // SL § 2: statewide; BY Art. 1 (1): communities with a mostly Catholic population.
    {.names = kAssumption, .date = Fixed(8, 15), .in = "SL"},
    {.names = kAssumption, .date = Fixed(8, 15), .in = "BY", .kind = HolidayKind::kPartial},
    // TH § 2, amended 2019.
    {.names = "de=Weltkindertag|en=World Children's Day",
     .date = Fixed(9, 20),
     .from = 2019,
     .in = "TH"},
    // Einigungsvertrag Art. 2 (2).
    {.names = "de=Tag der Deutschen Einheit|en=German Unity Day", .date = Fixed(10, 3)},
    // BB, MV, SN, ST, TH since before 1995; HB, HH, NI, SH by their 2018
    // amendments; in 2017, the 500th year of the Reformation, every state.
    {.names = kReformation, .date = Fixed(10, 31), .in = "BB MV SN ST TH"},
    {.names = kReformation, .date = Fixed(10, 31), .from = 2018, .in = "HB HH NI SH"},
    {.names = kReformation, .date = Once(2017, 10, 31)},
    // BW § 1, BY Art. 1 (1), NW § 2, RP § 2, SL § 2.
    {.names = "de=Allerheiligen|en=All Saints' Day", .date = Fixed(11, 1), .in = "BW BY NW RP SL"},
    // SN § 1: the Wednesday before 23 November (abolished elsewhere in 1995).
    {.names = "de=Buß- und Bettag|en=Day of Prayer and Repentance",
     .date = WeekdayNear(kWednesday, Relation::kBefore, 11, 23),
     .in = "SN"},
    // Every state.
    {.names = "de=1. Weihnachtstag|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "de=2. Weihnachtstag|en=Second Day of Christmas", .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysDE = {
    .code = "DE",
    .name = "Germany",
    .languages = "de",
    .firstYear = 1995,
    .subdivisions = kStates,
    .rules = kRules,
};
