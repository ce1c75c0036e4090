// SPDX-License-Identifier: MIT
// Page geometry through the recording canvas: every text and rule of a page,
// in drawing order, for months whose first weekday and length are known facts.
#include "calendar_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar_engine.h"
#include "recording_canvas.h"

namespace {

using D = Drawing;

// The fixed parts of a 561 x 353 page, written out as numbers: 62-pixel
// columns (561 / 9 = 62.3) and 39-pixel rows (353 / 9 = 39.2).
const std::vector<Drawing> kHeader = {
    D::Text(62, 49, "  SUN"),  D::Text(124, 49, "  MON"),  D::Text(186, 49, "  TUE"),
    D::Text(248, 49, "  WED"), D::Text(310, 49, "  THUR"), D::Text(372, 49, "  FRI"),
    D::Text(434, 49, "  SAT"),
};
const std::vector<Drawing> kRules = {
    // clang-format off
    D::Line(62, 39, 499, 39),   D::Line(62, 78, 499, 78),   D::Line(62, 117, 499, 117),
    D::Line(62, 156, 499, 156), D::Line(62, 195, 499, 195), D::Line(62, 234, 499, 234),
    D::Line(62, 273, 499, 273), D::Line(62, 312, 499, 312),
    D::Line(62, 39, 62, 314),   D::Line(124, 39, 124, 314), D::Line(186, 39, 186, 314),
    D::Line(248, 39, 248, 314), D::Line(310, 39, 310, 314), D::Line(372, 39, 372, 314),
    D::Line(434, 39, 434, 314), D::Line(496, 39, 496, 314),
    // clang-format on
};

struct MonthCase {
  const char* name;
  int32_t year;
  int32_t month;
  int32_t firstWeekday;  // 1 = Sunday .. 7 = Saturday, from the calendar
  int32_t days;
  std::string title;
  std::vector<Drawing> landmarks;  // day numbers at coordinates worked out by hand
};

// Weekdays of years outside living memory follow from the 400-year Gregorian
// cycle: year 20 as itself, -1 as 399, -2147483648 as 352, 2147483647 as 47.
// clang-format off
const MonthCase kMonths[] = {
    // 1 March 2014 was a Saturday: "1" alone in the first row, "31" in row 6.
    {"Saturday31Days", 2014, 3, 7, 31, "MARCH 2014",
     {D::Text(454, 98, "1"), D::Text(82, 293, "30"), D::Text(144, 293, "31")}},
    // 1 February 2015 was a Sunday: four full weeks and nothing after "28".
    {"February2015", 2015, 2, 1, 28, "FEBRUARY 2015",
     {D::Text(82, 98, "1"), D::Text(454, 98, "7"), D::Text(454, 215, "28")}},
    // 1 June 2014 was a Sunday: "29" and "30" open row 5.
    {"Sunday30Days", 2014, 6, 1, 30, "JUNE 2014",
     {D::Text(82, 254, "29"), D::Text(144, 254, "30")}},
    // 1 February 2008 was a Friday, in a leap year.
    {"LeapFebruary2008", 2008, 2, 6, 29, "FEBRUARY 2008",
     {D::Text(392, 98, "1"), D::Text(454, 98, "2"), D::Text(392, 254, "29")}},
    {"January20", 20, 1, 4, 31, "JANUARY 20", {D::Text(268, 98, "1")}},
    {"NegativeYear", -1, 12, 4, 31, "DESEMBER -1", {D::Text(268, 98, "1")}},
    {"LowestYear", INT32_MIN, 1, 3, 31, "JANUARY -2147483648", {D::Text(206, 98, "1")}},
    {"HighestYear", INT32_MAX, 12, 1, 31, "DESEMBER 2147483647",
     {D::Text(82, 254, "29"), D::Text(206, 254, "31")}},
};
// clang-format on

void PrintTo(const MonthCase& c, std::ostream* out) { *out << c.name; }

class PageOfMonth : public ::testing::TestWithParam<MonthCase> {};

TEST_P(PageOfMonth, DrawsEveryTextAndRuleInOrder) {
  const MonthCase& c = GetParam();
  CalendarEngine calendar;
  calendar.TargetYear = c.year;
  calendar.TargetMonth = c.month;
  calendar.SetReferenceDate();
  calendar.FillMonthTables();
  calendar.FindFirstWeekday();
  ASSERT_EQ(calendar.Weekday, c.firstWeekday) << "the engine, not the page, is off";
  ASSERT_EQ(calendar.MonthDays[c.month], c.days) << "the engine, not the page, is off";

  RecordingCanvas canvas;
  CalendarPage page(calendar, canvas);
  page.DrawPage();

  // Day d sits in the cell after d - 1 others, counted from the first
  // weekday's column; its text starts 20 pixels into the cell.
  std::vector<Drawing> expected = {D::Clear()};
  expected.insert(expected.end(), kHeader.begin(), kHeader.end());
  expected.insert(expected.end(), kRules.begin(), kRules.end());
  expected.push_back(D::Text(212, 19, c.title));
  for (int day = 1; day <= c.days; ++day) {
    const int cell = c.firstWeekday - 1 + day - 1;
    const int column = cell % 7 + 1;
    const int row = cell / 7 + 1;
    expected.push_back(D::Text(62 * column + 20, 39 * (row + 1) + 20, std::to_string(day)));
  }
  EXPECT_EQ(canvas.drawings, expected);

  for (const Drawing& landmark : c.landmarks) {
    EXPECT_NE(std::find(canvas.drawings.begin(), canvas.drawings.end(), landmark),
              canvas.drawings.end())
        << landmark;
  }
}

INSTANTIATE_TEST_SUITE_P(Months, PageOfMonth, ::testing::ValuesIn(kMonths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarPage, PositionsFollowTheCanvasSize) {
  // 900 x 450: 100-pixel columns and 50-pixel rows; seven horizontal rules
  // fit above 450 - 50, the vertical ones stop at eight.
  CalendarEngine calendar;
  calendar.TargetYear = 2015;
  calendar.TargetMonth = 2;
  calendar.SetReferenceDate();
  calendar.FillMonthTables();
  calendar.FindFirstWeekday();
  RecordingCanvas canvas(900, 450);
  CalendarPage(calendar, canvas).DrawPage();

  const std::vector<Drawing> lines = canvas.Only(Drawing::kLine);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines.front(), D::Line(100, 50, 800, 50));
  EXPECT_EQ(lines[6], D::Line(100, 350, 800, 350));
  EXPECT_EQ(lines[7], D::Line(100, 50, 100, 400));
  EXPECT_EQ(lines.back(), D::Line(800, 50, 800, 400));

  const std::vector<Drawing> texts = canvas.Only(Drawing::kText);
  EXPECT_EQ(texts.front(), D::Text(100, 60, "  SUN"));
  EXPECT_EQ(texts[7], D::Text(250, 30, "FEBRUARY 2015"));
  EXPECT_EQ(texts[8], D::Text(120, 120, "1"));
}

TEST(CalendarPage, MonthOutsideTheYearIsRefusedBeforeDrawing) {
  for (int32_t month : {0, 13, -1}) {
    CalendarEngine calendar;
    calendar.SetReferenceDate();
    calendar.FillMonthTables();
    calendar.TargetMonth = month;
    RecordingCanvas canvas;
    EXPECT_THROW(CalendarPage(calendar, canvas).DrawPage(), std::out_of_range) << month;
    EXPECT_TRUE(canvas.drawings.empty()) << month;
  }
}

TEST(CalendarPage, DayNumberTextCoversOneToThirtyOneAndKeepsTheTextOtherwise) {
  struct Case {
    int n;
    std::string expected;
  };
  const Case cases[] = {
      {1, "1"},    {9, "9"},     {10, "10"},   {31, "31"},
      {0, "keep"}, {32, "keep"}, {-5, "keep"}, {INT32_MAX, "keep"},
  };
  CalendarEngine calendar;
  RecordingCanvas canvas;
  CalendarPage page(calendar, canvas);
  for (const Case& c : cases) {
    page.DayText = "keep";
    page.DayNumberText(c.n);
    EXPECT_EQ(page.DayText, c.expected) << c.n;
  }
}

}  // namespace
