// SPDX-License-Identifier: MIT
// A small month's initials, days and week numbers on their own grid.
#include "small_month.h"

#include <array>

#include "calendar_engine.h"
#include "civil_day.h"

namespace {

// The page's own initials, Sunday first: the first letters of its weekday
// names.
constexpr std::array<const char*, 7> kInitials = {"S", "M", "T", "W", "T", "F", "S"};

}  // namespace

std::string SmallMonthName(int month, const PageOptions& options) {
  if (options.texts) return options.texts->monthNames.at(static_cast<std::size_t>(month - 1));
  CalendarEngine names;
  names.FillMonthTables();
  return std::string(names.MonthNames.at(month));
}

void DrawSmallMonth(Canvas& canvas, int32_t year, int month, const PageOptions& options,
                    const SmallMonthGrid& grid, uint32_t marked) {
  const CalendarEngine calendar = CalendarEngine::ForMonth(year, month);
  const bool rightToLeft = options.RightToLeft();
  const int weekWidth = options.weekNumbers == WeekNumbering::kNone ? 0 : grid.weekNumberWidth;
  // The left edge of column c (1..7, from the first weekday), and of the
  // week numbers' column.
  const int daysLeft = rightToLeft ? grid.left : grid.left + weekWidth;
  const auto columnLeft = [&](int c) {
    return daysLeft + grid.columnWidth * (rightToLeft ? 7 - c : c - 1);
  };
  const int weekLeft = rightToLeft ? grid.left + 7 * grid.columnWidth : grid.left;
  // A text centred in the place [left, left + width) of the line at top.
  const auto centred = [&](int left, int width, int top, int height, const std::string& text,
                           const TextStyle& style) {
    canvas.StyledTextOut(left + (width - canvas.StyledTextWidth(text, style)) / 2,
                         top + (height - canvas.StyledLineHeight(style)) / 2, text, style);
  };

  for (int c = 1; c <= 7; ++c) {
    const int weekday = (options.firstWeekday - 1 + c - 1) % 7;  // 0 Sunday
    const std::string initial =
        options.texts ? options.texts->weekdayInitials.at(static_cast<std::size_t>(weekday))
                      : kInitials.at(static_cast<std::size_t>(weekday));
    centred(columnLeft(c), grid.columnWidth, grid.top, grid.headerHeight, initial,
            grid.headerStyle);
  }

  const int lead = options.ColumnOf(calendar.Weekday) - 1;
  const int days = calendar.MonthDays.at(month);
  const int rowsTop = grid.top + grid.headerHeight;
  if (weekWidth > 0) {
    const int64_t firstRowStart = DayNumber({year, month, 1}) - lead;
    for (int r = 0; r * 7 < lead + days; ++r) {
      const int week = RowWeekNumber(options.weekNumbers, firstRowStart + 7 * int64_t{r});
      centred(weekLeft, weekWidth, rowsTop + r * grid.rowHeight, grid.rowHeight,
              NumberText(week, options), grid.weekNumberStyle);
    }
  }

  TextStyle bold = grid.dayStyle;
  bold.bold = true;
  for (int d = 1; d <= days; ++d) {
    const int place = lead + d - 1;
    const int left = columnLeft(place % 7 + 1);
    const int top = rowsTop + place / 7 * grid.rowHeight;
    const bool stands = (marked >> d & 1u) != 0;
    centred(left, grid.columnWidth, top, grid.rowHeight, NumberText(d, options),
            stands ? bold : grid.dayStyle);
    if (stands) {
      // One unit inside the place on each side, so that the boxes of
      // neighbouring days stay apart.
      const int right = left + grid.columnWidth - 2;
      const int bottom = top + grid.rowHeight - 2;
      canvas.MoveTo(left + 1, top);
      canvas.LineTo(right, top);
      canvas.LineTo(right, bottom);
      canvas.LineTo(left + 1, bottom);
      canvas.LineTo(left + 1, top);
    }
  }
}
