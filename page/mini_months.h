// SPDX-License-Identifier: MIT
// The month before and the month after, drawn small in a month page's empty
// cells. No Qt here.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "page_options.h"

// Where a small month goes on the page: `cells` adjacent cells (1 or 2) of
// week row `row` (1..6), from column `column` (1..7, counted from the first
// weekday) on in reading order.
struct MiniMonthPlace {
  int row = 0;
  int column = 0;
  int cells = 0;
};

// The places of the month before and the month after on the page of a month
// whose day 1 stands in column firstColumn (1..7) and that has `days` days.
// The empty cells before day 1 and those after the last day are two runs in
// reading order (the second always holds five cells or more, since the grid
// has 42): the month before opens the first run, or the second when the
// first row is full; the month after closes the second. Each takes two
// cells of one row where the run has them there, else the one it has.
struct MiniMonthPlaces {
  MiniMonthPlace before;
  MiniMonthPlace after;
};
MiniMonthPlaces MiniMonthPlacesFor(int firstColumn, int days);

// Draws the months before and after month (1..12) of year, small, in the
// empty cells of its page: the grid of ColumnWidth x RowHeight cells whose
// first week row starts 2 * RowHeight down, as CalendarPage draws it (its
// columns mirrored right to left). They follow the options' first weekday,
// language and direction; the years around the 32-bit ones are drawn as the
// year 400 years away, whose months are the same.
void DrawMiniMonths(Canvas& canvas, int32_t year, int month, const PageOptions& options,
                    int ColumnWidth, int RowHeight);
