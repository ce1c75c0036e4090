// SPDX-License-Identifier: MIT
// The neighbouring months in a month page's empty cells: where they go, and
// each laid out in its one or two cells.
#include "mini_months.h"

#include <algorithm>
#include <limits>
#include <string>

#include "calendar_engine.h"
#include "small_month.h"

namespace {

// Cells have 42 places, 0 the first row's first column, in reading order.
constexpr int kPlaces = 42;
// What a small month keeps from the cell's rules, so that the white
// background of its texts never covers one.
constexpr int kInset = 2;
// A line's height is about 1.16 times the font's size in pixels; a point is
// 4/3 of a pixel: the points whose lines are `pitch` units apart.
constexpr double kPointsPerPitch = 0.64;

MiniMonthPlace PlaceFrom(int place, int cells) { return {place / 7 + 1, place % 7 + 1, cells}; }

struct Month {
  int32_t year;
  int month;
};

// The month next to year/month, `step` -1 or +1. A year past the 32-bit
// ones is drawn as the year 400 years nearer, whose days and weekdays are
// the same (the Gregorian calendar repeats every 400 years).
Month Neighbour(int32_t year, int month, int step) {
  int64_t y = year;
  int m = month + step;
  if (m < 1) m = 12, --y;
  if (m > 12) m = 1, ++y;
  if (y < std::numeric_limits<int32_t>::min()) y += 400;
  if (y > std::numeric_limits<int32_t>::max()) y -= 400;
  return {static_cast<int32_t>(y), m};
}

// One small month in the cells of `place`, whose box (inside the cells'
// rules) starts at left, top and is width x height.
void DrawOne(Canvas& canvas, const Month& shown, const PageOptions& options, int cells, int left,
             int top, int width, int height, int ColumnWidth) {
  const bool rightToLeft = options.RightToLeft();
  const std::string name = SmallMonthName(shown.month, options);
  SmallMonthGrid grid;
  if (cells == 1) {
    // The name's line over the initials' and six week rows.
    const int pitch = height / 8;
    const TextStyle style{pitch * kPointsPerPitch, false};
    const TextStyle& nameStyle = style;
    grid.columnWidth = width / 7;
    grid.left = left + (width - 7 * grid.columnWidth) / 2;
    grid.top = top + (height - 8 * pitch) / 2 + pitch;
    grid.headerHeight = grid.rowHeight = pitch;
    grid.dayStyle = grid.headerStyle = style;
    const int nameWidth = canvas.StyledTextWidth(name, nameStyle);
    const int nameTop = grid.top - pitch + (pitch - canvas.StyledLineHeight(nameStyle)) / 2;
    canvas.StyledTextOut(rightToLeft ? grid.left + grid.Width() - nameWidth : grid.left, nameTop,
                         name, nameStyle);
  } else {
    // The name in the leading cell, the initials and six week rows in the
    // other, each inside its own cell's rules.
    const int cellWidth = ColumnWidth - 2 * kInset;
    const int nameLeft = rightToLeft ? left + ColumnWidth : left;
    const int gridLeft = rightToLeft ? left : left + ColumnWidth;
    const int pitch = height / 7;
    const TextStyle style{pitch * kPointsPerPitch, false};
    grid.columnWidth = cellWidth / 7;
    grid.left = gridLeft + (cellWidth - 7 * grid.columnWidth) / 2;
    grid.top = top + (height - 7 * pitch) / 2;
    grid.headerHeight = grid.rowHeight = pitch;
    grid.dayStyle = grid.headerStyle = style;
    // The page's small size where the name fits its cell, else the size of
    // the days: each further size would be another font to set up.
    TextStyle nameStyle{kSmallTextPoints, false};
    if (canvas.StyledTextWidth(name, nameStyle) > cellWidth) nameStyle = style;
    const int nameWidth = canvas.StyledTextWidth(name, nameStyle);
    canvas.StyledTextOut(nameLeft + (cellWidth - nameWidth) / 2,
                         top + (height - canvas.StyledLineHeight(nameStyle)) / 2, name, nameStyle);
  }
  PageOptions plain = options;
  plain.weekNumbers = WeekNumbering::kNone;
  DrawSmallMonth(canvas, shown.year, shown.month, plain, grid);
}

}  // namespace

MiniMonthPlaces MiniMonthPlacesFor(int firstColumn, int days) {
  const int lead = firstColumn - 1;
  const int end = lead + days;  // the first place after the last day
  MiniMonthPlaces places;
  if (lead > 0) {
    places.before = PlaceFrom(0, std::min(lead, 2));
  } else {
    places.before = PlaceFrom(end, std::min(7 - end % 7, 2));
  }
  const int inLastRow = std::min(7, kPlaces - end);
  const int cells = std::min(inLastRow, 2);
  places.after = PlaceFrom(kPlaces - cells, cells);
  return places;
}

void DrawMiniMonths(Canvas& canvas, int32_t year, int month, const PageOptions& options,
                    int ColumnWidth, int RowHeight) {
  const CalendarEngine calendar = CalendarEngine::ForMonth(year, month);
  const int firstColumn = options.ColumnOf(calendar.Weekday);
  const MiniMonthPlaces places = MiniMonthPlacesFor(firstColumn, calendar.MonthDays.at(month));
  const bool rightToLeft = options.RightToLeft();
  const auto draw = [&](const MiniMonthPlace& place, const Month& shown) {
    // The cells' left edge: right to left the place's last cell is the
    // leftmost, as the page mirrors its columns.
    const int lastColumn = place.column + place.cells - 1;
    const int left = ColumnWidth * (rightToLeft ? 8 - lastColumn : place.column);
    const int top = RowHeight * (place.row + 1);
    DrawOne(canvas, shown, options, place.cells, left + kInset, top + kInset,
            place.cells * ColumnWidth - 2 * kInset, RowHeight - 2 * kInset, ColumnWidth);
  };
  draw(places.before, Neighbour(year, month, -1));
  draw(places.after, Neighbour(year, month, +1));
}
