// SPDX-License-Identifier: MIT
// The regions as the programs will see them: the list and its codes, the
// tables' own consistency, names by language, a country as the union of its
// states, the first known year, queries split anywhere giving the same days,
// and the last 32-bit year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "holiday_rules.h"
#include "holidays.h"
#include "regions/region_list.h"

namespace {

using namespace holiday_rules;

std::string Text(CivilDay d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

std::vector<std::string> Lines(const std::vector<Holiday>& days) {
  std::vector<std::string> lines;
  for (const Holiday& h : days) {
    lines.push_back(Text(h.day) + " " + h.name +
                    (h.kind == HolidayKind::kPartial ? " (partial)" : ""));
  }
  return lines;
}

const RegionInfo& Region(const char* code) {
  const RegionInfo* region = FindHolidayRegion(code);
  if (region == nullptr) throw std::runtime_error(std::string("no region ") + code);
  return *region;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Countries in code order, each followed by its subdivisions; the first
// known year of each region here (every other country keeps its own test).
TEST(Regions, ListWithFirstKnownYears) {
  std::string country;
  for (const RegionInfo& r : HolidayRegions()) {
    if (r.subdivision < 0) {
      EXPECT_LT(country, r.code);
      country = r.code;
    } else {
      EXPECT_EQ(r.code.substr(0, country.size() + 1), country + "-");
    }
  }
  std::vector<std::string> years;
  for (const char* code :
       {"DE",    "DE-BW", "DE-BY",  "DE-BE",  "DE-BB",  "DE-HB",  "DE-HH", "DE-HE",
        "DE-MV", "DE-NI", "DE-NW",  "DE-RP",  "DE-SL",  "DE-SN",  "DE-ST", "DE-SH",
        "DE-TH", "GB",    "GB-ENG", "GB-SCT", "GB-WLS", "GB-NIR", "JP",    "US"}) {
    years.push_back(std::string(code) + " " + std::to_string(Region(code).firstYear));
  }
  EXPECT_EQ(years, (std::vector<std::string>{
                       "DE 1995",     "DE-BW 1995",  "DE-BY 1995", "DE-BE 1995",  "DE-BB 1995",
                       "DE-HB 1995",  "DE-HH 1995",  "DE-HE 1995", "DE-MV 1995",  "DE-NI 1995",
                       "DE-NW 1995",  "DE-RP 1995",  "DE-SL 1995", "DE-SN 1995",  "DE-ST 1995",
                       "DE-SH 1995",  "DE-TH 1995",  "GB 1978",    "GB-ENG 1978", "GB-SCT 1978",
                       "GB-WLS 1978", "GB-NIR 1978", "JP 1949",    "US 1971"}));
  // A country drawn as the union of its states is known from its latest
  // state's year (AU); one with a federal law of its own from that law's (CA).
  std::vector<std::string> world;
  for (const char* code :
       {"AU",    "AU-ACT", "AU-NSW", "AU-NT", "AU-QLD", "AU-SA", "AU-TAS", "AU-VIC", "AU-WA",
        "BR",    "CA",     "CA-AB",  "CA-BC", "CA-MB",  "CA-NB", "CA-NL",  "CA-NS",  "CA-NT",
        "CA-NU", "CA-ON",  "CA-PE",  "CA-QC", "CA-SK",  "CA-YT", "IE",     "NZ"}) {
    world.push_back(std::string(code) + " " + std::to_string(Region(code).firstYear));
  }
  EXPECT_EQ(world, (std::vector<std::string>{
                       "AU 2024",    "AU-ACT 2018", "AU-NSW 2012", "AU-NT 2022", "AU-QLD 2017",
                       "AU-SA 2024", "AU-TAS 2011", "AU-VIC 2016", "AU-WA 2022", "BR 2003",
                       "CA 1983",    "CA-AB 1990",  "CA-BC 2000",  "CA-MB 2008", "CA-NB 2004",
                       "CA-NL 2000", "CA-NS 2000",  "CA-NT 2001",  "CA-NU 2000", "CA-ON 2008",
                       "CA-PE 2010", "CA-QC 2003",  "CA-SK 2007",  "CA-YT 2000", "IE 1994",
                       "NZ 2005"}));
}

// The countries of continental Europe as `--holidays list` shows them: name,
// languages (the local one first) and the first year of known law, each
// year the one its table's head comment gives the reason for.
TEST(Regions, ContinentalEuropeListed) {
  std::vector<std::string> lines;
  for (const char* code : {"AT", "BE", "CH", "CZ", "DK", "ES", "FI", "FR", "GR", "IT", "LU", "NL",
                           "NO", "PL", "PT", "SE"}) {
    const RegionInfo& r = Region(code);
    lines.push_back(std::string(r.code) + " " + std::string(r.name) + " " +
                    std::string(r.languages) + " " + std::to_string(r.firstYear));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "AT Austria de 1967", "BE Belgium nl,fr,de 1975",
                       "CH Switzerland de,fr,it 1994", "CZ Czechia cs 2001", "DK Denmark da 1771",
                       "ES Spain es 1990", "FI Finland fi,sv 1991", "FR France fr 1982",
                       "GR Greece el 2012", "IT Italy it 1978", "LU Luxembourg lb,fr,de 2007",
                       "NL Netherlands nl 1990", "NO Norway nb 1947", "PL Poland pl 1990",
                       "PT Portugal pt 2009", "SE Sweden sv 1990"}));
}

TEST(Regions, FoundByCodeInAnyCase) {
  EXPECT_EQ(&Region("de-by"), &Region("DE-BY"));
  EXPECT_EQ(Region("gb-sct").name, "Scotland");
  EXPECT_EQ(Region("Jp").code, "JP");
  for (const char* unknown : {"", "D", "DE-", "DE-XX", "DE-BYX", "XX", "GB-SCTX", "de by"}) {
    EXPECT_EQ(FindHolidayRegion(unknown), nullptr) << unknown;
  }
}

// What a mistake in a table would break: every name in English and in the
// first language of each region the rule holds in, subdivision codes that
// exist, years in order, days that exist, Easter offsets that stay in the year.
TEST(Regions, TablesAreConsistent) {
  std::set<std::string> codes;
  for (const HolidayCountry* country : HolidayCountries()) {
    SCOPED_TRACE(std::string(country->code));
    EXPECT_TRUE(codes.insert(std::string(country->code)).second);
    std::vector<std::string> shortCodes;
    for (const Subdivision& s : country->subdivisions) {
      EXPECT_EQ(s.code.substr(0, country->code.size() + 1), std::string(country->code) + "-");
      EXPECT_TRUE(codes.insert(std::string(s.code)).second) << s.code;
      shortCodes.emplace_back(s.code.substr(country->code.size() + 1));
    }
    std::vector<std::string_view> languageLists = {country->languages};
    for (const Subdivision& s : country->subdivisions) languageLists.push_back(s.languages);
    for (const std::string_view languages : languageLists) {
      for (const std::string& code :
           languages.empty() ? std::vector<std::string>{} : Split(languages, ',')) {
        EXPECT_TRUE(code.size() == 2 && std::islower(code[0]) && std::islower(code[1])) << code;
      }
    }
    const auto localOf = [&](const Subdivision* s) {
      const std::string_view languages =
          s != nullptr && !s->languages.empty() ? s->languages : country->languages;
      return std::string(languages.substr(0, languages.find(',')));
    };
    const auto checkNames = [&](std::string_view names, const std::vector<std::string>& needed) {
      std::set<std::string> languages;
      for (const std::string& pair : Split(names, '|')) {
        const size_t equals = pair.find('=');
        ASSERT_NE(equals, std::string::npos) << names;
        EXPECT_EQ(equals, 2u) << names;
        EXPECT_LT(equals + 1, pair.size()) << names;
        EXPECT_TRUE(languages.insert(pair.substr(0, equals)).second) << names;
      }
      for (const std::string& language : needed) {
        EXPECT_TRUE(languages.count(language)) << names << " lacks " << language;
      }
    };
    for (const Rule& rule : country->rules) {
      SCOPED_TRACE(std::string(rule.names));
      std::vector<std::string> needed = {"en", localOf(nullptr)};
      for (const std::string& code : rule.in.empty() ? shortCodes : Split(rule.in, ' ')) {
        if (country->federal && code == country->code) continue;  // its own law
        const auto at = std::find(shortCodes.begin(), shortCodes.end(), code);
        ASSERT_NE(at, shortCodes.end()) << "no subdivision " << code;
        needed.push_back(localOf(&country->subdivisions[at - shortCodes.begin()]));
      }
      checkNames(rule.names, needed);
      EXPECT_LE(rule.from, rule.to);
      const DateRule& d = rule.date;
      const auto exists = [](CivilDay day) { return DayOf(DayNumber(day)) == day; };
      switch (d.kind) {
        case DateKind::kFixed:
          EXPECT_TRUE(exists({2024, d.month, d.day}));
          break;
        case DateKind::kNthWeekday:
          EXPECT_TRUE(d.nth >= 1 && d.nth <= 5 && d.month >= 1 && d.month <= 12);
          break;
        case DateKind::kLastWeekday:
          EXPECT_TRUE(d.month >= 1 && d.month <= 12);
          break;
        case DateKind::kWeekdayNear:
          EXPECT_TRUE(exists({2023, d.month, d.day}));
          break;
        case DateKind::kEaster:
        case DateKind::kOrthodoxEaster:
          EXPECT_TRUE(d.offset >= -80 && d.offset <= 250);
          break;
        case DateKind::kVernalEquinox:
        case DateKind::kAutumnalEquinox:
          break;
        case DateKind::kOnce:
          EXPECT_TRUE(exists({d.year, d.month, d.day}));
          EXPECT_TRUE(d.year >= rule.from && d.year <= rule.to);
          break;
        case DateKind::kOnDates:
          for (const CivilDay& day : d.dates) EXPECT_TRUE(exists(day) && day.year >= rule.from);
          break;
        case DateKind::kByWeekday:
          // A shift stays in the month, so the day stays in its year.
          EXPECT_TRUE(exists({2023, d.month, d.day}));
          for (const int8_t shift : d.shifts) {
            EXPECT_TRUE(shift == kNoDay || (shift >= 0 && shift <= 6)) << int{shift};
            EXPECT_TRUE(exists({2023, d.month, d.day + std::max<int>(shift, 0)}));
          }
          break;
      }
      for (const Move& move : rule.moved) {
        EXPECT_TRUE(exists(move.day) && move.day.year >= rule.from && move.day.year <= rule.to);
        if (!move.names.empty()) checkNames(move.names, {"en", localOf(nullptr)});
      }
    }
    for (const Observance& o : country->observances) {
      checkNames(o.label, {"en", localOf(nullptr)});
      EXPECT_LE(DayNumber(o.from), DayNumber(o.to));
    }
  }
}

struct Naming {
  const char* why;
  const char* region;
  CivilDay day;
  const char* language;
  std::vector<std::string> names;
};

std::ostream& operator<<(std::ostream& os, const Naming& c) { return os << c.why; }

class Namings : public ::testing::TestWithParam<Naming> {};

TEST_P(Namings, InTheLanguageAskedForElseTheLocalOne) {
  const Naming& c = GetParam();
  std::vector<std::string> names;
  for (const Holiday& h : HolidaysBetween(Region(c.region), c.day, c.day, c.language)) {
    names.push_back(h.name);
  }
  EXPECT_EQ(names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, Namings,
    ::testing::Values(
        Naming{"English", "DE-BY", {2024, 11, 1}, "en", {"All Saints' Day"}},
        Naming{"Local", "DE-BY", {2024, 11, 1}, "local", {"Allerheiligen"}},
        Naming{"EmptyIsLocal", "DE-BY", {2024, 11, 1}, "", {"Allerheiligen"}},
        Naming{"LocaleName", "DE-BY", {2024, 11, 1}, "de_DE.UTF-8", {"Allerheiligen"}},
        Naming{"UpperCase", "DE-BY", {2024, 11, 1}, "EN", {"All Saints' Day"}},
        Naming{"EnglishLocale", "DE-BY", {2024, 11, 1}, "en_GB", {"All Saints' Day"}},
        Naming{"NoFrenchFallsBackToGerman", "DE-BY", {2024, 11, 1}, "fr", {"Allerheiligen"}},
        Naming{"NoWelshFallsBackToEnglish",
               "GB-WLS",
               {2023, 5, 8},
               "cy",
               {"Bank holiday for the coronation of King Charles III"}},
        Naming{"JapaneseLocal", "JP", {2019, 5, 6}, "local", {"振替休日"}},
        Naming{"JapaneseSubstituteInEnglish", "JP", {2019, 5, 6}, "en", {"Substitute Holiday"}},
        Naming{"JapaneseDayBetweenInEnglish", "JP", {2019, 4, 30}, "en", {"Citizens' Holiday"}},
        Naming{"QuebecLocalIsFrench",
               "CA-QC",
               {2024, 5, 20},
               "local",
               {"Journée nationale des patriotes"}},
        Naming{"QuebecInEnglish", "CA-QC", {2024, 5, 20}, "en", {"National Patriots' Day"}},
        Naming{"CanadaLocalIsEnglish", "CA", {2024, 12, 26}, "local", {"Boxing Day"}},
        Naming{"CanadaInFrench", "CA", {2024, 12, 26}, "fr_CA", {"Lendemain de Noël"}},
        Naming{"IrelandLocalIsIrish", "IE", {2024, 3, 17}, "", {"Lá Fhéile Pádraig"}},
        Naming{"MatarikiInMaori", "NZ", {2024, 6, 28}, "mi", {"Te Rā Aro ki a Matariki"}},
        Naming{"NoMaoriNameFallsBackToEnglish", "NZ", {2024, 2, 6}, "mi", {"Waitangi Day"}},
        Naming{"SuffixInEnglish",
               "US",
               {2021, 6, 18},
               "de",
               {"Juneteenth National Independence Day (observed)"}}));

// Countries with several official languages name each holiday in each of them.
INSTANTIATE_TEST_SUITE_P(
    ContinentalEurope, Namings,
    ::testing::Values(
        Naming{"BelgiumLocalIsDutch", "BE", {2024, 7, 21}, "local", {"Nationale feestdag"}},
        Naming{"BelgiumFrench", "BE", {2024, 7, 21}, "fr_BE.UTF-8", {"Fête nationale"}},
        Naming{"BelgiumGerman", "BE", {2024, 7, 21}, "de_BE", {"Nationalfeiertag"}},
        Naming{"SwitzerlandLocalIsGerman", "CH", {2024, 8, 1}, "local", {"Bundesfeiertag"}},
        Naming{"SwitzerlandFrench", "CH", {2024, 8, 1}, "fr_CH", {"Fête nationale"}},
        Naming{"SwitzerlandItalian", "CH", {2024, 8, 1}, "it_CH", {"Festa nazionale"}},
        Naming{"LuxembourgLocalIsLuxembourgish", "LU", {2024, 6, 23}, "", {"Nationalfeierdag"}},
        Naming{"LuxembourgGerman", "LU", {2024, 6, 23}, "de_LU", {"Nationalfeiertag"}},
        Naming{"LuxembourgTwoOnOneDay", "LU", {2024, 5, 9}, "en", {"Europe Day", "Ascension Day"}},
        Naming{"FinlandSwedish", "FI", {2024, 6, 22}, "sv_FI", {"Midsommardagen"}},
        Naming{"NorwegianNynorskFallsBackToBokmal", "NO", {2024, 5, 17}, "nn_NO", {"Grunnlovsdag"}},
        Naming{"GreekInEnglish", "GR", {2024, 5, 7}, "en", {"Labour Day"}}));

// A country with states: what all of them keep is public, what some keep partial.
TEST(Regions, CountryIsTheUnionOfItsStates) {
  EXPECT_EQ(Lines(HolidaysBetween(Region("DE"), {2017, 10, 31}, {2017, 11, 1}, "de")),
            (std::vector<std::string>{"2017-10-31 Reformationstag",
                                      "2017-11-1 Allerheiligen (partial)"}));
  EXPECT_EQ(Lines(HolidaysBetween(Region("DE"), {2018, 10, 31}, {2018, 10, 31}, "de")),
            (std::vector<std::string>{"2018-10-31 Reformationstag (partial)"}));
  std::vector<std::string> nationwide;
  for (const Holiday& h : HolidaysBetween(Region("DE"), {2024, 1, 1}, {2024, 12, 31}, "de")) {
    if (h.kind == HolidayKind::kPublic) nationwide.push_back(Text(h.day) + " " + h.name);
  }
  EXPECT_EQ(nationwide, (std::vector<std::string>{
                            "2024-1-1 Neujahr", "2024-3-29 Karfreitag", "2024-4-1 Ostermontag",
                            "2024-5-1 Tag der Arbeit", "2024-5-9 Christi Himmelfahrt",
                            "2024-5-20 Pfingstmontag", "2024-10-3 Tag der Deutschen Einheit",
                            "2024-12-25 1. Weihnachtstag", "2024-12-26 2. Weihnachtstag"}));
  // England, Wales and Northern Ireland made up New Year's Day 2023 on 2
  // January, Scotland (keeping 2 January anyway) on the 3rd.
  EXPECT_EQ(Lines(HolidaysBetween(Region("GB"), {2023, 1, 1}, {2023, 1, 3}, "en")),
            (std::vector<std::string>{"2023-1-1 New Year's Day", "2023-1-2 2nd January (partial)",
                                      "2023-1-2 New Year's Day (substitute day) (partial)",
                                      "2023-1-3 New Year's Day (substitute day) (partial)"}));
  // Australia: Anzac Day in every state (NT and QLD would move it off a
  // Sunday, but 2024's is a Thursday); the second Monday in March is a
  // different holiday in each of four states.
  EXPECT_EQ(Lines(HolidaysBetween(Region("AU"), {2024, 3, 11}, {2024, 3, 11}, "en")),
            (std::vector<std::string>{
                "2024-3-11 Canberra Day (partial)", "2024-3-11 Adelaide Cup Day (partial)",
                "2024-3-11 Eight Hours Day (partial)", "2024-3-11 Labour Day (partial)"}));
  EXPECT_EQ(Lines(HolidaysBetween(Region("AU"), {2024, 4, 25}, {2024, 4, 25}, "en")),
            (std::vector<std::string>{"2024-4-25 Anzac Day"}));
}

// Canada's own region is its federal law: Ontario's Family Day is not in it,
// Boxing Day (federal, not Quebec's) is, as public.
TEST(Regions, CanadaIsItsFederalLaw) {
  EXPECT_TRUE(HolidaysBetween(Region("CA"), {2024, 2, 19}, {2024, 2, 19}, "en").empty());
  EXPECT_EQ(Lines(HolidaysBetween(Region("CA-ON"), {2024, 2, 19}, {2024, 2, 19}, "en")),
            (std::vector<std::string>{"2024-2-19 Family Day"}));
  EXPECT_EQ(Lines(HolidaysBetween(Region("CA"), {2024, 12, 26}, {2024, 12, 26}, "en")),
            (std::vector<std::string>{"2024-12-26 Boxing Day"}));
  EXPECT_TRUE(HolidaysBetween(Region("CA-QC"), {2024, 12, 26}, {2024, 12, 26}, "en").empty());
}

TEST(Regions, NothingBeforeTheFirstKnownYear) {
  EXPECT_TRUE(HolidaysBetween(Region("DE-BY"), {1994, 1, 1}, {1994, 12, 31}, "de").empty());
  const std::vector<Holiday> across =
      HolidaysBetween(Region("DE-BY"), {1994, 6, 1}, {1995, 1, 6}, "de");
  EXPECT_EQ(Lines(across),
            (std::vector<std::string>{"1995-1-1 Neujahr", "1995-1-6 Heilige Drei Könige"}));
  EXPECT_TRUE(HolidaysBetween(Region("JP"), {INT32_MIN, 1, 1}, {1948, 12, 31}, "ja").empty());
  EXPECT_TRUE(HolidaysBetween(Region("US"), {2022, 1, 2}, {2022, 1, 1}, "en").empty());
}

// A year asked for whole or month by month (and a week over each turn of the
// year) gives the same days: substitutes reaching into the next or the last
// year are found from either side.
TEST(Regions, SplitQueriesGiveTheSameDays) {
  for (const RegionInfo& region : HolidayRegions()) {
    for (int32_t year : {region.firstYear, 2021, 2022, 2023, 2150, INT32_MAX - 1}) {
      SCOPED_TRACE(std::string(region.code) + " " + std::to_string(year));
      const int64_t first = DayNumber({year, 1, 1}) - 10, last = DayNumber({year, 12, 31}) + 10;
      const std::vector<std::string> whole =
          Lines(HolidaysBetween(region, DayOf(first), DayOf(last), "en"));
      std::vector<std::string> pieces;
      for (int64_t from = first; from <= last; from += 31) {
        const int64_t to = std::min(from + 30, last);
        for (const std::string& line :
             Lines(HolidaysBetween(region, DayOf(from), DayOf(to), "en"))) {
          pieces.push_back(line);
        }
      }
      EXPECT_EQ(pieces, whole);
    }
  }
}

// The last 32-bit year follows today's law: Bavaria's days are 2024's, in
// the same order; Japan's equinox days are unknown there; nothing is drawn
// past the year's end.
TEST(Regions, LastYearFollowsTodaysLaw) {
  const auto names = [](const char* code, int32_t year) {
    std::vector<std::string> list;
    for (const Holiday& h : HolidaysBetween(Region(code), {year, 1, 1}, {year, 12, 31}, "en")) {
      EXPECT_EQ(h.day.year, year);
      list.push_back(h.name);
    }
    return list;
  };
  EXPECT_EQ(names("DE-BY", INT32_MAX), names("DE-BY", 2024));
  const std::vector<std::string> japan = names("JP", INT32_MAX);
  EXPECT_EQ(std::count(japan.begin(), japan.end(), "Vernal Equinox Day"), 0);
  EXPECT_EQ(std::count(japan.begin(), japan.end(), "Showa Day"), 1);
  for (const RegionInfo& region : HolidayRegions()) {
    const std::vector<Holiday> december =
        HolidaysBetween(region, {INT32_MAX, 12, 1}, {INT32_MAX, 12, 31}, "local");
    for (const Holiday& h : december) EXPECT_EQ(h.day.year, INT32_MAX) << region.code;
  }
}

}  // namespace
