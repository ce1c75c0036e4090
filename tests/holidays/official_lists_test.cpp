// SPDX-License-Identifier: MIT
// Whole years against the governments' own lists: GOV.UK's bank holidays,
// the US Office of Personnel Management's federal holidays, the Japanese
// Cabinet Office's national holidays, the German states' holiday laws,
// Canada's federal and provincial lists, gov.ie, the Australian states',
// employment.govt.nz and Brazil's yearly portaria; then Germany's
// state-by-state days over 2017-2025.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "holidays.h"

namespace {

constexpr HolidayKind kPublic = HolidayKind::kPublic;
constexpr HolidayKind kPartial = HolidayKind::kPartial;

struct Day {
  int month;
  int day;
  const char* name;
  HolidayKind kind = kPublic;
};

struct OfficialYear {
  const char* why;
  const char* region;
  int year;
  const char* language;
  std::vector<Day> days;
};

std::ostream& operator<<(std::ostream& os, const OfficialYear& c) { return os << c.why; }

std::string Line(int month, int day, const std::string& name, HolidayKind kind) {
  std::ostringstream line;
  line << month << "/" << day << " " << name << (kind == kPartial ? " (partial)" : "");
  return line.str();
}

class OfficialYears : public ::testing::TestWithParam<OfficialYear> {};

TEST_P(OfficialYears, EveryDayWithItsName) {
  const OfficialYear& c = GetParam();
  const RegionInfo* region = FindHolidayRegion(c.region);
  ASSERT_NE(region, nullptr);
  std::vector<std::string> expected, actual;
  for (const Day& d : c.days) expected.push_back(Line(d.month, d.day, d.name, d.kind));
  for (const Holiday& h : HolidaysBetween(*region, {c.year, 1, 1}, {c.year, 12, 31}, c.language)) {
    EXPECT_EQ(h.day.year, c.year);
    actual.push_back(Line(h.day.month, h.day.day, h.name, h.kind));
  }
  EXPECT_EQ(actual, expected);
}

// GOV.UK, "UK bank holidays", for England and Wales, Scotland and Northern
// Ireland. GOV.UK lists the substitute day only; the holiday itself, on a
// weekend, is drawn on its own day as well.
const OfficialYear kUnitedKingdom[] = {
    {"England2020_VeDayMovedToFriday8May",
     "GB-ENG",
     2020,
     "en",
     {{1, 1, "New Year's Day"},
      {4, 10, "Good Friday"},
      {4, 13, "Easter Monday"},
      {5, 8, "Early May bank holiday (VE day)"},
      {5, 25, "Spring bank holiday"},
      {8, 31, "Summer bank holiday"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 28, "Boxing Day (substitute day)"}}},
    {"Scotland2020",
     "GB-SCT",
     2020,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 2, "2nd January"},
      {4, 10, "Good Friday"},
      {5, 8, "Early May bank holiday (VE day)"},
      {5, 25, "Spring bank holiday"},
      {8, 3, "Summer bank holiday"},
      {11, 30, "St Andrew's Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 28, "Boxing Day (substitute day)"}}},
    {"NorthernIreland2020_BoyneOnSunday",
     "GB-NIR",
     2020,
     "en",
     {{1, 1, "New Year's Day"},
      {3, 17, "St Patrick's Day"},
      {4, 10, "Good Friday"},
      {4, 13, "Easter Monday"},
      {5, 8, "Early May bank holiday (VE day)"},
      {5, 25, "Spring bank holiday"},
      {7, 12, "Battle of the Boyne (Orangemen's Day)"},
      {7, 13, "Battle of the Boyne (Orangemen's Day) (substitute day)"},
      {8, 31, "Summer bank holiday"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 28, "Boxing Day (substitute day)"}}},
    {"Wales2022_JubileeAndStateFuneral",
     "GB-WLS",
     2022,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 3, "New Year's Day (substitute day)"},
      {4, 15, "Good Friday"},
      {4, 18, "Easter Monday"},
      {5, 2, "Early May bank holiday"},
      {6, 2, "Spring bank holiday"},
      {6, 3, "Platinum Jubilee bank holiday"},
      {8, 29, "Summer bank holiday"},
      {9, 19, "Bank Holiday for the State Funeral of Queen Elizabeth II"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 27, "Christmas Day (substitute day)"}}},
    {"Scotland2022_BothNewYearDaysOnTheWeekend",
     "GB-SCT",
     2022,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 2, "2nd January"},
      {1, 3, "New Year's Day (substitute day)"},
      {1, 4, "2nd January (substitute day)"},
      {4, 15, "Good Friday"},
      {5, 2, "Early May bank holiday"},
      {6, 2, "Spring bank holiday"},
      {6, 3, "Platinum Jubilee bank holiday"},
      {8, 1, "Summer bank holiday"},
      {9, 19, "Bank Holiday for the State Funeral of Queen Elizabeth II"},
      {11, 30, "St Andrew's Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 27, "Christmas Day (substitute day)"}}},
    {"NorthernIreland2022",
     "GB-NIR",
     2022,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 3, "New Year's Day (substitute day)"},
      {3, 17, "St Patrick's Day"},
      {4, 15, "Good Friday"},
      {4, 18, "Easter Monday"},
      {5, 2, "Early May bank holiday"},
      {6, 2, "Spring bank holiday"},
      {6, 3, "Platinum Jubilee bank holiday"},
      {7, 12, "Battle of the Boyne (Orangemen's Day)"},
      {8, 29, "Summer bank holiday"},
      {9, 19, "Bank Holiday for the State Funeral of Queen Elizabeth II"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 27, "Christmas Day (substitute day)"}}},
    {"England2023_Coronation",
     "GB-ENG",
     2023,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 2, "New Year's Day (substitute day)"},
      {4, 7, "Good Friday"},
      {4, 10, "Easter Monday"},
      {5, 1, "Early May bank holiday"},
      {5, 8, "Bank holiday for the coronation of King Charles III"},
      {5, 29, "Spring bank holiday"},
      {8, 28, "Summer bank holiday"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"}}},
    // GOV.UK has the same days, but names 2 January the New Year's Day
    // substitute and 3 January the 2nd January one; the names here are the
    // 1971 Act's (Schedule 1 para. 2): "New Year's Day, if it be not a Sunday
    // or, if it be a Sunday, 3rd January", and 2 January was a Monday.
    {"Scotland2023_NewYearOnSundayAsTheActSaysIt",
     "GB-SCT",
     2023,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 2, "2nd January"},
      {1, 3, "New Year's Day (substitute day)"},
      {4, 7, "Good Friday"},
      {5, 1, "Early May bank holiday"},
      {5, 8, "Bank holiday for the coronation of King Charles III"},
      {5, 29, "Spring bank holiday"},
      {8, 7, "Summer bank holiday"},
      {11, 30, "St Andrew's Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"}}},
    {"NorthernIreland2023",
     "GB-NIR",
     2023,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 2, "New Year's Day (substitute day)"},
      {3, 17, "St Patrick's Day"},
      {4, 7, "Good Friday"},
      {4, 10, "Easter Monday"},
      {5, 1, "Early May bank holiday"},
      {5, 8, "Bank holiday for the coronation of King Charles III"},
      {5, 29, "Spring bank holiday"},
      {7, 12, "Battle of the Boyne (Orangemen's Day)"},
      {8, 28, "Summer bank holiday"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"}}},
};
INSTANTIATE_TEST_SUITE_P(GovUk, OfficialYears, ::testing::ValuesIn(kUnitedKingdom));

// OPM, "Federal Holidays" 2021 and 2022 (Inauguration Day on 20 January
// 2021, a holiday only around Washington, D.C., is not in our tables).
// Juneteenth became law on 17 June 2021 and was first kept on Friday 18
// June; New Year's Day 2022, a Saturday, was kept on Friday 31 December 2021.
const OfficialYear kUnitedStates[] = {
    {"Federal2021_JuneteenthKeptOnFriday18June",
     "US",
     2021,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 18, "Birthday of Martin Luther King, Jr."},
      {2, 15, "Washington's Birthday"},
      {5, 31, "Memorial Day"},
      {6, 18, "Juneteenth National Independence Day (observed)"},
      {6, 19, "Juneteenth National Independence Day"},
      {7, 4, "Independence Day"},
      {7, 5, "Independence Day (observed)"},
      {9, 6, "Labor Day"},
      {10, 11, "Columbus Day"},
      {11, 11, "Veterans Day"},
      {11, 25, "Thanksgiving Day"},
      {12, 24, "Christmas Day (observed)"},
      {12, 25, "Christmas Day"},
      {12, 31, "New Year's Day (observed)"}}},
    {"Federal2022",
     "US",
     2022,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 17, "Birthday of Martin Luther King, Jr."},
      {2, 21, "Washington's Birthday"},
      {5, 30, "Memorial Day"},
      {6, 19, "Juneteenth National Independence Day"},
      {6, 20, "Juneteenth National Independence Day (observed)"},
      {7, 4, "Independence Day"},
      {9, 5, "Labor Day"},
      {10, 10, "Columbus Day"},
      {11, 11, "Veterans Day"},
      {11, 24, "Thanksgiving Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Christmas Day (observed)"}}},
};
INSTANTIATE_TEST_SUITE_P(Opm, OfficialYears, ::testing::ValuesIn(kUnitedStates));

// Cabinet Office, 「国民の祝日」について, the lists for 2019-2021. The list
// calls substitutes and days between holidays 休日; they carry the names of
// the Act's articles (振替休日, Art. 3 (2); 国民の休日, Art. 3 (3)).
const OfficialYear kJapan[] = {
    {"Japan2019_EnthronementMakesTenDaysOff", "JP", 2019, "ja", {{1, 1, "元日"},
                                                                 {1, 14, "成人の日"},
                                                                 {2, 11, "建国記念の日"},
                                                                 {3, 21, "春分の日"},
                                                                 {4, 29, "昭和の日"},
                                                                 {4, 30, "国民の休日"},
                                                                 {5, 1, "天皇の即位の日"},
                                                                 {5, 2, "国民の休日"},
                                                                 {5, 3, "憲法記念日"},
                                                                 {5, 4, "みどりの日"},
                                                                 {5, 5, "こどもの日"},
                                                                 {5, 6, "振替休日"},
                                                                 {7, 15, "海の日"},
                                                                 {8, 11, "山の日"},
                                                                 {8, 12, "振替休日"},
                                                                 {9, 16, "敬老の日"},
                                                                 {9, 23, "秋分の日"},
                                                                 {10, 14, "体育の日"},
                                                                 {10, 22, "即位礼正殿の儀"},
                                                                 {11, 3, "文化の日"},
                                                                 {11, 4, "振替休日"},
                                                                 {11, 23, "勤労感謝の日"}}},
    {"Japan2020_OlympicHolidaysInJulyAndAugust",
     "JP",
     2020,
     "ja",
     {{1, 1, "元日"},
      {1, 13, "成人の日"},
      {2, 11, "建国記念の日"},
      {2, 23, "天皇誕生日"},
      {2, 24, "振替休日"},
      {3, 20, "春分の日"},
      {4, 29, "昭和の日"},
      {5, 3, "憲法記念日"},
      {5, 4, "みどりの日"},
      {5, 5, "こどもの日"},
      {5, 6, "振替休日"},
      {7, 23, "海の日"},
      {7, 24, "スポーツの日"},
      {8, 10, "山の日"},
      {9, 21, "敬老の日"},
      {9, 22, "秋分の日"},
      {11, 3, "文化の日"},
      {11, 23, "勤労感謝の日"}}},
    {"Japan2021_OlympicHolidaysMovedAgain",
     "JP",
     2021,
     "ja",
     {{1, 1, "元日"},
      {1, 11, "成人の日"},
      {2, 11, "建国記念の日"},
      {2, 23, "天皇誕生日"},
      {3, 20, "春分の日"},
      {4, 29, "昭和の日"},
      {5, 3, "憲法記念日"},
      {5, 4, "みどりの日"},
      {5, 5, "こどもの日"},
      {7, 22, "海の日"},
      {7, 23, "スポーツの日"},
      {8, 8, "山の日"},
      {8, 9, "振替休日"},
      {9, 20, "敬老の日"},
      {9, 23, "秋分の日"},
      {11, 3, "文化の日"},
      {11, 23, "勤労感謝の日"}}},
    {"Japan2021_InEnglish",
     "JP",
     2021,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 11, "Coming of Age Day"},
      {2, 11, "National Foundation Day"},
      {2, 23, "The Emperor's Birthday"},
      {3, 20, "Vernal Equinox Day"},
      {4, 29, "Showa Day"},
      {5, 3, "Constitution Memorial Day"},
      {5, 4, "Greenery Day"},
      {5, 5, "Children's Day"},
      {7, 22, "Marine Day"},
      {7, 23, "Sports Day"},
      {8, 8, "Mountain Day"},
      {8, 9, "Substitute Holiday"},
      {9, 20, "Respect for the Aged Day"},
      {9, 23, "Autumnal Equinox Day"},
      {11, 3, "Culture Day"},
      {11, 23, "Labour Thanksgiving Day"}}},
};
INSTANTIATE_TEST_SUITE_P(CabinetOffice, OfficialYears, ::testing::ValuesIn(kJapan));

// The states' own lists (each state's interior ministry publishes the year's
// days from its Feiertagsgesetz).
const OfficialYear kGermanStates[] = {
    {"Bavaria2024_AssumptionAndAugsburgPartly",
     "DE-BY",
     2024,
     "de",
     {{1, 1, "Neujahr"},
      {1, 6, "Heilige Drei Könige"},
      {3, 29, "Karfreitag"},
      {4, 1, "Ostermontag"},
      {5, 1, "Tag der Arbeit"},
      {5, 9, "Christi Himmelfahrt"},
      {5, 20, "Pfingstmontag"},
      {5, 30, "Fronleichnam"},
      {8, 8, "Augsburger Hohes Friedensfest", kPartial},
      {8, 15, "Mariä Himmelfahrt", kPartial},
      {10, 3, "Tag der Deutschen Einheit"},
      {11, 1, "Allerheiligen"},
      {12, 25, "1. Weihnachtstag"},
      {12, 26, "2. Weihnachtstag"}}},
    {"Saxony2023_BussUndBettag",
     "DE-SN",
     2023,
     "de",
     {{1, 1, "Neujahr"},
      {4, 7, "Karfreitag"},
      {4, 10, "Ostermontag"},
      {5, 1, "Tag der Arbeit"},
      {5, 18, "Christi Himmelfahrt"},
      {5, 29, "Pfingstmontag"},
      {6, 8, "Fronleichnam", kPartial},
      {10, 3, "Tag der Deutschen Einheit"},
      {10, 31, "Reformationstag"},
      {11, 22, "Buß- und Bettag"},
      {12, 25, "1. Weihnachtstag"},
      {12, 26, "2. Weihnachtstag"}}},
    {"Berlin2020_LiberationDay",
     "DE-BE",
     2020,
     "de",
     {{1, 1, "Neujahr"},
      {3, 8, "Internationaler Frauentag"},
      {4, 10, "Karfreitag"},
      {4, 13, "Ostermontag"},
      {5, 1, "Tag der Arbeit"},
      {5, 8, "Tag der Befreiung"},
      {5, 21, "Christi Himmelfahrt"},
      {6, 1, "Pfingstmontag"},
      {10, 3, "Tag der Deutschen Einheit"},
      {12, 25, "1. Weihnachtstag"},
      {12, 26, "2. Weihnachtstag"}}},
    {"Thuringia2019_WorldChildrensDay",
     "DE-TH",
     2019,
     "de",
     {{1, 1, "Neujahr"},
      {4, 19, "Karfreitag"},
      {4, 22, "Ostermontag"},
      {5, 1, "Tag der Arbeit"},
      {5, 30, "Christi Himmelfahrt"},
      {6, 10, "Pfingstmontag"},
      {6, 20, "Fronleichnam", kPartial},
      {9, 20, "Weltkindertag"},
      {10, 3, "Tag der Deutschen Einheit"},
      {10, 31, "Reformationstag"},
      {12, 25, "1. Weihnachtstag"},
      {12, 26, "2. Weihnachtstag"}}},
    {"Brandenburg2025_EasterAndWhitSunday",
     "DE-BB",
     2025,
     "de",
     {{1, 1, "Neujahr"},
      {4, 18, "Karfreitag"},
      {4, 20, "Ostersonntag"},
      {4, 21, "Ostermontag"},
      {5, 1, "Tag der Arbeit"},
      {5, 29, "Christi Himmelfahrt"},
      {6, 8, "Pfingstsonntag"},
      {6, 9, "Pfingstmontag"},
      {10, 3, "Tag der Deutschen Einheit"},
      {10, 31, "Reformationstag"},
      {12, 25, "1. Weihnachtstag"},
      {12, 26, "2. Weihnachtstag"}}},
    {"LowerSaxony2017_ReformationOnce",
     "DE-NI",
     2017,
     "de",
     {{1, 1, "Neujahr"},
      {4, 14, "Karfreitag"},
      {4, 17, "Ostermontag"},
      {5, 1, "Tag der Arbeit"},
      {5, 25, "Christi Himmelfahrt"},
      {6, 5, "Pfingstmontag"},
      {10, 3, "Tag der Deutschen Einheit"},
      {10, 31, "Reformationstag"},
      {12, 25, "1. Weihnachtstag"},
      {12, 26, "2. Weihnachtstag"}}},
    {"Bavaria2024_InEnglish",
     "DE-BY",
     2024,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 6, "Epiphany"},
      {3, 29, "Good Friday"},
      {4, 1, "Easter Monday"},
      {5, 1, "Labour Day"},
      {5, 9, "Ascension Day"},
      {5, 20, "Whit Monday"},
      {5, 30, "Corpus Christi"},
      {8, 8, "Augsburg Peace Festival", kPartial},
      {8, 15, "Assumption Day", kPartial},
      {10, 3, "German Unity Day"},
      {11, 1, "All Saints' Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Second Day of Christmas"}}},
};
INSTANTIATE_TEST_SUITE_P(GermanStates, OfficialYears, ::testing::ValuesIn(kGermanStates));

// canada.ca, the Labour Program's federal general holidays for 2018 and 2024
// (Canada Day 2018, a Sunday, on Monday 2 July); CNESST's jours fériés for
// Quebec 2018 (Fête nationale on a Sunday: 25 June off; Good Friday or Easter
// Monday at the employer's choice); ontario.ca's and gov.bc.ca's statutory
// holidays for 2024.
const OfficialYear kCanada[] = {
    {"Federal2018_CanadaDayOnMonday2July",
     "CA",
     2018,
     "en",
     {{1, 1, "New Year's Day"},
      {3, 30, "Good Friday"},
      {5, 21, "Victoria Day"},
      {7, 2, "Canada Day"},
      {9, 3, "Labour Day"},
      {10, 8, "Thanksgiving Day"},
      {11, 11, "Remembrance Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"}}},
    {"Federal2024_TruthAndReconciliation",
     "CA",
     2024,
     "en",
     {{1, 1, "New Year's Day"},
      {3, 29, "Good Friday"},
      {5, 20, "Victoria Day"},
      {7, 1, "Canada Day"},
      {9, 2, "Labour Day"},
      {9, 30, "National Day for Truth and Reconciliation"},
      {10, 14, "Thanksgiving Day"},
      {11, 11, "Remembrance Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"}}},
    {"Quebec2018_FeteNationaleOnSunday",
     "CA-QC",
     2018,
     "fr",
     {{1, 1, "Jour de l'An"},
      {3, 30, "Vendredi saint", kPartial},
      {4, 2, "Lundi de Pâques", kPartial},
      {5, 21, "Journée nationale des patriotes"},
      {6, 24, "Fête nationale du Québec"},
      {6, 25, "Fête nationale du Québec (jour de congé)"},
      {7, 2, "Fête du Canada"},
      {9, 3, "Fête du Travail"},
      {10, 8, "Action de grâces"},
      {12, 25, "Noël"}}},
    {"Ontario2024_FamilyDayAndBoxingDay",
     "CA-ON",
     2024,
     "en",
     {{1, 1, "New Year's Day"},
      {2, 19, "Family Day"},
      {3, 29, "Good Friday"},
      {5, 20, "Victoria Day"},
      {7, 1, "Canada Day"},
      {9, 2, "Labour Day"},
      {10, 14, "Thanksgiving Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"}}},
    {"BritishColumbia2024_BCDayAndTruthAndReconciliation",
     "CA-BC",
     2024,
     "en",
     {{1, 1, "New Year's Day"},
      {2, 19, "Family Day"},
      {3, 29, "Good Friday"},
      {5, 20, "Victoria Day"},
      {7, 1, "Canada Day"},
      {8, 5, "British Columbia Day"},
      {9, 2, "Labour Day"},
      {9, 30, "National Day for Truth and Reconciliation"},
      {10, 14, "Thanksgiving Day"},
      {11, 11, "Remembrance Day"},
      {12, 25, "Christmas Day"}}},
};
INSTANTIATE_TEST_SUITE_P(Canada, OfficialYears, ::testing::ValuesIn(kCanada));

// gov.ie, "Public holidays" for 2022 (the once-off 18 March) and 2023 (the
// first St Brigid's Day, the first Monday in February), the latter in Irish.
// A holiday on a Sunday (Christmas Day 2022) is kept on that day only.
const OfficialYear kIreland[] = {
    {"Ireland2022_OnceOffEighteenthOfMarch",
     "IE",
     2022,
     "en",
     {{1, 1, "New Year's Day"},
      {3, 17, "St Patrick's Day"},
      {3, 18, "Once-off public holiday"},
      {4, 18, "Easter Monday"},
      {5, 2, "May Bank Holiday"},
      {6, 6, "June Bank Holiday"},
      {8, 1, "August Bank Holiday"},
      {10, 31, "October Bank Holiday"},
      {12, 25, "Christmas Day"},
      {12, 26, "St Stephen's Day"}}},
    {"Ireland2023_FirstStBrigidsDayInIrish",
     "IE",
     2023,
     "local",
     {{1, 1, "Lá Caille"},
      {2, 6, "Lá Fhéile Bríde"},
      {3, 17, "Lá Fhéile Pádraig"},
      {4, 10, "Luan Cásca"},
      {5, 1, "Lá Saoire Bainc na Bealtaine"},
      {6, 5, "Lá Saoire Bainc an Mheithimh"},
      {8, 7, "Lá Saoire Bainc Lúnasa"},
      {10, 30, "Lá Saoire Bainc Dheireadh Fómhair"},
      {12, 25, "Lá Nollag"},
      {12, 26, "Lá Fhéile Stiofáin"}}},
};
INSTANTIATE_TEST_SUITE_P(GovIe, OfficialYears, ::testing::ValuesIn(kIreland));

// The states' own lists: Industrial Relations NSW, Business Victoria and
// Queensland's Office of Industrial Relations for 2022 (the National Day of
// Mourning on 22 September; Christmas Day on a Sunday); WorkSafe Tasmania for
// 2021 (Christmas on a Saturday kept and added on Monday 27, Boxing Day on the
// Sunday moved to Tuesday 28). NSW's Bank Holiday (1 August 2022, for banks
// only) and the Brisbane show day (10 August 2022, a regional holiday) are
// not in our tables.
const OfficialYear kAustralianStates[] = {
    {"NewSouthWales2022",
     "AU-NSW",
     2022,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 3, "New Year's Day (additional day)"},
      {1, 26, "Australia Day"},
      {4, 15, "Good Friday"},
      {4, 16, "Easter Saturday"},
      {4, 17, "Easter Sunday"},
      {4, 18, "Easter Monday"},
      {4, 25, "Anzac Day"},
      {6, 13, "Queen's Birthday"},
      {9, 22, "National Day of Mourning for Queen Elizabeth II"},
      {10, 3, "Labour Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 27, "Christmas Day (additional day)"}}},
    {"Victoria2022_GrandFinalFridayAndMelbourneCup",
     "AU-VIC",
     2022,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 3, "New Year's Day (additional day)"},
      {1, 26, "Australia Day"},
      {3, 14, "Labour Day"},
      {4, 15, "Good Friday"},
      {4, 16, "Easter Saturday"},
      {4, 17, "Easter Sunday"},
      {4, 18, "Easter Monday"},
      {4, 25, "Anzac Day"},
      {6, 13, "Queen's Birthday"},
      {9, 22, "National Day of Mourning for Queen Elizabeth II"},
      {9, 23, "Friday before the AFL Grand Final"},
      {11, 1, "Melbourne Cup Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 27, "Christmas Day (additional day)"}}},
    {"Queensland2022_SovereignInOctoberChristmasEveEvening",
     "AU-QLD",
     2022,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 3, "New Year's Day (additional day)"},
      {1, 26, "Australia Day"},
      {4, 15, "Good Friday"},
      {4, 16, "Easter Saturday"},
      {4, 17, "Easter Sunday"},
      {4, 18, "Easter Monday"},
      {4, 25, "Anzac Day"},
      {5, 2, "Labour Day"},
      {9, 22, "National Day of Mourning for Queen Elizabeth II"},
      {10, 3, "Queen's Birthday"},
      {12, 24, "Christmas Eve (from 6 pm)", kPartial},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 27, "Christmas Day (additional day)"}}},
    {"Tasmania2021_ChristmasAddedBoxingDayMoved",
     "AU-TAS",
     2021,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 26, "Australia Day"},
      {2, 8, "Royal Hobart Regatta", kPartial},
      {3, 8, "Eight Hours Day"},
      {4, 2, "Good Friday"},
      {4, 5, "Easter Monday"},
      {4, 25, "Anzac Day"},
      {6, 14, "Queen's Birthday"},
      {11, 1, "Recreation Day", kPartial},
      {12, 25, "Christmas Day"},
      {12, 27, "Christmas Day (additional day)"},
      {12, 28, "Boxing Day"}}},
};
INSTANTIATE_TEST_SUITE_P(AustralianStates, OfficialYears, ::testing::ValuesIn(kAustralianStates));

// employment.govt.nz, "Public holidays and anniversary dates" for 2021 and
// 2022 (without the regional anniversary days): Mondayised Waitangi and Anzac
// Days, the first Matariki and the Queen Elizabeth II Memorial Day.
const OfficialYear kNewZealand[] = {
    {"NewZealand2021_WaitangiAndAnzacMondayised",
     "NZ",
     2021,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 2, "Day after New Year's Day"},
      {1, 4, "Day after New Year's Day (observed)"},
      {2, 6, "Waitangi Day"},
      {2, 8, "Waitangi Day (observed)"},
      {4, 2, "Good Friday"},
      {4, 5, "Easter Monday"},
      {4, 25, "Anzac Day"},
      {4, 26, "Anzac Day (observed)"},
      {6, 7, "Queen's Birthday"},
      {10, 25, "Labour Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 27, "Christmas Day (observed)"},
      {12, 28, "Boxing Day (observed)"}}},
    {"NewZealand2022_FirstMatarikiAndMemorialDay",
     "NZ",
     2022,
     "en",
     {{1, 1, "New Year's Day"},
      {1, 2, "Day after New Year's Day"},
      {1, 3, "New Year's Day (observed)"},
      {1, 4, "Day after New Year's Day (observed)"},
      {2, 6, "Waitangi Day"},
      {2, 7, "Waitangi Day (observed)"},
      {4, 15, "Good Friday"},
      {4, 18, "Easter Monday"},
      {4, 25, "Anzac Day"},
      {6, 6, "Queen's Birthday"},
      {6, 24, "Matariki"},
      {9, 26, "Queen Elizabeth II Memorial Day"},
      {10, 24, "Labour Day"},
      {12, 25, "Christmas Day"},
      {12, 26, "Boxing Day"},
      {12, 27, "Christmas Day (observed)"}}},
};
INSTANTIATE_TEST_SUITE_P(EmploymentNz, OfficialYears, ::testing::ValuesIn(kNewZealand));

// The Ministério da Gestão e da Inovação em Serviços Públicos' portaria of
// feriados nacionais and pontos facultativos for 2024 (the first Dia Nacional
// de Zumbi e da Consciência Negra), without the pontos facultativos other
// than Carnival, drawn as partial.
const OfficialYear kBrazil[] = {
    {"Brazil2024_ZumbiDayAndCarnivalAsPartial",
     "BR",
     2024,
     "pt",
     {{1, 1, "Confraternização Universal"},
      {2, 12, "Carnaval", kPartial},
      {2, 13, "Carnaval", kPartial},
      {3, 29, "Paixão de Cristo"},
      {4, 21, "Tiradentes"},
      {5, 1, "Dia Mundial do Trabalho"},
      {9, 7, "Independência do Brasil"},
      {10, 12, "Nossa Senhora Aparecida"},
      {11, 2, "Finados"},
      {11, 15, "Proclamação da República"},
      {11, 20, "Dia Nacional de Zumbi e da Consciência Negra"},
      {12, 25, "Natal"}}},
};
INSTANTIATE_TEST_SUITE_P(Portaria, OfficialYears, ::testing::ValuesIn(kBrazil));

// One state holiday across the sixteen states and 2017-2025: where and when
// it holds, and as what.
struct StateDay {
  const char* why;
  const char* name;
  std::vector<CivilDay> days;  // its day in each year it holds anywhere
  // {"BW BY", {2017, 2025}}: the states, and the years it holds there.
  std::vector<std::pair<const char*, std::pair<int, int>>> publicIn;
  std::vector<std::pair<const char*, std::pair<int, int>>> partialIn = {};
};

std::ostream& operator<<(std::ostream& os, const StateDay& c) { return os << c.why; }

const char* const kStates[] = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                               "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};

std::vector<CivilDay> Every(int month, int day) {
  std::vector<CivilDay> days;
  for (int year = 2017; year <= 2025; ++year) days.push_back({year, month, day});
  return days;
}

class StateDays : public ::testing::TestWithParam<StateDay> {};

TEST_P(StateDays, WhereAndWhen) {
  const StateDay& c = GetParam();
  for (const char* state : kStates) {
    const RegionInfo* region = FindHolidayRegion(std::string("DE-") + state);
    ASSERT_NE(region, nullptr) << state;
    for (int year = 2017; year <= 2025; ++year) {
      SCOPED_TRACE(std::string(state) + " " + std::to_string(year));
      const auto holds = [&](const auto& list) {
        for (const auto& [states, years] : list) {
          const std::string padded = std::string(" ") + states + " ";
          if (padded.find(std::string(" ") + state + " ") != std::string::npos &&
              year >= years.first && year <= years.second) {
            return true;
          }
        }
        return false;
      };
      std::vector<std::string> expected, actual;
      for (const CivilDay& day : c.days) {
        if (day.year != year) continue;
        if (holds(c.publicIn)) expected.push_back(Line(day.month, day.day, c.name, kPublic));
        if (holds(c.partialIn)) expected.push_back(Line(day.month, day.day, c.name, kPartial));
      }
      for (const Holiday& h : HolidaysBetween(*region, {year, 1, 1}, {year, 12, 31}, "de")) {
        if (h.name == c.name) actual.push_back(Line(h.day.month, h.day.day, h.name, h.kind));
      }
      EXPECT_EQ(actual, expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Germany, StateDays,
    ::testing::Values(StateDay{"Reformationstag_EveryStateIn2017_FourMoreSince2018",
                               "Reformationstag",
                               Every(10, 31),
                               {{"BB MV SN ST TH", {2017, 2025}},
                                {"HB HH NI SH", {2017, 2025}},
                                {"BW BY BE HE NW RP SL", {2017, 2017}}}},
                      StateDay{"Frauentag_BerlinFrom2019_MecklenburgFrom2023",
                               "Internationaler Frauentag",
                               Every(3, 8),
                               {{"BE", {2019, 2025}}, {"MV", {2023, 2025}}}},
                      StateDay{"Weltkindertag_ThuringiaFrom2019",
                               "Weltkindertag",
                               Every(9, 20),
                               {{"TH", {2019, 2025}}}},
                      StateDay{"BussUndBettag_SaxonyOnly_WednesdayBefore23November",
                               "Buß- und Bettag",
                               {{2017, 11, 22},
                                {2018, 11, 21},
                                {2019, 11, 20},
                                {2020, 11, 18},
                                {2021, 11, 17},
                                {2022, 11, 16},
                                {2023, 11, 22},
                                {2024, 11, 20},
                                {2025, 11, 19}},
                               {{"SN", {2017, 2025}}}},
                      StateDay{"Fronleichnam_SixStates_PartlyInSaxonyAndThuringia",
                               "Fronleichnam",
                               {{2017, 6, 15},
                                {2018, 5, 31},
                                {2019, 6, 20},
                                {2020, 6, 11},
                                {2021, 6, 3},
                                {2022, 6, 16},
                                {2023, 6, 8},
                                {2024, 5, 30},
                                {2025, 6, 19}},
                               {{"BW BY HE NW RP SL", {2017, 2025}}},
                               {{"SN TH", {2017, 2025}}}},
                      StateDay{"Allerheiligen_FiveStates",
                               "Allerheiligen",
                               Every(11, 1),
                               {{"BW BY NW RP SL", {2017, 2025}}}},
                      StateDay{"MariaeHimmelfahrt_Saarland_PartlyInBavaria",
                               "Mariä Himmelfahrt",
                               Every(8, 15),
                               {{"SL", {2017, 2025}}},
                               {{"BY", {2017, 2025}}}},
                      StateDay{"AugsburgerFriedensfest_PartlyInBavaria",
                               "Augsburger Hohes Friedensfest",
                               Every(8, 8),
                               {},
                               {{"BY", {2017, 2025}}}},
                      StateDay{"HeiligeDreiKoenige_ThreeStates",
                               "Heilige Drei Könige",
                               Every(1, 6),
                               {{"BW BY ST", {2017, 2025}}}},
                      StateDay{"TagDerBefreiung_BerlinIn2020And2025",
                               "Tag der Befreiung",
                               {{2020, 5, 8}, {2025, 5, 8}},
                               {{"BE", {2017, 2025}}}}));

}  // namespace
