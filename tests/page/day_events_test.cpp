// SPDX-License-Identifier: MIT
// A day's events in its cell, through the recording canvas, whose event
// text is 5 units a character in the larger size, 4 in the smaller, and 9 a
// line. March 2014 begins on a Saturday: day 1's cell has its top-left
// corner at (434, 78), day 31's at (124, 273). Lines keep one blank unit
// from every rule: in a 62 x 39 cell they start 2 below the top rule, two
// across the cell above the day number (which starts 20 down), from x + 2
// to x + 61, 59 wide; then two beside the number, from 3 past its end (its
// digits are 6 wide) to x + 61: 32 wide beside "1", 26 beside "31".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "month_page.h"
#include "recording_canvas.h"

namespace {

using D = Drawing;
Drawing E(int x, int y, const std::string& text) { return D::EventText(x, y, text); }

struct CellCase {
  const char* name;
  int day;
  DayEventLines events;
  std::vector<Drawing> expected;
};

void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const CellCase kCells[] = {
    {"OneLine", 1, {{"Holiday"}, 1}, {E(436, 80, "Holiday")}},
    {"LastDayOfTheMonth", 31, {{"Payday"}, 1}, {E(126, 275, "Payday")}},
    // 59 units hold 11 characters: 10 and the "…".
    {"LongSummaryCutAtTheCellsEdge", 1, {{"1782 Joseph Haydn born in Rohrau"}, 1},
     {E(436, 80, "1782 Josep…")}},
    // "09:30 Dentis…" is 65 wide in the larger size: the line takes the
    // smaller, whose 59 units hold 14 characters.
    {"TimedLineKeepsItsTimeInTheSmallerSize", 1, {{"09:30 Dentist appointment downtown"}, 1},
     {E(436, 80, "09:30 Dentist…").Small()}},
    // Whole characters are kept: "å" is two bytes and one character; a blank
    // before the "…" is left out.
    {"CutBetweenCharacters", 1, {{"P\xC3\xA5skdagen firas i kyrkan"}, 1},
     {E(436, 80, "P\xC3\xA5skdagen…")}},
    // An accent written as a mark of its own stays with its letter: ten code
    // points would end in the "e" of "René" without its accent.
    {"AccentKeptWithItsLetter", 1, {{"Cafe\xCC\x81 Rene\xCC\x81 Magritte"}, 1},
     {E(436, 80, "Cafe\xCC\x81 Ren…")}},
    // The third line's place, beside the number, is 32 wide: "15:30 Team m…"
    // is 65 (52 in the smaller size) and was drawn as "15:3…". It is counted.
    {"CutInsideTheTimeIsCountedInstead", 1, {{"Easter", "Flowers", "15:30 Team meeting"}, 3},
     {E(436, 80, "Easter"), E(436, 89, "Flowers"), E(463, 98, "+1")}},
    // The first six characters of "Lunch with Anna" end in a blank, which
    // is not drawn before the "…": "Lunch…" is 30 wide, not 35.
    {"BlankBeforeTheCutTakesNoRoom", 1, {{"A", "B", "Lunch with Anna"}, 3},
     {E(436, 80, "A"), E(436, 89, "B"), E(463, 98, "Lunch…")}},
    {"ShortLinesBesideTheNumber", 1, {{"A", "B", "09:00", "Gym"}, 4},
     {E(436, 80, "A"), E(436, 89, "B"), E(463, 98, "09:00"), E(463, 107, "Gym")}},
    // In the larger size "Cccccccc" (40) and even "Cccccc…" (35) are too wide
    // for 32: two lines and "+2". The smaller shows all four.
    {"SmallerSizeWhenItShowsMore", 1, {{"A", "B", "Cccccccc", "Dd"}, 4},
     {E(436, 80, "A").Small(), E(436, 89, "B").Small(), E(463, 98, "Cccccccc").Small(),
      E(463, 107, "Dd").Small()}},
    // "Christmas Eve" is 65 wide in the larger size, 52 in the smaller: whole
    // rather than cut. Cut in both sizes, a line keeps the larger, as above.
    {"WholeInTheSmallerSizeRatherThanCut", 1, {{"Christmas Eve"}, 1},
     {E(436, 80, "Christmas Eve").Small()}},
    // Five do not fit four places: three, then the count of the other two.
    {"FiveLeaveTwo", 1, {{"A", "B", "C", "D", "E"}, 5},
     {E(436, 80, "A"), E(436, 89, "B"), E(463, 98, "C"), E(463, 107, "+2")}},
    // The count is the day's, not that of the lines the page was given.
    {"ManyMore", 1, {{"A", "B", "C", "D", "E", "F", "G", "H"}, 5000},
     {E(436, 80, "A"), E(436, 89, "B"), E(463, 98, "C"), E(463, 107, "+4997")}},
    // At most "+9999", which fits beside the day number.
    {"CountUpToTheCap", 1, {{"A", "B", "C", "D", "E", "F", "G", "H"}, 10002},
     {E(436, 80, "A"), E(436, 89, "B"), E(463, 98, "C"), E(463, 107, "+9999")}},
    {"CountPastTheCap", 1, {{"A", "B", "C", "D", "E", "F", "G", "H"}, 100000},
     {E(436, 80, "A"), E(436, 89, "B"), E(463, 98, "C"), E(463, 107, "+9999")}},
    // Given fewer lines than the day counts: those lines, then the rest counted.
    {"FewerLinesThanCounted", 1, {{"A", "B"}, 3},
     {E(436, 80, "A"), E(436, 89, "B"), E(463, 98, "+1")}},
};

// Right to left, March 2014's day 1 stands in the second column from the
// left, (62, 78), its number "1" at x = 98: lines across from 64 to 123,
// beside the number from 64 to 95. Day 2 is at (434, 117), its number at
// 470; day 3 at (372, 117), its number at 408. Lines end at their place's
// right edge.
const CellCase kRightToLeftCells[] = {
    // "ראש השנה ל…", 11 characters, 55 wide: from 123 - 55.
    {"HebrewCutAtItsEnd", 1, {{"ראש השנה לאילנות"}, 1}, {E(68, 80, "ראש השנה ל…")}},
    // The time and six letters need the smaller size: 14 characters, 56 wide.
    {"ArabicWithItsTime", 2, {{"18:00 عيد الفطر المبارك"}, 1},
     {E(495 - 56, 119, "18:00 عيد الف…").Small()}},
    {"CountBesideTheNumberOnItsLeft", 3, {{"A", "B", "C", "D", "E"}, 5},
     {E(433 - 5, 119, "A"), E(433 - 5, 128, "B"), E(405 - 5, 137, "C"), E(405 - 10, 146, "+2")}},
};
// clang-format on

std::vector<Drawing> DrawnLines(const CellCase& c, bool rightToLeft) {
  std::vector<DayEventLines> days(31);
  days[static_cast<std::size_t>(c.day - 1)] = c.events;
  MonthPage page{2014, 3, {}, days};
  if (rightToLeft) {
    auto texts = std::make_shared<PageTexts>();
    texts->rightToLeft = true;
    page.options.texts = texts;
  }
  RecordingCanvas canvas;
  const DrawnPage drawn = DrawMonth(page, canvas);
  EXPECT_EQ(drawn.eventCount, c.events.count);
  return canvas.Only(Drawing::kEventText);
}

class DayCell : public testing::TestWithParam<CellCase> {};
class RightToLeftDayCell : public testing::TestWithParam<CellCase> {};

TEST_P(DayCell, LinesAtTheirPlaces) {
  EXPECT_EQ(DrawnLines(GetParam(), false), GetParam().expected);
}

TEST_P(RightToLeftDayCell, LinesAtTheirPlaces) {
  EXPECT_EQ(DrawnLines(GetParam(), true), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CalendarPage, DayCell, testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(CalendarPage, RightToLeftDayCell, testing::ValuesIn(kRightToLeftCells),
                         [](const auto& info) { return std::string(info.param.name); });

// A public holiday's number in bold, where the plain number would stand
// (its digits 7 wide in bold, so the lines beside it start a unit later); a
// partial holiday's, and an event day's, as always. Holidays are counted
// apart from the events.
TEST(CalendarPage, PublicHolidaysNumberIsBold) {
  std::vector<DayEventLines> days(31);
  days[0] = {{"Holiday", "Fair", "Dance"}, 3, 1, true};
  days[14] = {{"Partly a holiday"}, 1, 1, false};
  days[30] = {{"Payday"}, 1};
  RecordingCanvas canvas;
  const DrawnPage drawn = DrawMonth({2014, 3, {}, days}, canvas);
  EXPECT_EQ(drawn.holidayCount, 2);
  EXPECT_EQ(drawn.eventCount, 3);

  const std::vector<Drawing> bold = canvas.Only(Drawing::kStyledText);
  EXPECT_EQ(bold, (std::vector<Drawing>{D::StyledText(454, 98, "1", TextStyle{8.0, true})}));
  const std::vector<Drawing> numbers = canvas.Only(Drawing::kText);
  for (const Drawing& plain : {D::Text(144, 293, "31"), D::Text(454, 176, "15")}) {
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), plain), numbers.end()) << plain;
  }
  EXPECT_EQ(std::find(numbers.begin(), numbers.end(), D::Text(454, 98, "1")), numbers.end());
  // Beside the bold "1": from 434 + 20 + 7 + 3.
  std::vector<Drawing> lines = canvas.Only(Drawing::kEventText);
  lines.resize(3);
  EXPECT_EQ(lines, (std::vector<Drawing>{E(436, 80, "Holiday"), E(436, 89, "Fair"),
                                         E(464, 98, "Dance")}));
}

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

// Every day full, both ways round: each line's place keeps a blank unit
// from every rule of its cell and stays off the day number (the number's
// advance, from 20 below the cell's top to its bottom), and each text lies
// inside its place.
TEST(CalendarPage, EventTextKeepsOffTheRulesAndTheNumber) {
  for (const bool rightToLeft : {false, true}) {
    std::vector<DayEventLines> days(31,
                                    DayEventLines{{std::string(80, 'x'), "yy", "z", "w", "v"}, 9});
    MonthPage page{2014, 3, {}, days};
    if (rightToLeft) {
      auto texts = std::make_shared<PageTexts>();
      texts->rightToLeft = true;
      page.options.texts = texts;
    }
    RecordingCanvas canvas;
    DrawMonth(page, canvas);
    int numberLeft = 0, numberRight = 0;
    std::size_t lines = 0;
    for (const Drawing& d : canvas.drawings) {
      if (d.kind == Drawing::kText) {
        numberLeft = d.x1;
        numberRight = d.x1 + canvas.TextWidth(d.text);
      }
      if (d.kind != Drawing::kEventText) continue;
      const LinePlace& place = canvas.places[lines++];
      const int cellX = place.left / 62 * 62, cellY = place.top / 39 * 39;
      const int bottom = place.top + RecordingCanvas::kSmallLineHeight;
      EXPECT_GE(place.left, cellX + 2) << d;
      EXPECT_LE(place.right, cellX + 61) << d;
      EXPECT_GE(place.top, cellY + 2) << d;
      EXPECT_LE(bottom, cellY + 38) << d;
      EXPECT_TRUE(bottom <= cellY + 20 || place.right <= numberLeft || place.left >= numberRight)
          << d;
      EXPECT_GE(d.x1, place.left) << d;
      EXPECT_LE(d.x1 + canvas.EventTextWidth(d.size, d.text), place.right) << d;
    }
    EXPECT_EQ(lines, 31u * 4) << rightToLeft;
  }
}

}  // namespace
