// SPDX-License-Identifier: MIT
// The calendar page: title, weekday header, ruled grid and day numbers of the
// month the engine has worked out, drawn on any Canvas. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar_engine.h"
#include "canvas.h"
#include "page_options.h"

// The page's picture: 561 x 353 pixels of a 96-dpi screen.
inline constexpr int kPageWidth = 561;
inline constexpr int kPageHeight = 353;

// One day's events as its cell lists them: the first few lines in order
// ("09:30 Dentist"), and how many events the day has in all. A line that
// begins with a time of day, two digits, ":" and two digits followed by a
// blank or nothing, is a timed event's: its cell shows that time whole or
// not the line at all. A day's public holidays come first among its lines,
// and count among its events: the page draws them as it draws events, and
// writes the number of a public holiday in bold.
struct DayEventLines {
  std::vector<std::string> lines;
  int64_t count = 0;
  int holidays = 0;            // lines[0 .. holidays) are holidays
  bool publicHoliday = false;  // one of them is a public holiday (not a partial one)
};

// Reads TargetYear, TargetMonth, MonthNames, MonthDays and Weekday from the
// engine, after FindFirstWeekday(). All positions follow from the canvas size;
// for 561 x 353 the grid has 62-pixel columns and 39-pixel rows.
//
// With options (SetOptions) the columns start on another weekday, week
// numbers stand in the margin beside the rows, and the names and digits are
// those of a language; one written right to left mirrors the grid's
// contents: the first weekday in the rightmost column, the week numbers on
// the right, every text aligned to the right of its place.
class CalendarPage {
 public:
  CalendarPage(const CalendarEngine& calendar, Canvas& canvas);

  // The month's events, index 0 for day 1; each day's lines are drawn in
  // its cell. Without them (the default) the page has no event text at all.
  // The days are read, not copied: they must outlive the drawing.
  void SetEvents(std::span<const DayEventLines> days);
  // How the page looks; without them (the default) as it always has. Read,
  // not copied: the options must outlive the drawing.
  void SetOptions(const PageOptions& options);
  // How many events the month's days hold in all (an event over several
  // days counts on each).
  int64_t EventCount() const;
  // How many holidays the month's days hold in all (counted apart from the
  // events above).
  int64_t HolidayCount() const;

  // The page's title: the month's name and the year, "FEBRUARY 2008", or
  // in the options' language and its order ("2008. FEBRUÁR").
  std::string Title() const;

  // Draws the whole page on a new white surface. Throws std::out_of_range if
  // TargetMonth is not 1..12 (the caller checks it first).
  void DrawPage();

  // The seven texts "  SUN" .. "  SAT", the first at (x, y), each dx further
  // right; from the first weekday of the options on, in their language,
  // right to left when it is written so.
  void DrawWeekdayHeader(int x, int dx, int y);

  // Day 1 in column Weekday of the first week row (counted from the first
  // weekday of the options), then on row by row.
  void DrawDayNumbers(int ColumnWidth, int RowHeight);

  // Day n's number, DayText, with its top-left corner at (x, y): in bold on a
  // public holiday. Its width.
  void DrawDayNumber(int n, int x, int y);
  int DayNumberWidth(int n) const;

  // DayText = "1" .. "31" for n in 1..31, in the options' digits; any other
  // n leaves DayText alone.
  void DayNumberText(int n);

  // The text of the day number being placed.
  std::string DayText;

 private:
  // The days given that the month has: any past its last are not on the page.
  std::span<const DayEventLines> MonthEvents() const;

  // "SUN", "MON", "TUE", "WED", "THUR", "FRI", "SAT" for 1..7; "" otherwise.
  static std::string WeekdayAbbreviation(int i);

  // Whether day n is a public holiday (its number in bold).
  bool PublicHoliday(int n) const;

  // The column (1..7, counted from the first weekday) of day 1.
  int FirstColumn() const;
  // The left edge of column c's cells: mirrored right to left.
  int CellLeft(int c, int ColumnWidth) const;
  // Where a text of the given width starts that keeps `inset` from the
  // leading edge of the place [left, left + width of the place): its left
  // edge, or its right one right to left.
  int Lead(int left, int room, int inset, int width) const;

  // The week number of each row that holds days, in the small size, in the
  // margin beside the row, level with its day numbers.
  void DrawWeekNumbers(int ColumnWidth, int RowHeight);

  // Day n's events in its cell, whose top-left corner is (x, y), its number
  // DayText: lines across the cell above the day number and beside it
  // level with it, each cut with "…" at its place's end; when not all fit,
  // the last line "+N" for the N left out. A line is drawn only if it shows
  // its time whole and the first six characters of its summary (all of a
  // shorter one); from the first that cannot, the rest are counted. All in
  // the larger size of event text, or in the smaller if that shows more
  // events, or as many, all whole, where the larger cuts one.
  void DrawDayEvents(int n, int x, int y, int ColumnWidth, int RowHeight);

  // How a line stands in its place at one size: whole, or to be cut by
  // CutToWidth keeping at least `least` characters; its full width.
  struct LineFit {
    bool cut = false;
    int whole = 0;
    std::size_t least = 0;
  };
  // A day's lines in its places at one size: the first `shown` lines, then
  // "+N" in the place after them, or nothing when all are shown.
  struct DayLayout {
    EventSize size = EventSize::kLarge;
    std::size_t shown = 0;
    bool cut = false;  // whether a line shown is cut
    std::vector<LineFit> lines;
    std::string more;
  };
  // wholeOnly: lines that do not fit whole are not shown.
  DayLayout LayOutDay(const DayEventLines& day, std::span<const LinePlace> places, EventSize size,
                      bool wholeOnly = false) const;

  // How text stands in a place width wide at the size: whole, or cut if
  // that keeps what the line must show (and not wholeOnly); nothing if
  // neither.
  std::optional<LineFit> FitLine(const std::string& text, int width, EventSize size,
                                 bool wholeOnly) const;

  // The longest start of text, whole characters (a letter with its marks)
  // and at least `least` of them, that with "…" after it is at most width
  // wide at the size, blanks before the "…" left out. The caller has found
  // that `least` characters fit and that all of them, `whole` wide, do not.
  std::string CutToWidth(const std::string& text, int whole, int width, EventSize size,
                         std::size_t least) const;

  std::span<const DayEventLines> events_;
  const PageOptions* options_;
  bool rightToLeft_ = false;
  const CalendarEngine& calendar_;
  Canvas& canvas_;
};
