// SPDX-License-Identifier: MIT
// Whole years against the governments' own lists: GOV.UK's bank holidays,
// the US Office of Personnel Management's federal holidays, the Japanese
// Cabinet Office's national holidays, and the German states' holiday laws;
// then Germany's state-by-state days over 2017-2025; then the lists of the
// countries of continental Europe, and their holidays over the years
// around a change in the law.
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

// Continental Europe: one or two years of each country from the list its
// government publishes (or, where the law itself sets every day, from the
// law), in the local language; a day kept in part of the country only is
// partial.
constexpr HolidayKind kSome = kPartial;

const OfficialYear kContinentalEurope[] = {
    // oesterreich.gv.at, "Feiertage" 2024; names as the Arbeitsruhegesetz § 7 (2) has them.
    {"Austria2024",
     "AT",
     2024,
     "de",
     {{1, 1, "Neujahr"},
      {1, 6, "Heilige Drei Könige"},
      {4, 1, "Ostermontag"},
      {5, 1, "Staatsfeiertag"},
      {5, 9, "Christi Himmelfahrt"},
      {5, 20, "Pfingstmontag"},
      {5, 30, "Fronleichnam"},
      {8, 15, "Mariä Himmelfahrt"},
      {10, 26, "Nationalfeiertag"},
      {11, 1, "Allerheiligen"},
      {12, 8, "Mariä Empfängnis"},
      {12, 25, "Weihnachten"},
      {12, 26, "Stephanstag"}}},
    // FOD Werkgelegenheid, Arbeid en Sociaal Overleg, "Feestdagen 2024".
    {"Belgium2024",
     "BE",
     2024,
     "nl",
     {{1, 1, "Nieuwjaar"},
      {4, 1, "Paasmaandag"},
      {5, 1, "Feest van de Arbeid"},
      {5, 9, "Onze-Lieve-Heer-Hemelvaart"},
      {5, 20, "Pinkstermaandag"},
      {7, 21, "Nationale feestdag"},
      {8, 15, "Onze-Lieve-Vrouw-Hemelvaart"},
      {11, 1, "Allerheiligen"},
      {11, 11, "Wapenstilstand"},
      {12, 25, "Kerstmis"}}},
    // The Federal Office of Justice's list of the cantons' holidays, 2024:
    // four days in every canton, the others in some.
    {"Switzerland2024_CantonalDaysPartial",
     "CH",
     2024,
     "de",
     {{1, 1, "Neujahrstag"},
      {1, 2, "Berchtoldstag", kSome},
      {1, 6, "Heilige Drei Könige", kSome},
      {3, 19, "Josefstag", kSome},
      {3, 29, "Karfreitag", kSome},
      {4, 1, "Ostermontag", kSome},
      {5, 1, "Tag der Arbeit", kSome},
      {5, 9, "Auffahrt"},
      {5, 20, "Pfingstmontag", kSome},
      {5, 30, "Fronleichnam", kSome},
      {8, 1, "Bundesfeiertag"},
      {8, 15, "Mariä Himmelfahrt", kSome},
      {11, 1, "Allerheiligen", kSome},
      {12, 8, "Mariä Empfängnis", kSome},
      {12, 25, "Weihnachtstag"},
      {12, 26, "Stephanstag", kSome}}},
    // Zákon č. 245/2000 Sb., §§ 1 and 2, as in force in 2024 (the Ministry of
    // Labour and Social Affairs publishes the same list).
    {"Czechia2024_NewYearHasTwoNames",
     "CZ",
     2024,
     "cs",
     {{1, 1, "Den obnovy samostatného českého státu"},
      {1, 1, "Nový rok"},
      {3, 29, "Velký pátek"},
      {4, 1, "Velikonoční pondělí"},
      {5, 1, "Svátek práce"},
      {5, 8, "Den vítězství"},
      {7, 5, "Den slovanských věrozvěstů Cyrila a Metoděje"},
      {7, 6, "Den upálení mistra Jana Husa"},
      {9, 28, "Den české státnosti"},
      {10, 28, "Den vzniku samostatného československého státu"},
      {11, 17, "Den boje za svobodu a demokracii a Mezinárodní den studentstva"},
      {12, 24, "Štědrý den"},
      {12, 25, "1. svátek vánoční"},
      {12, 26, "2. svátek vánoční"}}},
    // borger.dk, "Helligdage" 2023 and 2024: Store bededag for the last time in
    // 2023, gone from 2024.
    {"Denmark2023_WithStoreBededag",
     "DK",
     2023,
     "da",
     {{1, 1, "Nytårsdag"},
      {4, 6, "Skærtorsdag"},
      {4, 7, "Langfredag"},
      {4, 9, "Påskedag"},
      {4, 10, "2. påskedag"},
      {5, 5, "Store bededag"},
      {5, 18, "Kristi himmelfartsdag"},
      {5, 28, "Pinsedag"},
      {5, 29, "2. pinsedag"},
      {12, 25, "Juledag"},
      {12, 26, "2. juledag"}}},
    {"Denmark2024_WithoutStoreBededag",
     "DK",
     2024,
     "da",
     {{1, 1, "Nytårsdag"},
      {3, 28, "Skærtorsdag"},
      {3, 29, "Langfredag"},
      {3, 31, "Påskedag"},
      {4, 1, "2. påskedag"},
      {5, 9, "Kristi himmelfartsdag"},
      {5, 19, "Pinsedag"},
      {5, 20, "2. pinsedag"},
      {12, 25, "Juledag"},
      {12, 26, "2. juledag"}}},
    // BOE, the Dirección General de Trabajo's list of the fiestas laborales for
    // 2024: the national days every community keeps, and Maundy Thursday, which
    // Catalonia does not keep; 8 December, a Sunday, moves to the Monday in some
    // communities only and stays on its day.
    {"Spain2024_NationalDays",
     "ES",
     2024,
     "es",
     {{1, 1, "Año Nuevo"},
      {1, 6, "Epifanía del Señor"},
      {3, 28, "Jueves Santo", kSome},
      {3, 29, "Viernes Santo"},
      {5, 1, "Fiesta del Trabajo"},
      {8, 15, "Asunción de la Virgen"},
      {10, 12, "Fiesta Nacional de España"},
      {11, 1, "Todos los Santos"},
      {12, 6, "Día de la Constitución Española"},
      {12, 8, "Inmaculada Concepción"},
      {12, 25, "Natividad del Señor"}}},
    // The University of Helsinki's almanac for 2024 (the almanac office keeps
    // the official calendar), its public holidays.
    {"Finland2024_MidsummerAndAllSaintsOnSaturdays",
     "FI",
     2024,
     "fi",
     {{1, 1, "Uudenvuodenpäivä"},
      {1, 6, "Loppiainen"},
      {3, 29, "Pitkäperjantai"},
      {3, 31, "Pääsiäispäivä"},
      {4, 1, "2. pääsiäispäivä"},
      {5, 1, "Vappu"},
      {5, 9, "Helatorstai"},
      {5, 19, "Helluntaipäivä"},
      {6, 22, "Juhannuspäivä"},
      {11, 2, "Pyhäinpäivä"},
      {12, 6, "Itsenäisyyspäivä"},
      {12, 25, "Joulupäivä"},
      {12, 26, "Tapaninpäivä"}}},
    // service-public.fr, "Jours fériés" 2024, with Alsace-Moselle's two.
    {"France2024_AlsaceMoselleDaysPartial",
     "FR",
     2024,
     "fr",
     {{1, 1, "Jour de l'an"},
      {3, 29, "Vendredi saint", kSome},
      {4, 1, "Lundi de Pâques"},
      {5, 1, "Fête du Travail"},
      {5, 8, "Victoire 1945"},
      {5, 9, "Ascension"},
      {5, 20, "Lundi de Pentecôte"},
      {7, 14, "Fête nationale"},
      {8, 15, "Assomption"},
      {11, 1, "Toussaint"},
      {11, 11, "Armistice 1918"},
      {12, 25, "Noël"},
      {12, 26, "Saint-Étienne", kSome}}},
    // The Ministry of the Interior's lists of public holidays for 2023 and
    // 2024, and the Minister of Labour's decision of February 2024 moving
    // Labour Day from Holy Wednesday to Tuesday 7 May.
    {"Greece2023",
     "GR",
     2023,
     "el",
     {{1, 1, "Πρωτοχρονιά"},
      {1, 6, "Θεοφάνεια"},
      {2, 27, "Καθαρά Δευτέρα"},
      {3, 25, "Ευαγγελισμός της Θεοτόκου και Εθνική Εορτή"},
      {4, 14, "Μεγάλη Παρασκευή"},
      {4, 16, "Κυριακή του Πάσχα"},
      {4, 17, "Δευτέρα του Πάσχα"},
      {5, 1, "Πρωτομαγιά"},
      {6, 5, "Αγίου Πνεύματος"},
      {8, 15, "Κοίμηση της Θεοτόκου"},
      {10, 28, "Επέτειος του «Όχι»"},
      {12, 25, "Χριστούγεννα"},
      {12, 26, "Σύναξη της Υπεραγίας Θεοτόκου"}}},
    {"Greece2024_LateEasterMovesLabourDay",
     "GR",
     2024,
     "el",
     {{1, 1, "Πρωτοχρονιά"},
      {1, 6, "Θεοφάνεια"},
      {3, 18, "Καθαρά Δευτέρα"},
      {3, 25, "Ευαγγελισμός της Θεοτόκου και Εθνική Εορτή"},
      {5, 3, "Μεγάλη Παρασκευή"},
      {5, 5, "Κυριακή του Πάσχα"},
      {5, 6, "Δευτέρα του Πάσχα"},
      {5, 7, "Πρωτομαγιά"},
      {6, 24, "Αγίου Πνεύματος"},
      {8, 15, "Κοίμηση της Θεοτόκου"},
      {10, 28, "Επέτειος του «Όχι»"},
      {12, 25, "Χριστούγεννα"},
      {12, 26, "Σύναξη της Υπεραγίας Θεοτόκου"}}},
    // Governo italiano, Dipartimento del Cerimoniale dello Stato, the national
    // holidays of 2024.
    {"Italy2024",
     "IT",
     2024,
     "it",
     {{1, 1, "Capodanno"},
      {1, 6, "Epifania"},
      {4, 1, "Lunedì dell'Angelo"},
      {4, 25, "Anniversario della Liberazione"},
      {5, 1, "Festa del Lavoro"},
      {6, 2, "Festa della Repubblica"},
      {8, 15, "Assunzione"},
      {11, 1, "Ognissanti"},
      {12, 8, "Immacolata Concezione"},
      {12, 25, "Natale"},
      {12, 26, "Santo Stefano"}}},
    // guichet.lu, "Jours fériés légaux" 2024: Europe Day and Ascension Day on
    // one day, both drawn.
    {"Luxembourg2024_EuropeDayOnAscension",
     "LU",
     2024,
     "fr",
     {{1, 1, "Jour de l'An"},
      {4, 1, "Lundi de Pâques"},
      {5, 1, "Fête du Travail"},
      {5, 9, "Journée de l'Europe"},
      {5, 9, "Ascension"},
      {5, 20, "Lundi de Pentecôte"},
      {6, 23, "Fête nationale"},
      {8, 15, "Assomption"},
      {11, 1, "Toussaint"},
      {12, 25, "Noël"},
      {12, 26, "Saint-Étienne"}}},
    // Rijksoverheid, "Officiële feestdagen" 2025: 27 April is a Sunday, so
    // King's Day is Saturday 26 April.
    {"Netherlands2025_KingsDayOnSaturday",
     "NL",
     2025,
     "nl",
     {{1, 1, "Nieuwjaarsdag"},
      {4, 18, "Goede Vrijdag"},
      {4, 20, "Eerste Paasdag"},
      {4, 21, "Tweede Paasdag"},
      {4, 26, "Koningsdag"},
      {5, 5, "Bevrijdingsdag"},
      {5, 29, "Hemelvaartsdag"},
      {6, 8, "Eerste Pinksterdag"},
      {6, 9, "Tweede Pinksterdag"},
      {12, 25, "Eerste Kerstdag"},
      {12, 26, "Tweede Kerstdag"}}},
    // Arbeidstilsynet, "Helligdager og høytidsdager" 2024.
    {"Norway2024",
     "NO",
     2024,
     "nb",
     {{1, 1, "Første nyttårsdag"},
      {3, 28, "Skjærtorsdag"},
      {3, 29, "Langfredag"},
      {3, 31, "Første påskedag"},
      {4, 1, "Andre påskedag"},
      {5, 1, "Arbeidernes dag"},
      {5, 9, "Kristi himmelfartsdag"},
      {5, 17, "Grunnlovsdag"},
      {5, 19, "Første pinsedag"},
      {5, 20, "Andre pinsedag"},
      {12, 25, "Første juledag"},
      {12, 26, "Andre juledag"}}},
    // gov.pl, "Dni wolne od pracy" 2025: Christmas Eve for the first time.
    {"Poland2025_ChristmasEve",
     "PL",
     2025,
     "pl",
     {{1, 1, "Nowy Rok"},
      {1, 6, "Święto Trzech Króli"},
      {4, 20, "Pierwszy dzień Wielkiej Nocy"},
      {4, 21, "Drugi dzień Wielkiej Nocy"},
      {5, 1, "Święto Państwowe"},
      {5, 3, "Święto Narodowe Trzeciego Maja"},
      {6, 8, "Pierwszy dzień Zielonych Świątek"},
      {6, 19, "Dzień Bożego Ciała"},
      {8, 15, "Wniebowzięcie Najświętszej Maryi Panny"},
      {11, 1, "Wszystkich Świętych"},
      {11, 11, "Narodowe Święto Niepodległości"},
      {12, 24, "Wigilia Bożego Narodzenia"},
      {12, 25, "Pierwszy dzień Bożego Narodzenia"},
      {12, 26, "Drugi dzień Bożego Narodzenia"}}},
    // The Autoridade para as Condições do Trabalho's list of the compulsory
    // holidays, 2024; and 2014, one of the years without the four suspended.
    {"Portugal2024",
     "PT",
     2024,
     "pt",
     {{1, 1, "Ano Novo"},
      {3, 29, "Sexta-Feira Santa"},
      {3, 31, "Domingo de Páscoa"},
      {4, 25, "Dia da Liberdade"},
      {5, 1, "Dia do Trabalhador"},
      {5, 30, "Corpo de Deus"},
      {6, 10, "Dia de Portugal, de Camões e das Comunidades Portuguesas"},
      {8, 15, "Assunção de Nossa Senhora"},
      {10, 5, "Implantação da República"},
      {11, 1, "Dia de Todos-os-Santos"},
      {12, 1, "Restauração da Independência"},
      {12, 8, "Imaculada Conceição"},
      {12, 25, "Natal"}}},
    {"Portugal2014_FourDaysSuspended",
     "PT",
     2014,
     "pt",
     {{1, 1, "Ano Novo"},
      {4, 18, "Sexta-Feira Santa"},
      {4, 20, "Domingo de Páscoa"},
      {4, 25, "Dia da Liberdade"},
      {5, 1, "Dia do Trabalhador"},
      {6, 10, "Dia de Portugal, de Camões e das Comunidades Portuguesas"},
      {8, 15, "Assunção de Nossa Senhora"},
      {12, 8, "Imaculada Conceição"},
      {12, 25, "Natal"}}},
    // Lag (1989:253) om allmänna helgdagar, 2 §, whose rules set every day;
    // the days of 2024 worked out from them.
    {"Sweden2024_NationalDayNotWhitMonday",
     "SE",
     2024,
     "sv",
     {{1, 1, "Nyårsdagen"},
      {1, 6, "Trettondedag jul"},
      {3, 29, "Långfredagen"},
      {3, 31, "Påskdagen"},
      {4, 1, "Annandag påsk"},
      {5, 1, "Första maj"},
      {5, 9, "Kristi himmelsfärdsdag"},
      {5, 19, "Pingstdagen"},
      {6, 6, "Nationaldagen"},
      {6, 22, "Midsommardagen"},
      {11, 2, "Alla helgons dag"},
      {12, 25, "Juldagen"},
      {12, 26, "Annandag jul"}}},
};
INSTANTIATE_TEST_SUITE_P(ContinentalEurope, OfficialYears, ::testing::ValuesIn(kContinentalEurope));

// One holiday over the years around a change in its law: introduced,
// abolished, suspended, moved or renamed, in the year the law says.
struct LawChange {
  const char* why;
  const char* region;
  const char* name;  // in English
  int firstYear;
  int lastYear;
  std::vector<std::string> days;  // "2023-5-5", in those years
};

std::ostream& operator<<(std::ostream& os, const LawChange& c) { return os << c.why; }

class LawChanges : public ::testing::TestWithParam<LawChange> {};

TEST_P(LawChanges, OnlyInTheYearsTheLawSays) {
  const LawChange& c = GetParam();
  const RegionInfo* region = FindHolidayRegion(c.region);
  ASSERT_NE(region, nullptr);
  std::vector<std::string> days;
  for (const Holiday& h :
       HolidaysBetween(*region, {c.firstYear, 1, 1}, {c.lastYear, 12, 31}, "en")) {
    if (h.name == c.name) {
      days.push_back(std::to_string(h.day.year) + "-" + std::to_string(h.day.month) + "-" +
                     std::to_string(h.day.day));
    }
  }
  EXPECT_EQ(days, c.days);
}

INSTANTIATE_TEST_SUITE_P(
    ContinentalEurope, LawChanges,
    ::testing::Values(
        LawChange{"Switzerland_NationalDayFrom1994_TheFirstKnownYear",
                  "CH",
                  "Swiss National Day",
                  1993,
                  1995,
                  {"1994-8-1", "1995-8-1"}},
        LawChange{"Czechia_GoodFridayFrom2016",
                  "CZ",
                  "Good Friday",
                  2015,
                  2017,
                  {"2016-3-25", "2017-4-14"}},
        LawChange{"Czechia_EighthOfMayRenamedIn2004",
                  "CZ",
                  "Liberation Day",
                  2002,
                  2005,
                  {"2002-5-8", "2003-5-8"}},
        LawChange{"Denmark_StoreBededagUntil2023",
                  "DK",
                  "General Prayer Day",
                  2021,
                  2025,
                  {"2021-4-30", "2022-5-13", "2023-5-5"}},
        LawChange{"Greece_LabourDayMovedOrNot",
                  "GR",
                  "Labour Day",
                  2021,
                  2025,
                  {"2021-5-4", "2022-5-2", "2023-5-1", "2024-5-7", "2025-5-1"}},
        LawChange{
            "Italy_EpiphanyAgainFrom1986", "IT", "Epiphany", 1984, 1987, {"1986-1-6", "1987-1-6"}},
        LawChange{"Italy_RepublicDayOnTheFirstSundayInJuneUntil2000",
                  "IT",
                  "Republic Day",
                  1999,
                  2002,
                  {"1999-6-6", "2000-6-4", "2001-6-2", "2002-6-2"}},
        LawChange{"Italy_StFrancisFrom2026",
                  "IT",
                  "St Francis of Assisi Day",
                  2025,
                  2027,
                  {"2026-10-4", "2027-10-4"}},
        LawChange{"Luxembourg_EuropeDayFrom2019",
                  "LU",
                  "Europe Day",
                  2018,
                  2020,
                  {"2019-5-9", "2020-5-9"}},
        LawChange{"Netherlands_QueensDayOnSaturdayIn2006",
                  "NL",
                  "Queen's Day",
                  2005,
                  2014,
                  {"2005-4-30", "2006-4-29", "2007-4-30", "2008-4-30", "2009-4-30", "2010-4-30",
                   "2011-4-30", "2012-4-30", "2013-4-30"}},
        LawChange{"Netherlands_KingsDayFrom2014_OnSaturdayIn2014",
                  "NL",
                  "King's Day",
                  2013,
                  2015,
                  {"2014-4-26", "2015-4-27"}},
        LawChange{
            "Poland_EpiphanyFrom2011", "PL", "Epiphany", 2009, 2012, {"2011-1-6", "2012-1-6"}},
        LawChange{"Poland_IndependenceCentenaryOnce",
                  "PL",
                  "Centenary of Independence Day",
                  2017,
                  2019,
                  {"2018-11-12"}},
        LawChange{"Poland_ChristmasEveFrom2025",
                  "PL",
                  "Christmas Eve",
                  2023,
                  2026,
                  {"2025-12-24", "2026-12-24"}},
        LawChange{"Portugal_CorpusChristiSuspended2013To2015",
                  "PT",
                  "Corpus Christi",
                  2012,
                  2016,
                  {"2012-6-7", "2016-5-26"}},
        LawChange{"Portugal_RestorationOfIndependenceSuspended2013To2015",
                  "PT",
                  "Restoration of Independence",
                  2012,
                  2016,
                  {"2012-12-1", "2016-12-1"}},
        LawChange{"Sweden_WhitMondayUntil2004",
                  "SE",
                  "Whit Monday",
                  2003,
                  2006,
                  {"2003-6-9", "2004-5-31"}},
        LawChange{"Sweden_NationalDayFrom2005",
                  "SE",
                  "National Day",
                  2003,
                  2006,
                  {"2005-6-6", "2006-6-6"}}));

}  // namespace
