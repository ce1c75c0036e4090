// SPDX-License-Identifier: MIT
// A year on one sheet: its months small, in reading order, in a grid shaped
// for the sheet, the year as the title; days with events marked and, where
// the sheet has room, the all-day events listed under each month. No Qt
// here.
#pragma once

#include <cstdint>
#include <vector>

#include "calendar_page.h"
#include "canvas.h"
#include "page_options.h"

// One day's events as a year sheet takes them: the lines its cell on a
// month's page would list, the all-day ones first, and how many of those
// there are. A day with any event (count > 0) is marked; its all-day lines
// are listed under its month. Any source of all-day lines (calendar files,
// public holidays) puts them here, before the lines of later sources.
struct SheetDayLines {
  DayEventLines day{};
  int allDayLines = 0;  // day.lines[0 .. allDayLines) are all-day
};

// Everything that decides how a year's sheet looks.
struct YearSheet {
  int32_t year = 1;  // any signed 32-bit year
  int firstMonth = 1;
  int lastMonth = 12;  // firstMonth..lastMonth, within 1..12
  // The shape of the sheet the grid of months is made for: four months
  // across and three down on a landscape sheet, three across and four down
  // on a portrait one; fewer months, fewer cells.
  bool portrait = false;
  PageOptions options{};
  // Each month's days, index 0 for firstMonth and, within it, index 0 for
  // day 1. Empty: the sheet shows no events.
  std::vector<std::vector<SheetDayLines>> months{};
};

// How many columns and rows of months a sheet of that shape has for count
// (1..12) months: the grid whose cells come nearest a month's own shape,
// with few empty cells.
struct MonthGrid {
  int columns = 1;
  int rows = 1;
};
MonthGrid MonthGridFor(int count, bool portrait);

// The size, in 96-dpi pixels, of the sheet drawn as a picture of its own:
// each month at its smallest, without room for lists of events.
struct SheetSize {
  int width = 0;
  int height = 0;
};
SheetSize YearSheetPictureSize(const YearSheet& sheet);

// Draws the sheet over a new white surface, filling the canvas: the larger
// the canvas, the wider the months' columns and the more lines of events
// under each. Throws std::out_of_range when the months are not a range
// within 1..12.
void DrawYearSheet(const YearSheet& sheet, Canvas& canvas);
