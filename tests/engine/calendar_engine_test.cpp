// SPDX-License-Identifier: MIT
// The calendar engine: known first weekdays and February lengths, the reload
// between requests, and the direct computation against the literal walk.
#include "calendar_engine.h"
#include "civil_day.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum Weekdays { kSun = 1, kMon, kTue, kWed, kThu, kFri, kSat };

CalendarEngine Request(int32_t year, int32_t month, bool literal = false) {
  CalendarEngine engine;
  engine.TargetYear = year;
  engine.TargetMonth = month;
  engine.SetReferenceDate();
  engine.FillMonthTables();
  if (literal) {
    engine.WalkFirstWeekday();
  } else {
    engine.FindFirstWeekday();
  }
  return engine;
}

struct KnownMonth {
  const char* why;
  int32_t year;
  int32_t month;
  int32_t weekday;   // of the 1st
  int32_t february;  // MonthDays[2] after the request
  bool forward;
};

std::ostream& operator<<(std::ostream& os, const KnownMonth& c) { return os << c.why; }

class KnownMonths : public ::testing::TestWithParam<KnownMonth> {};

TEST_P(KnownMonths, FirstWeekdayAndFebruary) {
  const KnownMonth& c = GetParam();
  for (bool literal : {false, true}) {
    SCOPED_TRACE(literal ? "literal walk" : "direct");
    const CalendarEngine e = Request(c.year, c.month, literal);
    EXPECT_EQ(e.Weekday, c.weekday);
    EXPECT_EQ(e.MonthDays[2], c.february);
    EXPECT_EQ(e.Forward, c.forward);
    EXPECT_EQ(e.WalkYear, c.year);
    EXPECT_EQ(e.WalkMonth, c.month);
    EXPECT_EQ(e.WalkDay, 1);
    EXPECT_TRUE(e.Done);
  }
}

// Weekdays from published calendars; year 0 and negative years by the
// 400-year cycle (146,097 days, a whole number of weeks).
INSTANTIATE_TEST_SUITE_P(
    Engine, KnownMonths,
    ::testing::Values(
        KnownMonth{"Jan1994_ForwardThreeSteps", 1994, 1, kSat, 28, true},
        KnownMonth{"Dec1993_BackwardWithinReferenceMonth", 1993, 12, kWed, 28, false},
        KnownMonth{"Jan1993_BackwardWithinReferenceYear", 1993, 1, kFri, 28, false},
        KnownMonth{"Mar2000_PassesFebruaryOfYearDivisibleBy400", 2000, 3, kWed, 29, true},
        KnownMonth{"Mar1900_PassesFebruaryOfCenturyYear", 1900, 3, kThu, 28, false},
        KnownMonth{"Feb2008_LeapYear", 2008, 2, kFri, 29, true},
        KnownMonth{"Feb2007_CommonYear", 2007, 2, kThu, 28, true},
        KnownMonth{"Feb1900_CenturyNotLeap", 1900, 2, kThu, 28, false},
        KnownMonth{"Feb2000_Year400Leap", 2000, 2, kTue, 29, true},
        KnownMonth{"Jan2000_ForwardKeepsPreviousFebruary", 2000, 1, kSat, 28, true},
        KnownMonth{"Jan2001_ForwardKeepsLeapFebruaryOf2000", 2001, 1, kMon, 29, true},
        KnownMonth{"Jan1_Monday", 1, 1, kMon, 28, false},
        KnownMonth{"Jan0_SameAsJan2000", 0, 1, kSat, 29, false},
        KnownMonth{"Mar0_YearZeroIsLeap", 0, 3, kWed, 29, false},
        KnownMonth{"FebMinus1_CommonYearLike1999", -1, 2, kMon, 28, false},
        KnownMonth{"FebMinus4_LeapYearLike1996", -4, 2, kThu, 29, false},
        KnownMonth{"FebMinus100_CenturyNotLeapLike1900", -100, 2, kThu, 28, false},
        KnownMonth{"JanMinus400_SameAsJan0", -400, 1, kSat, 29, false}),
    [](const auto& info) { return std::string(info.param.why); });

TEST(Engine, FillMonthTablesResetsFebruaryAndNamesTheMonths) {
  CalendarEngine e = Request(2008, 2);
  ASSERT_EQ(e.MonthDays[2], 29);
  e.FillMonthTables();
  EXPECT_EQ(e.MonthDays[2], 28);
  const int32_t lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(e.MonthDays[m], lengths[m]) << "month " << m;
  EXPECT_EQ(e.MonthNames[0], "");
  EXPECT_EQ(e.MonthNames[1], "JANUARY");
  EXPECT_EQ(e.MonthNames[12], "DESEMBER");
}

TEST(Engine, SecondRequestIsTheSameAsItAlone) {
  // One engine serves request after request, as the window does: nothing of a
  // walk may leak into the next one.
  const struct { int32_t year, month; } requests[] = {
      {2008, 2}, {1993, 12}, {2000, 1}, {-400, 3}, {INT32_MAX, 12}, {1, 1}, {2007, 2}};
  CalendarEngine shared;
  for (const auto& r : requests) {
    shared.TargetYear = r.year;
    shared.TargetMonth = r.month;
    shared.SetReferenceDate();
    shared.FillMonthTables();
    shared.FindFirstWeekday();
    const CalendarEngine alone = Request(r.year, r.month);
    EXPECT_EQ(shared.Weekday, alone.Weekday) << r.year << "/" << r.month;
    EXPECT_EQ(shared.MonthDays, alone.MonthDays) << r.year << "/" << r.month;
  }
}

// Every field the walk leaves, compared between two engines whose targets may
// lie a whole number of 400-year cycles apart (yearShift).
void ExpectSameOutcome(const CalendarEngine& direct, const CalendarEngine& walked,
                       int64_t yearShift = 0) {
  EXPECT_EQ(direct.Weekday, walked.Weekday);
  EXPECT_EQ(direct.MonthDays, walked.MonthDays);
  EXPECT_EQ(direct.MonthNames, walked.MonthNames);
  EXPECT_EQ(direct.Forward, walked.Forward);
  EXPECT_EQ(direct.Done, walked.Done);
  EXPECT_EQ(direct.YearChanged, walked.YearChanged);
  EXPECT_EQ(direct.TargetDay, walked.TargetDay);
  EXPECT_EQ(direct.TargetMonth, walked.TargetMonth);
  EXPECT_EQ(int64_t{direct.TargetYear}, walked.TargetYear + yearShift);
  EXPECT_EQ(int64_t{direct.WalkYear}, walked.WalkYear + yearShift);
  EXPECT_EQ(direct.WalkMonth, walked.WalkMonth);
  EXPECT_EQ(direct.WalkDay, walked.WalkDay);
}

TEST(EngineDifferential, EveryMonthOf800YearsAroundTheReferenceMatchesTheWalk) {
  for (int32_t year = 1593; year <= 2393; ++year) {
    for (int32_t month = 1; month <= 12; ++month) {
      SCOPED_TRACE(std::to_string(year) + "/" + std::to_string(month));
      ExpectSameOutcome(Request(year, month), Request(year, month, true));
      if (HasFailure()) return;  // one broken month says enough
    }
  }
}

TEST(EngineDifferential, DistantYearsMatchTheWalk) {
  for (int32_t year : {0, -1, -4, -100, -400, 1, 9999}) {
    for (int32_t month = 1; month <= 12; ++month) {
      SCOPED_TRACE(std::to_string(year) + "/" + std::to_string(month));
      ExpectSameOutcome(Request(year, month), Request(year, month, true));
    }
  }
}

TEST(EngineDifferential, ExtremeYearsMatchTheWalkOfTheSameYearInTheCycle) {
  // The walk cannot reach the 32-bit extremes in reasonable time, but the
  // calendar repeats every 400 years: compare with the year that shares the
  // extreme's place in the cycle and lies on the same side of 1993.
  const struct { int32_t year, sameInCycle; } cases[] = {
      {INT32_MAX, 2047}, {INT32_MAX - 1, 2046},   // 2147483647 = 400 * 5368709 + 47
      {INT32_MIN, 1952}, {INT32_MIN + 1, 1953}};  // -2147483648 = 400 * -5368710 + 352
  for (const auto& c : cases) {
    ASSERT_EQ((int64_t{c.year} - c.sameInCycle) % 400, 0);
    for (int32_t month = 1; month <= 12; ++month) {
      SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(month));
      ExpectSameOutcome(Request(c.year, month), Request(c.sameInCycle, month, true),
                        int64_t{c.year} - c.sameInCycle);
    }
  }
}

// A month's length, as the day numbers and the engine's own month table
// both count it: a whole 400-year cycle (every kind of leap year), year 0,
// negative years and the 32-bit ends.
TEST(CivilDay, DaysInMonthIsTheEnginesMonthLength) {
  std::vector<int32_t> years = {0, -1, -100, -400, INT32_MIN, INT32_MAX};
  for (int32_t year = 1600; year < 2000; ++year) years.push_back(year);
  for (const int32_t year : years) {
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(std::to_string(year) + "/" + std::to_string(month));
      const int64_t next = month == 12 ? NewYearsDay(int64_t{year} + 1)
                                       : DayNumber({year, month + 1, 1});
      EXPECT_EQ(DaysInMonth(year, month), next - DayNumber({year, month, 1}));
      EXPECT_EQ(DaysInMonth(year, month), CalendarEngine::ForMonth(year, month).MonthDays.at(month));
    }
  }
}

}  // namespace
