// SPDX-License-Identifier: MIT
// A day's events in its cell, through the recording canvas, whose small
// text is 4 units a character and 9 a line. March 2014 begins on a
// Saturday: day 1's cell has its top-left corner at (434, 78), day 31's at
// (124, 273). In a 62 x 39 cell, lines start 1 below the top rule, two at
// x + 2 and 59 wide above the day number (which starts 20 down), then two
// beside it at x + 37 and 24 wide; four in all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "month_page.h"
#include "recording_canvas.h"

namespace {

using D = Drawing;

struct CellCase {
  const char* name;
  int day;
  DayEventLines events;
  std::vector<Drawing> expected;
};

const std::string kEllipsis = "\xE2\x80\xA6";

// clang-format off
const CellCase kCells[] = {
    {"OneLine", 1, {{"Holiday"}, 1}, {D::SmallText(436, 79, "Holiday")}},
    {"LastDayOfTheMonth", 31, {{"Payday"}, 1}, {D::SmallText(126, 274, "Payday")}},
    // 59 units hold 14 characters: 13 and the "…".
    {"CutAtTheCellsEdge", 1, {{"09:30 Dentist appointment downtown"}, 1},
     {D::SmallText(436, 79, "09:30 Dentist" + kEllipsis)}},
    // Whole characters are kept: "å" is two bytes and one character.
    {"CutBetweenCharacters", 1, {{"P\xC3\xA5skdagen firas i kyrkan"}, 1},
     {D::SmallText(436, 79, "P\xC3\xA5skdagen fir" + kEllipsis)}},
    // Four fit; those beside the number are cut at 24 units (5 characters and "…").
    {"FourFit", 1, {{"A", "B", "Cccccccc", "Dd"}, 4},
     {D::SmallText(436, 79, "A"), D::SmallText(436, 88, "B"),
      D::SmallText(471, 97, "Ccccc" + kEllipsis), D::SmallText(471, 106, "Dd")}},
    // Five do not: three, then the count of the other two.
    {"FiveLeaveTwo", 1, {{"A", "B", "C", "D", "E"}, 5},
     {D::SmallText(436, 79, "A"), D::SmallText(436, 88, "B"), D::SmallText(471, 97, "C"),
      D::SmallText(471, 106, "+2")}},
    // The count is the day's, not that of the lines the page was given.
    {"ManyMore", 1, {{"A", "B", "C", "D", "E", "F", "G", "H"}, 5000},
     {D::SmallText(436, 79, "A"), D::SmallText(436, 88, "B"), D::SmallText(471, 97, "C"),
      D::SmallText(471, 106, "+4997")}},
    // At most "+9999", which fits beside the day number in the page's own
    // font; "+86397" was cut to "+86…" there.
    {"CountUpToTheCap", 1, {{"A", "B", "C", "D", "E", "F", "G", "H"}, 10002},
     {D::SmallText(436, 79, "A"), D::SmallText(436, 88, "B"), D::SmallText(471, 97, "C"),
      D::SmallText(471, 106, "+9999")}},
    {"CountPastTheCap", 1, {{"A", "B", "C", "D", "E", "F", "G", "H"}, 100000},
     {D::SmallText(436, 79, "A"), D::SmallText(436, 88, "B"), D::SmallText(471, 97, "C"),
      D::SmallText(471, 106, "+9999")}},
    // Given fewer lines than the day counts: those lines, then the rest counted.
    {"FewerLinesThanCounted", 1, {{"A", "B"}, 3},
     {D::SmallText(436, 79, "A"), D::SmallText(436, 88, "B"), D::SmallText(471, 97, "+1")}},
};
// clang-format on

class DayCell : public testing::TestWithParam<CellCase> {};

TEST_P(DayCell, LinesAtTheirPlaces) {
  const CellCase& c = GetParam();
  std::vector<DayEventLines> days(31);
  days[static_cast<std::size_t>(c.day - 1)] = c.events;
  RecordingCanvas canvas;
  const DrawnPage drawn = DrawMonth({2014, 3, {}, days}, canvas);
  EXPECT_EQ(canvas.Only(Drawing::kSmallText), c.expected);
  EXPECT_EQ(drawn.eventCount, c.events.count);
}

INSTANTIATE_TEST_SUITE_P(CalendarPage, DayCell, testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarPage, WithoutEventsThePageIsTheSame) {
  // No events on any day of the month, and events only on days the month
  // does not have (a 31-entry list for February).
  for (const int month : {3, 2}) {
    RecordingCanvas none, empty;
    DrawMonth({2014, month}, none);
    std::vector<DayEventLines> days(31);
    if (month == 2) days[29] = days[30] = {{"Nothing"}, 1};
    DrawMonth({2014, month, {}, days}, empty);
    EXPECT_EQ(empty.drawings, none.drawings) << month;
  }
}

// Every day full: no event text reaches a rule, another cell or the day
// number (at x + 20, y + 20, two digits under 16 wide, to the cell's bottom).
TEST(CalendarPage, EventTextStaysInsideItsCellAndOffTheNumber) {
  std::vector<DayEventLines> days(31, DayEventLines{{std::string(80, 'x'), "yy", "z", "w", "v"}, 9});
  RecordingCanvas canvas;
  DrawMonth({2014, 3, {}, days}, canvas);
  const std::vector<Drawing> lines = canvas.Only(Drawing::kSmallText);
  ASSERT_EQ(lines.size(), 31u * 4);
  for (const Drawing& line : lines) {
    const int left = line.x1, top = line.y1;
    const int right = left + canvas.SmallTextWidth(line.text) - 1;
    const int bottom = top + RecordingCanvas::kSmallLineHeight - 1;
    const int cellX = left / 62 * 62, cellY = top / 39 * 39;
    EXPECT_GT(left, cellX) << line;
    EXPECT_LT(right, cellX + 62 - 1) << line;
    EXPECT_GT(top, cellY) << line;
    EXPECT_LT(bottom, cellY + 39) << line;
    const bool clearOfNumber = bottom < cellY + 20 || left >= cellX + 20 + 16;
    EXPECT_TRUE(clearOfNumber) << line;
  }
}

}  // namespace
