// SPDX-License-Identifier: MIT
// The months before and after drawn small in a month page's empty cells:
// which cells they take, worked out by hand for months whose first weekday
// is a known fact, and what is drawn there, through the recording canvas.
#include "mini_months.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "distinct_texts.h"
#include "month_page.h"
#include "recording_canvas.h"

namespace {

struct PlaceCase {
  const char* name;
  int firstColumn;  // of day 1, counted from the page's first weekday
  int days;
  MiniMonthPlace before, after;  // row, column, cells
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const PlaceCase kPlaces[] = {
    // February 2026 from Sunday: 1 February a Sunday, 28 days fill four
    // rows. Both go into the last two rows: January opens them, March ends them.
    {"February2026FirstRowFull", 1, 28, {5, 1, 2}, {6, 6, 2}},
    // April 2026 from Sunday: 1 April a Wednesday, three empty cells before
    // it; 30 days end in row 5's column 5.
    {"April2026BothRuns", 4, 30, {1, 1, 2}, {6, 6, 2}},
    // June 2026 from Sunday: 1 June a Monday, one empty cell before it.
    {"June2026OneCellBefore", 2, 30, {1, 1, 1}, {6, 6, 2}},
    // A 31-day month from the first column ends in row 5's column 3: the
    // month before starts right after it.
    {"ThirtyOneFromTheFirstColumn", 1, 31, {5, 4, 2}, {6, 6, 2}},
    // A 31-day month from the last column: six empty cells before it, and
    // five after it in row 6.
    {"ThirtyOneFromTheLastColumn", 7, 31, {1, 1, 2}, {6, 6, 2}},
};
// clang-format on

class MiniMonthPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MiniMonthPlaces, FirstAndLastEmptyRuns) {
  const PlaceCase& c = GetParam();
  const auto places = MiniMonthPlacesFor(c.firstColumn, c.days);
  for (const auto& [seen, wanted, which] : {std::tuple(places.before, c.before, "before"),
                                            std::tuple(places.after, c.after, "after")}) {
    EXPECT_EQ(seen.row, wanted.row) << which;
    EXPECT_EQ(seen.column, wanted.column) << which;
    EXPECT_EQ(seen.cells, wanted.cells) << which;
  }
}

INSTANTIATE_TEST_SUITE_P(Months, MiniMonthPlaces, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

const char* const kInitialOf[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

int Centre(const Drawing& d) {
  return d.x1 + RecordingCanvas::CodePoints(d.text) * RecordingCanvas::StyledCharWidth(d.style) / 2;
}

// A small month as drawn on the page: its name, its initials, its days.
struct SmallMonth {
  Drawing name;
  std::map<std::string, Drawing> initials;
  std::vector<Drawing> days;
};

// The page's own drawing is plain and small text; the small months are its
// styled text, each a name, the initials and the days.
std::vector<SmallMonth> SmallMonths(const RecordingCanvas& canvas) {
  std::vector<SmallMonth> months;
  for (const Drawing& d : canvas.Only(Drawing::kStyledText)) {
    const bool number = d.text[0] >= '0' && d.text[0] <= '9';
    if (!number && (months.empty() || !months.back().days.empty())) {
      months.push_back({d, {}, {}});
    } else if (!number) {
      months.back().initials[d.text] = d;
    } else {
      months.back().days.push_back(d);
    }
  }
  return months;
}

struct Box {
  int left, top, right, bottom;
};

// Cells (column 1..7 from the first weekday, row 1..6) of the 561 x 353
// page: 62 x 39, the first week row from y 78; mirrored right to left.
Box CellsBox(int row, int column, int cells, bool rightToLeft) {
  const int last = column + cells - 1;
  const int left = 62 * (rightToLeft ? 8 - last : column);
  return {left, 39 * (row + 1), left + 62 * cells, 39 * (row + 2)};
}

void ExpectInside(const RecordingCanvas& canvas, const SmallMonth& month, const Box& box) {
  std::vector<Drawing> all = month.days;
  all.push_back(month.name);
  for (const auto& [text, initial] : month.initials) all.push_back(initial);
  for (const Drawing& d : all) {
    EXPECT_GT(d.x1, box.left) << d;
    EXPECT_LT(d.x1 + canvas.StyledTextWidth(d.text, d.style), box.right) << d;
    EXPECT_GT(d.y1, box.top) << d;
    EXPECT_LT(d.y1 + canvas.StyledLineHeight(d.style), box.bottom) << d;
  }
}

// Day d under the initial of its weekday, from that of day 1 (0 Sunday) on.
void ExpectDaysUnderTheirWeekdays(const SmallMonth& month, int day1Weekday, int days) {
  ASSERT_EQ(month.days.size(), static_cast<std::size_t>(days));
  ASSERT_EQ(month.initials.size(), 7u);
  for (int d = 1; d <= days; ++d) {
    const Drawing& day = month.days[static_cast<std::size_t>(d - 1)];
    EXPECT_EQ(day.text, std::to_string(d));
    EXPECT_NEAR(Centre(day), Centre(month.initials.at(kInitialOf[(day1Weekday + d - 1) % 7])), 1)
        << month.name.text << " day " << d;
  }
}

struct DrawCase {
  const char* name;
  int32_t year;
  int month;
  int firstWeekday;  // of the page's grid
  bool rightToLeft;
  Box before, after;
  int beforeDay1, beforeDays;  // weekday (0 Sunday) of the month before's day 1, its length
  int afterDay1, afterDays;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

// 1 January 2026 was a Thursday, 1 March a Sunday, 1 May a Friday; April
// 2026 starts on a Wednesday, February on a Sunday.
const DrawCase kDraws[] = {
    {"February2026", 2026, 2, 1, false, CellsBox(5, 1, 2, false), CellsBox(6, 6, 2, false), 4, 31,
     0, 31},
    {"April2026", 2026, 4, 1, false, CellsBox(1, 1, 2, false), CellsBox(6, 6, 2, false), 0, 31, 5,
     31},
    {"April2026RightToLeft", 2026, 4, 1, true, CellsBox(1, 1, 2, true), CellsBox(6, 6, 2, true), 0,
     31, 5, 31},
    // From Monday, 1 April 2026 (a Wednesday) is in column 3: two cells before it.
    {"April2026FromMonday", 2026, 4, 2, false, CellsBox(1, 1, 2, false), CellsBox(6, 6, 2, false),
     0, 31, 5, 31},
    // From Saturday, February 2026 starts in column 2: one cell before it.
    {"February2026FromSaturday", 2026, 2, 7, false, CellsBox(1, 1, 1, false),
     CellsBox(6, 6, 2, false), 4, 31, 0, 31},
};

class MiniMonthsOnThePage : public ::testing::TestWithParam<DrawCase> {};

TEST_P(MiniMonthsOnThePage, NeighboursStandInTheirCellsUnderTheirWeekdays) {
  const DrawCase& c = GetParam();
  MonthPage page{c.year, c.month};
  page.options.firstWeekday = c.firstWeekday;
  page.options.texts = DistinctTexts(c.rightToLeft);
  page.options.miniMonths = true;
  RecordingCanvas canvas;
  DrawMonth(page, canvas);
  const std::vector<SmallMonth> months = SmallMonths(canvas);
  ASSERT_EQ(months.size(), 2u);
  EXPECT_EQ(months[0].name.text, MonthName((c.month + 10) % 12 + 1));
  EXPECT_EQ(months[1].name.text, MonthName(c.month % 12 + 1));
  ExpectInside(canvas, months[0], c.before);
  ExpectInside(canvas, months[1], c.after);
  ExpectDaysUnderTheirWeekdays(months[0], c.beforeDay1, c.beforeDays);
  ExpectDaysUnderTheirWeekdays(months[1], c.afterDay1, c.afterDays);
  // They follow the page's first weekday: its initial leads, on the left or
  // right to left on the right.
  for (const SmallMonth& month : months) {
    const Drawing& lead = month.initials.at(kInitialOf[c.firstWeekday - 1]);
    for (const auto& [text, initial] : month.initials) {
      if (text != lead.text) {
        EXPECT_EQ(lead.x1 > initial.x1, c.rightToLeft) << text;
      }
    }
  }

  // The page itself is the page without them.
  MonthPage plain = page;
  plain.options.miniMonths = false;
  RecordingCanvas without;
  DrawMonth(plain, without);
  std::vector<Drawing> pageOnly;
  for (const Drawing& d : canvas.drawings) {
    if (d.kind != Drawing::kStyledText) pageOnly.push_back(d);
  }
  EXPECT_EQ(pageOnly, without.drawings);
}

INSTANTIATE_TEST_SUITE_P(Months, MiniMonthsOnThePage, ::testing::ValuesIn(kDraws),
                         [](const auto& info) { return std::string(info.param.name); });

// The months around the 32-bit years: December before January of the lowest
// year and January after December of the highest, with their 31 days.
TEST(MiniMonthsOnThePage, MonthsPastTheThirtyTwoBitYears) {
  for (const auto& [year, month] : {std::pair(-2147483647 - 1, 1), std::pair(2147483647, 12)}) {
    MonthPage page{year, month};
    page.options.texts = DistinctTexts(false);
    page.options.miniMonths = true;
    RecordingCanvas canvas;
    DrawMonth(page, canvas);
    const std::vector<SmallMonth> months = SmallMonths(canvas);
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0].name.text, month == 1 ? "M12" : "M11");
    EXPECT_EQ(months[1].name.text, month == 1 ? "M2" : "M1");
    EXPECT_EQ(months[month == 1 ? 0 : 1].days.size(), 31u);
  }
}

}  // namespace
