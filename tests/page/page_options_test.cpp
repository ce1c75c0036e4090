// SPDX-License-Identifier: MIT
// The page's options through the recording canvas: columns from another first
// weekday (months of four, five and six rows), week numbers in the margin,
// names and digits of a language, the mirrored grid of one written right to
// left, and the header's names fitted to their columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "month_page.h"
#include "recording_canvas.h"

namespace {

using D = Drawing;
enum Weekdays { kSun = 1, kMon, kTue, kWed, kThu, kFri, kSat };

// Where a page of the 561 x 353 layout puts things: 62-pixel columns and
// 39-pixel rows; the grid's columns start at x = 62, its week rows at y = 78.
constexpr int kColumn = 62;
constexpr int kRow = 39;
int RowTop(int row) { return kRow * (row + 1); }

std::vector<Drawing> Texts(const RecordingCanvas& canvas) { return canvas.Only(Drawing::kText); }

// The text drawn as `text`, or a Clear if there is none.
Drawing Find(const std::vector<Drawing>& drawings, const std::string& text) {
  const auto found = std::find_if(drawings.begin(), drawings.end(),
                                  [&](const Drawing& d) { return d.text == text; });
  return found == drawings.end() ? Drawing::Clear() : *found;
}

struct RowsCase {
  const char* name;
  int32_t year;
  int month;
  int firstWeekday;
  int firstColumn;  // of day 1, counted from the first weekday
  int rows;         // week rows the month fills
  const char* header;
};

// 1 February 2026 and 1 March 2026 are Sundays (1 January 2026 was a
// Thursday); 1 February 2021 was a Monday.
const RowsCase kRowsCases[] = {
    {"February2026FromSundayFillsFourRows", 2026, 2, kSun, 1, 4, "  SUN"},
    {"February2026FromMondayNeedsFive", 2026, 2, kMon, 7, 5, "  MON"},
    {"February2026FromSaturdayNeedsFive", 2026, 2, kSat, 2, 5, "  SAT"},
    {"March2026FromSundayNeedsFive", 2026, 3, kSun, 1, 5, "  SUN"},
    {"March2026FromMondayNeedsSix", 2026, 3, kMon, 7, 6, "  MON"},
    {"February2021FromMondayFillsFour", 2021, 2, kMon, 1, 4, "  MON"},
    {"February2021FromSundayNeedsFive", 2021, 2, kSun, 2, 5, "  SUN"},
    {"February2021FromThursdayNeedsFive", 2021, 2, kThu, 5, 5, "  THUR"},
};

void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.name; }

class FirstWeekday : public ::testing::TestWithParam<RowsCase> {};

TEST_P(FirstWeekday, RotatesTheHeaderAndTheDaysAndKeepsTheRules) {
  const RowsCase& c = GetParam();
  MonthPage page{c.year, c.month};
  page.options.firstWeekday = c.firstWeekday;
  RecordingCanvas canvas;
  DrawMonth(page, canvas);

  RecordingCanvas plain;
  DrawMonth({2008, 2}, plain);
  EXPECT_EQ(canvas.Only(Drawing::kLine), plain.Only(Drawing::kLine));

  const std::vector<Drawing> texts = Texts(canvas);
  EXPECT_EQ(texts.front(), D::Text(kColumn, kRow + 10, c.header));
  const int days = c.month == 2 ? 28 : 31;
  int lastRow = 0;
  for (int day = 1; day <= days; ++day) {
    const int cell = c.firstColumn - 1 + day - 1;
    const int row = cell / 7 + 1;
    lastRow = std::max(lastRow, row);
    EXPECT_EQ(Find(texts, std::to_string(day)),
              D::Text(kColumn * (cell % 7 + 1) + 20, RowTop(row) + 20, std::to_string(day)));
  }
  EXPECT_EQ(lastRow, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Months, FirstWeekday, ::testing::ValuesIn(kRowsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstWeekday, HeaderRunsOnThroughTheWeek) {
  MonthPage page{2008, 2};
  page.options.firstWeekday = kWed;
  RecordingCanvas canvas;
  DrawMonth(page, canvas);
  const std::vector<Drawing> texts = Texts(canvas);
  const char* const expected[] = {"  WED", "  THUR", "  FRI", "  SAT", "  SUN", "  MON", "  TUE"};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(texts[c], D::Text(kColumn * (c + 1), kRow + 10, expected[c]));
  }
}

struct WeekNumbersCase {
  const char* name;
  int32_t year;
  int month;
  int firstWeekday;
  WeekNumbering numbering;
  std::vector<std::string> weeks;  // row by row, worked out by hand
};

void PrintTo(const WeekNumbersCase& c, std::ostream* out) { *out << c.name; }

// 1 January 2026 was a Thursday: ISO week 1 runs from Monday 29 December
// 2025, and the US week 1 from Sunday 28 December 2025. Year 2147483647 has
// the weekdays of 2047 (400-year cycle): 1 January a Tuesday, 1 December a
// Sunday, and 1 January of the year after it a Wednesday.
// clang-format off
const WeekNumbersCase kWeekNumbersCases[] = {
    {"Iso2026MondayRows", 2026, 2, kMon, WeekNumbering::kIso, {"5", "6", "7", "8", "9"}},
    {"IsoTakesTheMondayOfSundayRows", 2026, 2, kSun, WeekNumbering::kIso, {"6", "7", "8", "9"}},
    {"Us2026SundayRows", 2026, 2, kSun, WeekNumbering::kUs, {"6", "7", "8", "9"}},
    {"IsoLastRowOfTheLastYearIsWeekOne", INT32_MAX, 12, kSun, WeekNumbering::kIso,
     {"49", "50", "51", "52", "1"}},
    {"UsLastRowOfTheLastYearIsWeekOne", INT32_MAX, 12, kSun, WeekNumbering::kUs,
     {"49", "50", "51", "52", "1"}},
};
// clang-format on

class WeekNumbers : public ::testing::TestWithParam<WeekNumbersCase> {};

TEST_P(WeekNumbers, StandInTheLeftMarginLevelWithEachRowsDays) {
  const WeekNumbersCase& c = GetParam();
  MonthPage page{c.year, c.month};
  page.options.firstWeekday = c.firstWeekday;
  page.options.weekNumbers = c.numbering;
  RecordingCanvas canvas;
  DrawMonth(page, canvas);

  // Right-aligned 4 pixels short of the grid's first rule, 3 pixels below
  // the day numbers' top so that they share a baseline.
  std::vector<Drawing> expected;
  for (std::size_t r = 0; r < c.weeks.size(); ++r) {
    const int width = RecordingCanvas::CodePoints(c.weeks[r]) * RecordingCanvas::kSmallCharWidth;
    expected.push_back(
        D::SmallText(kColumn - 4 - width, RowTop(static_cast<int>(r) + 1) + 23, c.weeks[r]));
  }
  EXPECT_EQ(canvas.Only(Drawing::kSmallText), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, WeekNumbers, ::testing::ValuesIn(kWeekNumbersCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeekNumbers, NeverMoveTheGridOrTheDays) {
  MonthPage page{2026, 3};
  RecordingCanvas plain;
  DrawMonth(page, plain);
  page.options.weekNumbers = WeekNumbering::kIso;
  RecordingCanvas numbered;
  DrawMonth(page, numbered);
  EXPECT_EQ(numbered.Only(Drawing::kLine), plain.Only(Drawing::kLine));
  EXPECT_EQ(Texts(numbered), Texts(plain));
}

// A language of short made-up words, so that every width is known.
std::shared_ptr<PageTexts> MadeUpTexts() {
  auto texts = std::make_shared<PageTexts>();
  const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  std::copy(std::begin(months), std::end(months), texts->monthNames.begin());
  texts->weekdayNames = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
  texts->weekdayInitials = {"S", "M", "T", "W", "T", "F", "S"};
  return texts;
}

TEST(PageTexts, NamesAndDigitsOfTheLanguage) {
  auto texts = MadeUpTexts();
  texts->digits = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
  texts->titlePattern = "%Y. %B";
  MonthPage page{2008, 2};
  page.options.texts = texts;
  page.options.weekNumbers = WeekNumbering::kIso;
  RecordingCanvas canvas;
  const DrawnPage drawn = DrawMonth(page, canvas);

  EXPECT_EQ(drawn.title, "٢٠٠٨. FEB");
  const std::vector<Drawing> shown = Texts(canvas);
  EXPECT_EQ(shown.front(), D::Text(kColumn, kRow + 10, "  SU"));
  EXPECT_EQ(Find(shown, "٢٠٠٨. FEB"), D::Text(kColumn + 150, kRow - 20, "٢٠٠٨. FEB"));
  // 1 February 2008 was a Friday, in column 6; 29 February too.
  EXPECT_EQ(Find(shown, "١"), D::Text(kColumn * 6 + 20, RowTop(1) + 20, "١"));
  EXPECT_EQ(Find(shown, "٢٩"), D::Text(kColumn * 6 + 20, RowTop(5) + 20, "٢٩"));
  // The row of 1 February holds Monday 28 January 2008: ISO week 5.
  EXPECT_EQ(canvas.Only(Drawing::kSmallText).front(), D::SmallText(54, RowTop(1) + 23, "٥"));
}

TEST(PageTexts, RightToLeftMirrorsEveryPlaceInTheGrid) {
  auto texts = MadeUpTexts();
  texts->rightToLeft = true;
  MonthPage page{2008, 2};
  page.options.texts = texts;
  page.options.weekNumbers = WeekNumbering::kUs;
  page.days.resize(29);
  page.days[0] = {{"A"}, 1};
  RecordingCanvas canvas;
  DrawMonth(page, canvas);

  RecordingCanvas plain;
  DrawMonth({2008, 2}, plain);
  EXPECT_EQ(canvas.Only(Drawing::kLine), plain.Only(Drawing::kLine));

  // Mirrored about the grid's middle, x = 279: column c's cell spans
  // 62 * (8 - c) .. 62 * (9 - c), and a text ends where its left-to-right
  // counterpart starts, mirrored. The header's names keep the width of two
  // blanks (12 here) from the cell's right rule, day numbers 20 pixels.
  const std::vector<Drawing> shown = Texts(canvas);
  EXPECT_EQ(shown[0], D::Text(434 + 62 - 12 - 12, kRow + 10, "SU"));
  EXPECT_EQ(shown[6], D::Text(62 + 62 - 12 - 12, kRow + 10, "SA"));
  EXPECT_EQ(Find(shown, "FEB 2008"), D::Text(558 - 212 - 48, kRow - 20, "FEB 2008"));
  // Friday 1 February in the second column from the left, Saturday 2 in the
  // first, Sunday 3 in the rightmost; 29 under 1.
  EXPECT_EQ(Find(shown, "1"), D::Text(124 + 42 - 6, RowTop(1) + 20, "1"));
  EXPECT_EQ(Find(shown, "2"), D::Text(62 + 42 - 6, RowTop(1) + 20, "2"));
  EXPECT_EQ(Find(shown, "3"), D::Text(434 + 42 - 6, RowTop(2) + 20, "3"));
  EXPECT_EQ(Find(shown, "29"), D::Text(124 + 42 - 12, RowTop(5) + 20, "29"));

  // The event line of 1 February ends one blank pixel short of its cell's
  // right rule; the week numbers stand right of the grid, 4 pixels past its
  // last rule. The row of 1 February begins on Sunday 27 January, four rows
  // after the one of 1 January 2008 (a Tuesday): US week 5.
  EXPECT_EQ(canvas.Only(Drawing::kEventText),
            std::vector{D::EventText(124 + 62 - 1 - 5, RowTop(1) + 2, "A")});
  EXPECT_EQ(Find(canvas.Only(Drawing::kSmallText), "5"),
            D::SmallText(496 + 4, RowTop(1) + 23, "5"));
}

struct HeaderFitCase {
  const char* name;
  std::string wednesday;  // the one long name among two-letter ones
  bool rightToLeft;
  Drawing firstColumn;  // Sunday's name, as drawn
  Drawing wednesdayColumn;
};

void PrintTo(const HeaderFitCase& c, std::ostream* out) { *out << c.name; }

// Recording widths: 6 pixels a character, 4 in the small size; a column has
// 62 - 1 - 12 (two blanks) = 49 pixels of room: 8 characters, 12 small.
const HeaderFitCase kHeaderFitCases[] = {
    {"EightCharactersFitThePageSize", "WEDNESDA", false, D::Text(62, 49, "  SU"),
     D::Text(248, 49, "  WEDNESDA")},
    {"NineGoSmallForTheWholeRow", "WEDNESDAY", false, D::SmallText(62 + 12, 52, "SU"),
     D::SmallText(248 + 12, 52, "WEDNESDAY")},
    {"ThirteenTakeTheInitials", "WEDNESDAYLONG", false, D::Text(62, 49, "  S"),
     D::Text(248, 49, "  W")},
    {"SmallRightToLeftEndsShortOfTheRightRule", "WEDNESDAY", true,
     D::SmallText(434 + 62 - 12 - 8, 52, "SU"), D::SmallText(248 + 62 - 12 - 36, 52, "WEDNESDAY")},
};

class HeaderFit : public ::testing::TestWithParam<HeaderFitCase> {};

TEST_P(HeaderFit, OneFormAndOneSizeThatFitEveryColumn) {
  const HeaderFitCase& c = GetParam();
  auto texts = MadeUpTexts();
  texts->weekdayNames[3] = c.wednesday;
  texts->rightToLeft = c.rightToLeft;
  MonthPage page{2008, 2};
  page.options.texts = texts;
  RecordingCanvas canvas;
  DrawMonth(page, canvas);
  // The header comes first, right after the new surface.
  EXPECT_EQ(canvas.drawings[1], c.firstColumn);
  EXPECT_EQ(canvas.drawings[4], c.wednesdayColumn);
}

INSTANTIATE_TEST_SUITE_P(Names, HeaderFit, ::testing::ValuesIn(kHeaderFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageTexts, NumbersAndTitlesFollowThePattern) {
  PageTexts texts;
  texts.monthNames[1] = "FEBRUARY";
  texts.minus = "\u2212";
  struct Case {
    const char* pattern;
    int32_t year;
    std::string title;
  };
  const Case cases[] = {
      {"%B %Y", 2008, "FEBRUARY 2008"},
      {"%Y年%m月", 2008, "2008年2月"},
      {"%Y-%M", 2008, "2008-02"},
      {"%Y %B", -44, "\u221244 FEBRUARY"},
      {"%Y", INT32_MIN, "\u22122147483648"},
      {"100%% %B %", 0, "100% FEBRUARY %"},
  };
  for (const Case& c : cases) {
    texts.titlePattern = c.pattern;
    EXPECT_EQ(TitleText(texts, c.year, 2), c.title) << c.pattern;
  }
  texts.digits = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
  EXPECT_EQ(NumberText(1404, texts), "۱۴۰۴");
  EXPECT_EQ(NumberText(0, texts), "۰");
}

}  // namespace
