// SPDX-License-Identifier: MIT
// Canada: the federal general holidays of the Canada Labour Code (s. 166),
// which hold in federally regulated work everywhere, and each province's and
// territory's general (statutory) holidays under its own employment
// standards law. The country's region draws the federal list (its own law,
// not the union of the provinces'); a province draws its own. The federal
// tables start in 1983, the first whole year under the name Canada Day
// (Canada Day Act, 1982); each province's where its law is known (below).
// A holiday on an employee's day off gives a day off or pay at another time
// under each of these laws, no set day, so no substitute is drawn; the only
// days a law moves are Canada Day (Holidays Act s. 2: 2 July when 1 July is a
// Sunday) and Quebec's Fête nationale.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// The first years: Alberta Family Day (1990); the Ontario and Manitoba
// February holidays (2008); Saskatchewan's Family Day (2007); Quebec's
// Journée nationale des patriotes (2003); New Brunswick's Remembrance Day
// (2004); Prince Edward Island's Islander Day on the third Monday (2010); the
// territory of Nunavut (1999); the Northwest Territories' National Aboriginal
// Day (2001). Newfoundland and Labrador, Nova Scotia, British Columbia and
// Yukon from 2000, whose lists were then as in the rules below.
constexpr Subdivision kProvinces[] = {
    {"CA-AB", "Alberta", {}, 1990},
    {"CA-BC", "British Columbia", {}, 2000},
    {"CA-MB", "Manitoba", {}, 2008},
    {"CA-NB", "New Brunswick", {}, 2004},
    {"CA-NL", "Newfoundland and Labrador", {}, 2000},
    {"CA-NS", "Nova Scotia", {}, 2000},
    {"CA-NT", "Northwest Territories", {}, 2001},
    {"CA-NU", "Nunavut", {}, 2000},
    {"CA-ON", "Ontario", {}, 2008},
    {"CA-PE", "Prince Edward Island", {}, 2010},
    {"CA-QC", "Quebec", "fr,en", 2003},
    {"CA-SK", "Saskatchewan", {}, 2007},
    {"CA-YT", "Yukon", {}, 2000},
};

constexpr std::string_view kFamilyDay = "en=Family Day|fr=Fête de la famille";
constexpr std::string_view kTruth =
    "en=National Day for Truth and Reconciliation|fr=Journée nationale de la vérité et de la "
    "réconciliation";
constexpr std::string_view kIndigenous =
    "en=National Indigenous Peoples Day|fr=Journée nationale des peuples autochtones";
constexpr std::string_view kCivic = "en=Civic Holiday|fr=Congé civique";
constexpr std::string_view kGoodFriday = "en=Good Friday|fr=Vendredi saint";

// The laws, by code: CA Canada Labour Code s. 166 ("general holiday"); AB
// Employment Standards Code s. 25; BC Employment Standards Act s. 1
// ("statutory holiday"); MB Employment Standards Code s. 21; NB Employment
// Standards Act s. 1 ("public holiday"); NL Labour Standards Act s. 14; NS
// Labour Standards Code s. 41 and the Remembrance Day Act; NT and YT
// Employment Standards Acts; NU Labour Standards Act; ON Employment Standards
// Act, 2000, s. 1 ("public holiday"); PE Employment Standards Act s. 1; QC
// Loi sur les normes du travail art. 60 and Loi sur la fête nationale; SK
// Saskatchewan Employment Act s. 2-1 and its regulations. "Everywhere" below
// means each of these lists has the day.
constexpr Rule kRules[] = {
    // Everywhere.
    {.names = "en=New Year's Day|fr=Jour de l'An", .date = Fixed(1, 1)},
    // The February holidays: AB since 1990, SK since 2007, ON since 2008, NB
    // since 2018; BC from 2013 on the second Monday, the third since 2019.
    {.names = kFamilyDay, .date = Nth(3, kMonday, 2), .in = "AB"},
    {.names = kFamilyDay, .date = Nth(3, kMonday, 2), .from = 2007, .in = "SK"},
    {.names = kFamilyDay, .date = Nth(3, kMonday, 2), .from = 2008, .in = "ON"},
    {.names = kFamilyDay, .date = Nth(3, kMonday, 2), .from = 2018, .in = "NB"},
    {.names = kFamilyDay, .date = Nth(2, kMonday, 2), .from = 2013, .to = 2018, .in = "BC"},
    {.names = kFamilyDay, .date = Nth(3, kMonday, 2), .from = 2019, .in = "BC"},
    {.names = "en=Louis Riel Day|fr=Journée Louis-Riel",
     .date = Nth(3, kMonday, 2),
     .from = 2008,
     .in = "MB"},
    {.names = "en=Heritage Day|fr=Jour du patrimoine",
     .date = Nth(3, kMonday, 2),
     .from = 2015,
     .in = "NS"},
    {.names = "en=Islander Day|fr=Fête des Insulaires", .date = Nth(3, kMonday, 2), .in = "PE"},
    // Everywhere but Quebec, where the employer keeps Good Friday or Easter
    // Monday (LNT art. 60): both drawn there, as partial.
    {.names = kGoodFriday, .date = Easter(-2), .in = "CA AB BC MB NB NL NS NT NU ON PE SK YT"},
    {.names = kGoodFriday, .date = Easter(-2), .in = "QC", .kind = HolidayKind::kPartial},
    {.names = "en=Easter Monday|fr=Lundi de Pâques",
     .date = Easter(1),
     .in = "QC",
     .kind = HolidayKind::kPartial},
    // The Monday before 25 May; in Quebec the Journée nationale des patriotes
    // (décret of 2002).
    {.names = "en=Victoria Day|fr=Fête de Victoria",
     .date = WeekdayNear(kMonday, Relation::kBefore, 5, 25),
     .in = "CA AB BC MB NT NU ON SK YT"},
    {.names = "fr=Journée nationale des patriotes|en=National Patriots' Day",
     .date = WeekdayNear(kMonday, Relation::kBefore, 5, 25),
     .in = "QC"},
    // NT since 2001 (National Aboriginal Day, renamed in 2017), YT since 2017.
    {.names = "en=National Aboriginal Day|fr=Journée nationale des Autochtones",
     .date = Fixed(6, 21),
     .to = 2016,
     .in = "NT"},
    {.names = kIndigenous, .date = Fixed(6, 21), .from = 2017, .in = "NT YT"},
    // Loi sur la fête nationale: 24 June, and 25 June off when the 24th is a
    // Sunday.
    {.names = "fr=Fête nationale du Québec|en=Quebec National Holiday",
     .date = Fixed(6, 24),
     .in = "QC"},
    {.names = "fr=Fête nationale du Québec (jour de congé)|en=Quebec National Holiday (day off)",
     .date = AfterWeekend(6, 24, 0, 1),
     .in = "QC"},
    // Holidays Act s. 2: 1 July, or 2 July when 1 July is a Sunday;
    // Newfoundland and Labrador keeps it as Memorial Day.
    {.names = "en=Canada Day|fr=Fête du Canada",
     .date = MovedOffWeekend(7, 1, 0, 1),
     .in = "CA AB BC MB NB NS NT NU ON PE QC SK YT"},
    {.names = "en=Memorial Day|fr=Jour commémoratif",
     .date = MovedOffWeekend(7, 1, 0, 1),
     .in = "NL"},
    // NU: Nunavut Day, a general holiday since 2020.
    {.names = "en=Nunavut Day|fr=Jour du Nunavut", .date = Fixed(7, 9), .from = 2020, .in = "NU"},
    // The first Monday in August where a law makes it a holiday.
    {.names = "en=British Columbia Day|fr=Jour de la Colombie-Britannique",
     .date = Nth(1, kMonday, 8),
     .in = "BC"},
    {.names = "en=New Brunswick Day|fr=Jour du Nouveau-Brunswick",
     .date = Nth(1, kMonday, 8),
     .in = "NB"},
    {.names = "en=Saskatchewan Day|fr=Jour de la Saskatchewan",
     .date = Nth(1, kMonday, 8),
     .in = "SK"},
    {.names = kCivic, .date = Nth(1, kMonday, 8), .in = "NT NU"},
    // YT: the third Monday in August.
    {.names = "en=Discovery Day|fr=Jour de la Découverte", .date = Nth(3, kMonday, 8), .in = "YT"},
    // Everywhere.
    {.names = "en=Labour Day|fr=Fête du Travail", .date = Nth(1, kMonday, 9)},
    // CA since 2021 (S.C. 2021, c. 11); NT and PE since 2022; BC and YT
    // since 2023; MB since 2024.
    {.names = kTruth, .date = Fixed(9, 30), .from = 2021, .in = "CA"},
    {.names = kTruth, .date = Fixed(9, 30), .from = 2022, .in = "NT PE"},
    {.names = kTruth, .date = Fixed(9, 30), .from = 2023, .in = "BC YT"},
    {.names = kTruth, .date = Fixed(9, 30), .from = 2024, .in = "MB"},
    // The second Monday in October, by proclamation each year since 1957.
    {.names = "en=Thanksgiving Day|fr=Action de grâces",
     .date = Nth(2, kMonday, 10),
     .in = "CA AB BC MB NT NU ON QC SK YT"},
    // NB since 2004; NS by its Remembrance Day Act.
    {.names = "en=Remembrance Day|fr=Jour du Souvenir",
     .date = Fixed(11, 11),
     .in = "CA AB BC NB NL NS NT NU PE SK YT"},
    // Everywhere.
    {.names = "en=Christmas Day|fr=Noël", .date = Fixed(12, 25)},
    {.names = "en=Boxing Day|fr=Lendemain de Noël", .date = Fixed(12, 26), .in = "CA ON"},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysCA = {
    .code = "CA",
    .name = "Canada",
    .languages = "en,fr",
    .firstYear = 1983,
    .subdivisions = kProvinces,
    .rules = kRules,
    .federal = true,
};
