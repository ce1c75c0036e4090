// SPDX-License-Identifier: MIT
// Easter and the equinox days: known dates, a whole 5,700,000-year cycle of
// the Gregorian computus and as many years of the Julian one against
// independently written algorithms (meeus.h), the 32-bit
// ends, and python3-dateutil's easter() for 1583-4099.
#include "computus.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "civil_day.h"
#include "meeus.h"

namespace {

constexpr int64_t kGregorianCycle = 5700000;

std::string Text(CivilDay d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

struct KnownEaster {
  const char* why;
  int32_t year;
  CivilDay western;
  CivilDay orthodox = {0, 0, 0};  // as a Gregorian date; year 0: not listed here
};

std::ostream& operator<<(std::ostream& os, const KnownEaster& c) { return os << c.why; }

class KnownEasters : public ::testing::TestWithParam<KnownEaster> {};

TEST_P(KnownEasters, WesternAndOrthodox) {
  const KnownEaster& c = GetParam();
  EXPECT_EQ(Text(DayOf(WesternEaster(c.year))), Text(c.western));
  if (c.orthodox.year != 0) {
    EXPECT_EQ(Text(DayOf(JulianEaster(c.year))), Text(c.orthodox));
  }
}

// Church calendars (the Orthodox date where it is known here); 22 March and
// 25 April are the computus's ends.
INSTANTIATE_TEST_SUITE_P(
    Computus, KnownEasters,
    ::testing::Values(KnownEaster{"FirstGregorianEaster1583", 1583, {1583, 4, 10}},
                      KnownEaster{"Earliest22March1818", 1818, {1818, 3, 22}},
                      KnownEaster{"Latest25April1943", 1943, {1943, 4, 25}},
                      KnownEaster{"SameDay2010", 2010, {2010, 4, 4}, {2010, 4, 4}},
                      KnownEaster{"FiveWeeksApart2016", 2016, {2016, 3, 27}, {2016, 5, 1}},
                      KnownEaster{"OrthodoxInMay2021", 2021, {2021, 4, 4}, {2021, 5, 2}},
                      KnownEaster{"OneWeekApart2023", 2023, {2023, 4, 9}, {2023, 4, 16}},
                      KnownEaster{"March2024", 2024, {2024, 3, 31}, {2024, 5, 5}},
                      KnownEaster{"SameDay2025", 2025, {2025, 4, 20}, {2025, 4, 20}},
                      KnownEaster{"Latest25April2038", 2038, {2038, 4, 25}},
                      KnownEaster{"Earliest22March2285", 2285, {2285, 3, 22}}));

// One whole Gregorian cycle, centred on year 0 so that negative years (where
// truncating division would go wrong) take half of it.
TEST(Computus, WesternOverAWholeCycleMatchesMeeus) {
  int64_t wrong = 0;
  for (int64_t year = -kGregorianCycle / 2; year < kGregorianCycle / 2; ++year) {
    const CivilDay ours = DayOf(WesternEaster(static_cast<int32_t>(year)));
    const CivilDay meeus = meeus::GregorianEaster(year);
    if (ours != meeus && ++wrong <= 5) {
      ADD_FAILURE() << year << ": " << Text(ours) << ", Meeus " << Text(meeus);
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Across the whole 32-bit range, every 9973rd year: Meeus again, and the same
// day of the year one cycle on wherever that is still a 32-bit year.
TEST(Computus, WesternAcrossTheRangeRepeatsEveryCycle) {
  for (int64_t year = INT32_MIN; year <= INT32_MAX; year += 9973) {
    const CivilDay ours = DayOf(WesternEaster(static_cast<int32_t>(year)));
    if (ours != meeus::GregorianEaster(year)) {
      FAIL() << year << ": " << Text(ours) << ", Meeus " << Text(meeus::GregorianEaster(year));
    }
    if (year + kGregorianCycle <= INT32_MAX) {
      const CivilDay later = DayOf(WesternEaster(static_cast<int32_t>(year + kGregorianCycle)));
      if (later.month != ours.month || later.day != ours.day) {
        FAIL() << year << ": " << Text(ours) << ", a cycle on " << Text(later);
      }
    }
  }
  for (int64_t year : {int64_t{INT32_MIN}, int64_t{INT32_MAX}}) {
    EXPECT_EQ(Text(DayOf(WesternEaster(static_cast<int32_t>(year)))),
              Text(meeus::GregorianEaster(year)));
  }
}

// The Julian computus repeats every 532 years, but its Gregorian dates drift
// three days every 400 years; as many years as the Gregorian cycle, centred
// on year 0, and then across the range.
TEST(Computus, OrthodoxMatchesMeeusThroughTheJulianCalendar) {
  int64_t wrong = 0;
  for (int64_t year = -kGregorianCycle / 2; year < kGregorianCycle / 2; ++year) {
    const int64_t ours = JulianEaster(year);
    if (ours != meeus::OrthodoxEaster(year) && ++wrong <= 5) {
      ADD_FAILURE() << year << ": " << Text(DayOf(ours)) << ", Meeus "
                    << Text(DayOf(meeus::OrthodoxEaster(year)));
    }
    if (JulianYearOf(ours) != year && ++wrong <= 5) {
      ADD_FAILURE() << year << ": JulianYearOf gives " << JulianYearOf(ours);
    }
  }
  EXPECT_EQ(wrong, 0);
  for (int64_t year = INT32_MIN; year <= INT32_MAX; year += 9973) {
    if (JulianEaster(year) != meeus::OrthodoxEaster(year) ||
        JulianYearOf(JulianEaster(year)) != year) {
      FAIL() << year << ": " << Text(DayOf(JulianEaster(year))) << ", Meeus "
             << Text(DayOf(meeus::OrthodoxEaster(year)));
    }
  }
}

TEST(Computus, JulianYearOfKnownDays) {
  // 4 October 1582 (Julian) was followed by 15 October (Gregorian).
  EXPECT_EQ(JulianYearOf(DayNumber({1582, 10, 14})), 1582);
  // Gregorian 13 January 2024 was Julian 31 December 2023, the 14th Julian 1 January 2024.
  EXPECT_EQ(JulianYearOf(DayNumber({2024, 1, 13})), 2023);
  EXPECT_EQ(JulianYearOf(DayNumber({2024, 1, 14})), 2024);
  // In the third century the two calendars agreed.
  EXPECT_EQ(JulianYearOf(DayNumber({250, 12, 31})), 250);
  EXPECT_EQ(JulianYearOf(DayNumber({251, 1, 1})), 251);
}

struct KnownEquinox {
  const char* why;
  int32_t year;
  int vernal;  // day in March, 0: none
  int autumnal;
};

std::ostream& operator<<(std::ostream& os, const KnownEquinox& c) { return os << c.why; }

class KnownEquinoxes : public ::testing::TestWithParam<KnownEquinox> {};

TEST_P(KnownEquinoxes, DayInJapan) {
  const KnownEquinox& c = GetParam();
  EXPECT_EQ(VernalEquinoxDay(c.year), c.vernal);
  EXPECT_EQ(AutumnalEquinoxDay(c.year), c.autumnal);
}

// The National Astronomical Observatory of Japan's announced days (the
// Cabinet Office's lists), and the formula's range: 1900-2150.
INSTANTIATE_TEST_SUITE_P(
    Computus, KnownEquinoxes,
    ::testing::Values(
        KnownEquinox{"Before1900_None", 1899, 0, 0},
        KnownEquinox{"Autumnal24September_Last1979", 1979, 21, 24},
        KnownEquinox{"Autumnal22September_First2012", 2012, 20, 22},
        KnownEquinox{"Year2019", 2019, 21, 23}, KnownEquinox{"Year2020", 2020, 20, 22},
        KnownEquinox{"Year2021", 2021, 20, 23}, KnownEquinox{"Year2023", 2023, 21, 23},
        KnownEquinox{"Year2024", 2024, 20, 22}, KnownEquinox{"Year2025", 2025, 20, 23},
        KnownEquinox{"After2150_None", 2151, 0, 0},
        KnownEquinox{"LowestYear_None", INT32_MIN, 0, 0},
        KnownEquinox{"HighestYear_None", INT32_MAX, 0, 0}));

TEST(Computus, MatchesDateutilFrom1583To4099) {
  const std::string command =
      std::string("/usr/bin/python3 ") + MONTHPAGE_EASTER_SCRIPT + " 1583 4099";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  int year, westernMonth, westernDay, orthodoxMonth, orthodoxDay, years = 0;
  while (std::fscanf(pipe.get(), "%d %d %d %d %d", &year, &westernMonth, &westernDay,
                     &orthodoxMonth, &orthodoxDay) == 5) {
    ASSERT_EQ(Text(DayOf(WesternEaster(year))), Text({year, westernMonth, westernDay}));
    ASSERT_EQ(Text(DayOf(JulianEaster(year))), Text({year, orthodoxMonth, orthodoxDay}));
    ++years;
  }
  EXPECT_EQ(pclose(pipe.release()), 0) << command << " (needs python3-dateutil)";
  EXPECT_EQ(years, 4099 - 1583 + 1);
}

}  // namespace
