// SPDX-License-Identifier: MIT
// The year sheet through the recording canvas: each small month's days under
// their weekdays' initials, row by row, for first weekdays and months whose
// calendar is a known fact; the grid of months for the sheet's shape; week
// numbers; days with events marked and the all-day ones listed where there
// is room.
#include "year_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "distinct_texts.h"
#include "recording_canvas.h"

namespace {

const TextStyle kDays{8.0, false};
const TextStyle kBoldDays{8.0, true};

int Centre(const Drawing& d) {
  return d.x1 + RecordingCanvas::CodePoints(d.text) * RecordingCanvas::StyledCharWidth(d.style) / 2;
}

bool IsNumber(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What the sheet drew of one month, read back from the calls in order: the
// name (a word at the page's size), then the initials, the week numbers (in
// a smaller size) and the days; before the first month, the title.
struct SeenMonth {
  Drawing name;
  std::map<std::string, Drawing> initials;
  std::vector<Drawing> weekNumbers;
  std::vector<Drawing> days;  // "1", "2", ... as drawn
  std::vector<Drawing> listed;
};

std::vector<SeenMonth> ReadSheet(const RecordingCanvas& canvas) {
  std::vector<SeenMonth> months;
  bool title = false;
  for (const Drawing& d : canvas.drawings) {
    if (d.kind == Drawing::kStyledText && !title) {
      title = true;
      continue;
    }
    const bool word = d.kind == Drawing::kStyledText && d.style == kDays && !IsNumber(d.text);
    // A word after the days of the month before, or the first, is a name;
    // the words after it, before its days, its initials.
    if (word && (months.empty() || !months.back().days.empty())) {
      months.push_back({d, {}, {}, {}, {}});
      continue;
    }
    if (months.empty()) continue;
    SeenMonth& month = months.back();
    if (d.kind == Drawing::kSmallText) {
      month.listed.push_back(d);
    } else if (word) {
      month.initials[d.text] = d;
    } else if (d.kind == Drawing::kStyledText && d.style.points < 8) {
      month.weekNumbers.push_back(d);
    } else if (d.kind == Drawing::kStyledText) {
      month.days.push_back(d);
    }
  }
  return months;
}

// A month's calendar as known: the weekday of its day 1 (0 Sunday) and its length.
struct MonthFact {
  int month;
  int firstWeekday;
  int days;
};

const char* const kInitialOf[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// Each day under its weekday's initial, the days of a week on one line and
// the weeks one under the other: exactly `rows` lines of days.
void ExpectDaysUnderTheirWeekdays(const SeenMonth& seen, const MonthFact& fact, int firstWeekday,
                                  int rows) {
  SCOPED_TRACE("month " + std::to_string(fact.month));
  ASSERT_EQ(seen.initials.size(), 7u);
  ASSERT_EQ(seen.days.size(), static_cast<std::size_t>(fact.days));
  const int lead = (fact.firstWeekday - (firstWeekday - 1) + 7) % 7;
  std::map<int, int> lineOfRow;  // expected row -> the y its days share
  for (int d = 1; d <= fact.days; ++d) {
    const Drawing& day = seen.days[static_cast<std::size_t>(d - 1)];
    EXPECT_EQ(day.text, std::to_string(d));
    const Drawing& initial = seen.initials.at(kInitialOf[(fact.firstWeekday + d - 1) % 7]);
    EXPECT_NEAR(Centre(day), Centre(initial), 1) << "day " << d;
    EXPECT_GT(day.y1, initial.y1) << "day " << d;
    const int row = (lead + d - 1) / 7;
    const auto [at, added] = lineOfRow.emplace(row, day.y1);
    EXPECT_EQ(at->second, day.y1) << "day " << d << " off its week's line";
  }
  ASSERT_EQ(lineOfRow.size(), static_cast<std::size_t>(rows));
  for (int row = 1; row < rows; ++row) EXPECT_GT(lineOfRow[row], lineOfRow[row - 1]);
}

struct SheetCase {
  const char* name;
  int32_t year;
  int firstMonth, lastMonth;
  int firstWeekday;  // of the grid, 1 Sunday .. 7 Saturday
  bool rightToLeft;
  std::vector<MonthFact> facts;  // with their rows below
  std::vector<int> rows;
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

// 1 May 2027 is a Saturday and May has 31 days: six rows from Monday (five
// days before it), five from Saturday, six from Sunday. 1 February 2024 was
// a Thursday (a leap year's 29 days). Year 0 repeats year 400 and year -1
// year 399 (the Gregorian calendar repeats every 400 years): 1 January 400
// was a Saturday, 1 February 400 a Tuesday (a leap year), 1 January 399 a
// Friday.
const SheetCase kSheets[] = {
    {"MayNeedsSixRowsFromMonday", 2027, 1, 12, 2, false, {{5, 6, 31}}, {6}},
    {"MayFromSaturday", 2027, 1, 12, 7, false, {{5, 6, 31}}, {5}},
    {"MayFromSunday", 2027, 1, 12, 1, false, {{5, 6, 31}}, {6}},
    {"MayRightToLeft", 2027, 1, 12, 2, true, {{5, 6, 31}}, {6}},
    {"LeapFebruary", 2024, 1, 12, 1, false, {{2, 4, 29}}, {5}},
    {"YearZero", 0, 1, 12, 1, false, {{1, 6, 31}, {2, 2, 29}}, {6, 5}},
    {"YearMinusOne", -1, 1, 12, 2, false, {{1, 5, 31}}, {5}},
    {"HalfYear", 2027, 1, 6, 2, false, {{5, 6, 31}}, {6}},
};

class SheetOfYear : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetOfYear, EachDayStandsUnderItsWeekday) {
  const SheetCase& c = GetParam();
  YearSheet sheet;
  sheet.year = c.year;
  sheet.firstMonth = c.firstMonth;
  sheet.lastMonth = c.lastMonth;
  sheet.options.firstWeekday = c.firstWeekday;
  sheet.options.texts = DistinctTexts(c.rightToLeft);
  RecordingCanvas canvas(1122, 793);
  DrawYearSheet(sheet, canvas);

  const std::vector<SeenMonth> seen = ReadSheet(canvas);
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.lastMonth - c.firstMonth + 1));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].name.text, MonthName(c.firstMonth + static_cast<int>(i)));
  }
  for (std::size_t k = 0; k < c.facts.size(); ++k) {
    const MonthFact& fact = c.facts[k];
    ExpectDaysUnderTheirWeekdays(seen[static_cast<std::size_t>(fact.month - c.firstMonth)], fact,
                                 c.firstWeekday, c.rows[k]);
  }

  // The first weekday's column leads: leftmost, or rightmost right to left.
  const SeenMonth& first = seen.front();
  const Drawing& lead = first.initials.at(kInitialOf[c.firstWeekday - 1]);
  for (const auto& [text, initial] : first.initials) {
    if (text == lead.text) continue;
    if (c.rightToLeft) {
      EXPECT_GT(lead.x1, initial.x1) << text;
    } else {
      EXPECT_LT(lead.x1, initial.x1) << text;
    }
  }

  // The title is the year, above every month.
  const std::vector<Drawing> styled = canvas.Only(Drawing::kStyledText);
  ASSERT_FALSE(styled.empty());
  EXPECT_EQ(styled.front().text, std::to_string(c.year));
  for (const SeenMonth& month : seen) EXPECT_GT(month.name.y1, styled.front().y1);
}

INSTANTIATE_TEST_SUITE_P(Months, SheetOfYear, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

// The months in reading order on a grid shaped for the sheet: four across
// and three down on a landscape sheet, three and four on a portrait one,
// fewer cells for fewer months; right to left, each row from the right.
TEST(SheetOfYear, MonthsInReadingOrderOnTheSheetsGrid) {
  struct Case {
    int firstMonth, lastMonth;
    bool portrait;
    int columns, rows;
  };
  for (const Case& c : {Case{1, 12, false, 4, 3}, Case{1, 12, true, 3, 4}, Case{1, 6, false, 3, 2},
                        Case{1, 6, true, 2, 3}, Case{3, 3, false, 1, 1}, Case{7, 8, false, 2, 1}}) {
    SCOPED_TRACE(std::to_string(c.firstMonth) + "-" + std::to_string(c.lastMonth) +
                 (c.portrait ? " portrait" : " landscape"));
    const MonthGrid grid = MonthGridFor(c.lastMonth - c.firstMonth + 1, c.portrait);
    EXPECT_EQ(grid.columns, c.columns);
    EXPECT_EQ(grid.rows, c.rows);
    for (const bool rightToLeft : {false, true}) {
      YearSheet sheet;
      sheet.year = 2027;
      sheet.firstMonth = c.firstMonth;
      sheet.lastMonth = c.lastMonth;
      sheet.portrait = c.portrait;
      sheet.options.texts = DistinctTexts(rightToLeft);
      RecordingCanvas canvas(c.portrait ? 793 : 1122, c.portrait ? 1122 : 793);
      DrawYearSheet(sheet, canvas);
      const std::vector<SeenMonth> seen = ReadSheet(canvas);
      ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.lastMonth - c.firstMonth + 1));
      std::set<int> lefts, tops;
      for (std::size_t i = 0; i < seen.size(); ++i) {
        lefts.insert(seen[i].name.x1);
        tops.insert(seen[i].name.y1);
        if (i == 0) continue;
        const Drawing& before = seen[i - 1].name;
        const Drawing& name = seen[i].name;
        if (i % static_cast<std::size_t>(c.columns) == 0) {
          EXPECT_GT(name.y1, before.y1) << "month " << i + 1 << " starts a row";
        } else {
          EXPECT_EQ(name.y1, before.y1);
          if (rightToLeft) {
            EXPECT_LT(name.x1, before.x1) << "month " << i + 1;
          } else {
            EXPECT_GT(name.x1, before.x1) << "month " << i + 1;
          }
        }
      }
      EXPECT_EQ(tops.size(), static_cast<std::size_t>(c.rows));
    }
  }
}

// Everything drawn lies on the sheet: on A4 either way, and on the picture
// of its own size, with week numbers, a long month name and listed events.
TEST(SheetOfYear, EverythingStaysOnTheSheet) {
  YearSheet sheet;
  sheet.year = -2147483647 - 1;
  sheet.options.weekNumbers = WeekNumbering::kIso;
  sheet.months.resize(12, std::vector<SheetDayLines>(31));
  for (auto& month : sheet.months) {
    for (auto& day : month) {
      day.day = {{"An all-day event with a long summary that is cut at the cell's edge"}, 1};
      day.allDayLines = 1;
    }
  }
  for (const bool portrait : {false, true}) {
    sheet.portrait = portrait;
    const SheetSize picture = YearSheetPictureSize(sheet);
    for (const SheetSize size :
         {SheetSize{portrait ? 793 : 1122, portrait ? 1122 : 793}, picture}) {
      SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
      RecordingCanvas canvas(size.width, size.height);
      DrawYearSheet(sheet, canvas);
      for (const Drawing& d : canvas.drawings) {
        int right = d.x1, bottom = d.y1;
        if (d.kind == Drawing::kStyledText) {
          right += canvas.StyledTextWidth(d.text, d.style);
          bottom += canvas.StyledLineHeight(d.style);
        } else if (d.kind == Drawing::kSmallText) {
          right += canvas.SmallTextWidth(d.text);
          bottom += canvas.SmallLineHeight();
        } else if (d.kind == Drawing::kLine) {
          right = std::max(d.x1, d.x2), bottom = std::max(d.y1, d.y2);
        }
        EXPECT_GE(std::min(d.x1, d.kind == Drawing::kLine ? d.x2 : d.x1), 0) << d;
        EXPECT_GE(std::min(d.y1, d.kind == Drawing::kLine ? d.y2 : d.y1), 0) << d;
        EXPECT_LE(right, size.width) << d;
        EXPECT_LE(bottom, size.height) << d;
      }
    }
  }
}

// ISO week numbers beside January 2027's rows (Monday first): 1-3 January
// are in week 53 of 2026, 4 January starts week 1; left of the days, or
// right of them right to left.
TEST(SheetOfYear, WeekNumbersStandBesideTheirRows) {
  for (const bool rightToLeft : {false, true}) {
    YearSheet sheet;
    sheet.year = 2027;
    sheet.options.firstWeekday = 2;
    sheet.options.weekNumbers = WeekNumbering::kIso;
    sheet.options.texts = DistinctTexts(rightToLeft);
    RecordingCanvas canvas(1122, 793);
    DrawYearSheet(sheet, canvas);
    const SeenMonth january = ReadSheet(canvas).front();
    std::vector<std::string> weeks;
    for (const Drawing& week : january.weekNumbers) weeks.push_back(week.text);
    EXPECT_EQ(weeks, (std::vector<std::string>{"53", "1", "2", "3", "4"}));
    ASSERT_EQ(january.weekNumbers.size(), 5u);
    // Level with 1, 4, 11, 18 and 25 January.
    for (std::size_t r = 0; r < 5; ++r) {
      const Drawing& week = january.weekNumbers[r];
      const Drawing& day = january.days[r == 0 ? 0 : 7 * r - 4];
      EXPECT_NEAR(week.y1 + canvas.StyledLineHeight(week.style) / 2,
                  day.y1 + canvas.StyledLineHeight(day.style) / 2, 1)
          << week.text;
      for (const Drawing& d : january.days) {
        if (rightToLeft) {
          EXPECT_GT(week.x1, d.x1 + canvas.StyledTextWidth(d.text, d.style));
        } else {
          EXPECT_LT(week.x1 + canvas.StyledTextWidth(week.text, week.style), d.x1);
        }
      }
    }
  }
}

// A day with an event is marked: its number bold inside four rules around
// it. Its all-day lines are listed under the month, on a sheet with room,
// days that continue a line joined; timed lines only mark the day.
TEST(SheetOfYear, DaysWithEventsAreMarkedAndAllDayOnesListed) {
  YearSheet sheet;
  sheet.year = 2027;
  sheet.firstMonth = sheet.lastMonth = 12;
  sheet.months.assign(1, std::vector<SheetDayLines>(31));
  std::vector<SheetDayLines>& december = sheet.months[0];
  december[0] = {{{"09:30 Dentist"}, 1}, 0};
  for (int d = 24; d <= 26; ++d) december[static_cast<std::size_t>(d - 1)] = {{{"Holidays"}, 1}, 1};
  december[24] = {{{"Christmas Day", "Holidays", "18:00 Dinner"}, 3}, 2};

  RecordingCanvas canvas(1122, 793);
  DrawYearSheet(sheet, canvas);
  const SeenMonth seen = ReadSheet(canvas).front();
  ASSERT_EQ(seen.days.size(), 31u);
  const std::set<int> marked = {1, 24, 25, 26};
  for (int d = 1; d <= 31; ++d) {
    const Drawing& day = seen.days[static_cast<std::size_t>(d - 1)];
    EXPECT_EQ(day.style, marked.count(d) ? kBoldDays : kDays) << "day " << d;
    // The box: a rule just above the number and one just below it, across
    // its centre.
    const int bottom = day.y1 + canvas.StyledLineHeight(day.style);
    int above = 0, below = 0;
    for (const Drawing& line : canvas.Only(Drawing::kLine)) {
      if (line.y1 != line.y2 || std::min(line.x1, line.x2) > Centre(day) ||
          std::max(line.x1, line.x2) < Centre(day)) {
        continue;
      }
      above += line.y1 <= day.y1 && line.y1 >= day.y1 - 2;
      below += line.y1 >= bottom - 1 && line.y1 <= bottom + 1;
    }
    EXPECT_EQ(above, marked.count(d) ? 1 : 0) << "day " << d;
    EXPECT_EQ(below, marked.count(d) ? 1 : 0) << "day " << d;
  }

  // Date and text by line, in the order of the days.
  std::vector<std::string> listed;
  for (const Drawing& d : seen.listed) listed.push_back(d.text);
  EXPECT_EQ(listed, (std::vector<std::string>{"24\xE2\x80\x93"
                                              "26",
                                              "Holidays", "25", "Christmas Day"}));
  // Below the week rows, the dates in a column ending where the texts begin.
  for (const Drawing& d : seen.listed) EXPECT_GT(d.y1, seen.days.back().y1);
  EXPECT_EQ(seen.listed[0].x1 + canvas.SmallTextWidth(seen.listed[0].text),
            seen.listed[2].x1 + canvas.SmallTextWidth(seen.listed[2].text));
  EXPECT_EQ(seen.listed[1].x1, seen.listed[3].x1);

  // A picture of its own size has no room for lists: the days are marked all the same.
  const SheetSize size = YearSheetPictureSize(sheet);
  RecordingCanvas picture(size.width, size.height);
  DrawYearSheet(sheet, picture);
  EXPECT_TRUE(picture.Only(Drawing::kSmallText).empty());
  EXPECT_EQ(ReadSheet(picture).front().days[24].style, kBoldDays);
}

// More all-day lines than the cell has room for: as many as fit but one,
// then "+N" for the rest, each line cut with "…" at the cell's edge.
TEST(SheetOfYear, ListThatDoesNotFitEndsWithTheCountOfTheRest) {
  YearSheet sheet;
  sheet.year = 2027;
  sheet.firstMonth = 1;
  sheet.lastMonth = 12;
  sheet.months.assign(12, std::vector<SheetDayLines>(31));
  for (int d = 1; d <= 31; ++d) {
    const std::string number = std::to_string(d);
    sheet.months[2][static_cast<std::size_t>(d - 1)] = {
        {{std::string("Fair ") + number, std::string(200, 'x') + number}, 2}, 2};
  }
  RecordingCanvas canvas(1122, 793);
  DrawYearSheet(sheet, canvas);
  const SeenMonth march = ReadSheet(canvas)[2];
  ASSERT_GE(march.listed.size(), 2u * 3);
  const Drawing& more = march.listed.back();
  ASSERT_EQ(more.text[0], '+');
  // Each shown entry is a date and a text: the count covers the other 62 of 31 x 2.
  const int shown = static_cast<int>(march.listed.size() - 1) / 2;
  EXPECT_EQ(more.text.substr(1), std::to_string(62 - shown));
  const int cellRight = ReadSheet(canvas)[3].name.x1;
  for (const Drawing& d : march.listed) {
    EXPECT_LT(d.x1 + canvas.SmallTextWidth(d.text), cellRight) << d;
    if (d.text.size() > 100) ADD_FAILURE() << "not cut: " << d;
  }
  EXPECT_NE(march.listed[3].text.find("\xE2\x80\xA6"), std::string::npos) << march.listed[3];
}

}  // namespace
