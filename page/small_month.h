// SPDX-License-Identifier: MIT
// A month drawn small: the weekday initials over its own days on a grid of
// their own, as a year sheet shows each month and a month's page its
// neighbours. No Qt here.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"
#include "page_options.h"

// Where and how large a small month's grid is drawn: a line of weekday
// initials, then a row for each week of the month, under it. Right to left
// (the options' texts say so) the grid is mirrored within the same box: the
// first weekday's column on the right, the week numbers right of the days.
struct SmallMonthGrid {
  int left = 0;  // the box's left edge
  int top = 0;   // the top of the initials' line
  int columnWidth = 0;
  int headerHeight = 0;  // of the initials' line
  int rowHeight = 0;
  // A column of week numbers before the first weekday's; 0: none, whatever
  // the options ask.
  int weekNumberWidth = 0;
  TextStyle dayStyle{};         // the day numbers
  TextStyle headerStyle{};      // the initials
  TextStyle weekNumberStyle{};  // the week numbers

  int Width() const { return weekNumberWidth + 7 * columnWidth; }
};

// The month's name as the options write it: the language's, or the page's
// own ("DESEMBER"). month is 1..12.
std::string SmallMonthName(int month, const PageOptions& options);

// Draws the initials of the options' weekdays from their first weekday on,
// and day 1 to the month's last each centred in its place, with the week
// numbers beside the rows that hold days when the options number weeks. A
// day whose bit is set in `marked` (bit d for day d) stands out: its number
// in bold inside a ruled box. month is 1..12.
void DrawSmallMonth(Canvas& canvas, int32_t year, int month, const PageOptions& options,
                    const SmallMonthGrid& grid, uint32_t marked = 0);
