// SPDX-License-Identifier: MIT
// Week numbers: hand-worked ISO and US cases around the turn of the year, Qt's
// QDate::weekNumber wherever QDate reaches, a plain row-by-row count for the
// US numbering, and the 400-year cycle for the years QDate has no answer for.
#include "week_numbers.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cstdint>
#include <ostream>

#include "civil_day.h"

namespace {

enum Weekdays { kSun = 1, kMon, kTue, kWed, kThu, kFri, kSat };

// 400 Gregorian years are 146,097 days, exactly 20,871 weeks: every weekday
// and every week number comes back after them.
constexpr int64_t kCycleDays = 146097;

struct IsoCase {
  const char* why;
  CivilDay day;
  int week;
};
std::ostream& operator<<(std::ostream& os, const IsoCase& c) { return os << c.why; }

// Worked out from the weekday of 1 January: a year whose 1 January is a
// Thursday (or, in a leap year, a Wednesday) has 53 weeks.
const IsoCase kIsoCases[] = {
    {"2020 began on a Wednesday of a leap year: 53 weeks", {2020, 12, 31}, 53},
    {"1 January 2021, a Friday, is in 2020's last week", {2021, 1, 1}, 53},
    {"3 January 2021, a Sunday, too", {2021, 1, 3}, 53},
    {"4 January 2021, a Monday, begins week 1", {2021, 1, 4}, 1},
    {"2026 began on a Thursday: 53 weeks", {2026, 12, 31}, 53},
    {"1 January 2027, a Friday, is in week 53 of 2026", {2027, 1, 1}, 53},
    {"3 January 2027 too", {2027, 1, 3}, 53},
    {"2027's week 1 begins on Monday 4 January", {2027, 1, 4}, 1},
    {"29 December 2014, a Monday, is week 1 of 2015 (1 January a Thursday)", {2014, 12, 29}, 1},
    {"30 December 2024, a Monday, is week 1 of 2025 (1 January a Wednesday)", {2024, 12, 30}, 1},
    {"31 December 2024 too", {2024, 12, 31}, 1},
    {"1 January 2006, a Sunday, closes week 52 of 2005", {2006, 1, 1}, 52},
    {"1 February 2008: the week of Monday 28 January", {2008, 2, 1}, 5},
    {"1 January 2000 was a Saturday, week 52 of 1999", {2000, 1, 1}, 52},
    {"year 0 is year 2000 four hundred-year cycles back", {0, 1, 1}, 52},
    {"1 January of year 1 is 1 January 2001, a Monday", {1, 1, 1}, 1},
    {"-400 is 2000 twelve cycles back: week 52", {-400, 1, 1}, 52},
    {"31 December -1 is 31 December 1999, a Friday", {-1, 12, 31}, 52},
};

class IsoWeekOfDay : public ::testing::TestWithParam<IsoCase> {};

TEST_P(IsoWeekOfDay, IsTheHandWorkedWeek) {
  EXPECT_EQ(IsoWeek(DayNumber(GetParam().day)), GetParam().week);
}

INSTANTIATE_TEST_SUITE_P(Turns, IsoWeekOfDay, ::testing::ValuesIn(kIsoCases));

// QDate counts 1 BC as -1 and has no year 0; from year 1 on the two agree.
QDate QDateOf(int64_t day) {
  const CivilDay civil = DayOf(day);
  return QDate(civil.year, civil.month, civil.day);
}

TEST(IsoWeek, AgreesWithQDateOverTenThousandYears) {
  const int64_t first = DayNumber({1, 1, 1});
  const int64_t last = DayNumber({10000, 12, 31});
  for (int64_t day = first; day <= last; ++day) {
    const int expected = QDateOf(day).weekNumber();
    ASSERT_EQ(IsoWeek(day), expected) << QDateOf(day).toString(Qt::ISODate).toStdString();
  }
}

// The day the same number of cycles away that lands in 2000..2399.
int64_t InTheCycleOf2000(int64_t day) {
  const int64_t start = DayNumber({2000, 1, 1});
  return start + ((day - start) % kCycleDays + kCycleDays) % kCycleDays;
}

TEST(IsoWeek, RepeatsEveryFourHundredYearsToTheEndsOfTheRange) {
  // Year 0, the years before it, and the first and last days of the 32-bit
  // years with the week around each, checked against QDate's answer for the
  // same place in the cycle near 2000.
  const int64_t starts[] = {DayNumber({0, 1, 1}) - 7, DayNumber({-1000, 12, 1}),
                            DayNumber({INT32_MIN, 1, 1}) - 7, DayNumber({INT32_MAX, 12, 1})};
  for (const int64_t start : starts) {
    for (int64_t day = start; day < start + 60; ++day) {
      const QDate same = QDateOf(InTheCycleOf2000(day));
      ASSERT_EQ(IsoWeek(day), same.weekNumber()) << "day " << day;
    }
  }
}

TEST(RowWeekNumber, IsoTakesTheRowsMonday) {
  // The row Sunday 28 December 2025 .. Saturday 3 January 2026 holds Monday
  // 29 December, which is in week 1 of 2026 (1 January 2026 a Thursday); the
  // row Saturday 26 December 2026 .. Friday 1 January 2027 holds Monday 28
  // December, in week 53.
  EXPECT_EQ(RowWeekNumber(WeekNumbering::kIso, DayNumber({2025, 12, 28})), 1);
  EXPECT_EQ(RowWeekNumber(WeekNumbering::kIso, DayNumber({2026, 12, 26})), 53);
  EXPECT_EQ(RowWeekNumber(WeekNumbering::kNone, DayNumber({2026, 12, 26})), 0);
}

struct UsCase {
  const char* why;
  CivilDay rowStart;
  int week;
};
std::ostream& operator<<(std::ostream& os, const UsCase& c) { return os << c.why; }

const UsCase kUsCases[] = {
    {"Sunday 30 December 2007 .. 5 January 2008 holds New Year", {2007, 12, 30}, 1},
    {"the row after it", {2008, 1, 6}, 2},
    {"Sunday 21 December 2008, the last row without New Year", {2008, 12, 21}, 52},
    {"Sunday 28 December 2008 holds 1 January 2009", {2008, 12, 28}, 1},
    {"2011 began on a Saturday: its last row is week 53", {2011, 12, 25}, 53},
    {"2000 began on a Saturday of a leap year: week 53 ...", {2000, 12, 24}, 53},
    {"... and Sunday 31 December 2000 is week 1 of 2001, never 54", {2000, 12, 31}, 1},
    {"a Monday row: 31 December 2007 .. 6 January 2008", {2007, 12, 31}, 1},
    {"a Saturday row: 29 December 2007 .. 4 January 2008", {2007, 12, 29}, 1},
    {"the Saturday row before it", {2007, 12, 22}, 52},
    {"a Monday row in year 0 (1 January 0 a Saturday, as in 2000)", {0, 1, 3}, 2},
};

class UsWeekOfRow : public ::testing::TestWithParam<UsCase> {};

TEST_P(UsWeekOfRow, IsTheHandWorkedWeek) {
  EXPECT_EQ(RowWeekNumber(WeekNumbering::kUs, DayNumber(GetParam().rowStart)), GetParam().week);
}

INSTANTIATE_TEST_SUITE_P(Turns, UsWeekOfRow, ::testing::ValuesIn(kUsCases));

// The US number by its definition, counted: back a row at a time to the row
// that holds a 1 January.
int CountedUsWeek(int64_t rowStart) {
  for (int rows = 0;; ++rows) {
    const int64_t start = rowStart - 7 * int64_t{rows};
    for (int64_t day = start; day < start + 7; ++day) {
      const CivilDay civil = DayOf(day);
      if (civil.month == 1 && civil.day == 1) return rows + 1;
    }
  }
}

TEST(RowWeekNumber, UsAgreesWithTheCountForEveryFirstWeekday) {
  // Every row of 1990..2030 for each first weekday, and rows at the ends of
  // the 32-bit years against the count at the same place of the cycle.
  for (int first = kSun; first <= kSat; ++first) {
    int64_t start = DayNumber({1990, 1, 1});
    start += ((first - WeekdayOf(start)) % 7 + 7) % 7;
    for (int64_t row = start; row < DayNumber({2031, 1, 1}); row += 7) {
      ASSERT_EQ(RowWeekNumber(WeekNumbering::kUs, row), CountedUsWeek(row))
          << "first weekday " << first << ", row of day " << row;
    }
    for (const int64_t edge : {DayNumber({INT32_MIN, 1, 1}) - 7, DayNumber({INT32_MAX, 12, 1})}) {
      for (int64_t row = edge; row < edge + 42; ++row) {
        ASSERT_EQ(RowWeekNumber(WeekNumbering::kUs, row), CountedUsWeek(InTheCycleOf2000(row)))
            << "row of day " << row;
      }
    }
  }
}

}  // namespace
