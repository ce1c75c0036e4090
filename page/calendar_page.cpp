// SPDX-License-Identifier: MIT
// The calendar page, drawn step by step from the canvas size and the engine's fields.
#include "calendar_page.h"

#include <cmath>
#include <stdexcept>

CalendarPage::CalendarPage(const CalendarEngine& calendar, Canvas& canvas)
    : calendar_(calendar), canvas_(canvas) {}

void CalendarPage::DrawPage() {
  const int month = calendar_.TargetMonth;
  if (month < 1 || month > 12) {
    throw std::out_of_range("month " + std::to_string(month) + " is outside 1..12");
  }

  canvas_.Clear();
  const int W = canvas_.Width();
  const int H = canvas_.Height();

  // A ninth of each side, to the nearest integer with ties to even (the
  // default floating-point rounding mode): 561 / 9 = 62.33 -> 62, 353 / 9 = 39.2 -> 39.
  const int ColumnWidth = static_cast<int>(std::nearbyint(W / 9.0));
  const int RowHeight = static_cast<int>(std::nearbyint(H / 9.0));

  // The header goes first, so the rules drawn next cross the texts' white backgrounds.
  DrawWeekdayHeader(ColumnWidth, ColumnWidth, RowHeight + 10);

  // Horizontal rules run one column past the last vertical rule's start
  // (to W - ColumnWidth = 499, the last vertical rule stands at 496).
  for (int y = RowHeight; y < H - RowHeight; y += RowHeight) {
    canvas_.MoveTo(ColumnWidth, y);
    canvas_.LineTo(W - ColumnWidth, y);
  }

  // Eight vertical rules, down to H - RowHeight = 314 (the last horizontal one is at 312).
  int counter = 1;
  for (int x = ColumnWidth; x < W && counter < 9; x += ColumnWidth) {
    ++counter;
    canvas_.MoveTo(x, RowHeight);
    canvas_.LineTo(x, H - RowHeight);
  }

  const std::string title =
      std::string(calendar_.MonthNames[month]) + " " + std::to_string(calendar_.TargetYear);
  canvas_.TextOut(ColumnWidth + 150, RowHeight - 20, title);

  DrawDayNumbers(ColumnWidth, RowHeight);
}

void CalendarPage::DrawWeekdayHeader(int x, int dx, int y) {
  for (int i = 1; i <= 7; ++i) {
    canvas_.TextOut(x, y, "  " + WeekdayAbbreviation(i));
    x += dx;
  }
}

std::string CalendarPage::WeekdayAbbreviation(int i) {
  switch (i) {
    case 1:
      return "SUN";
    case 2:
      return "MON";
    case 3:
      return "TUE";
    case 4:
      return "WED";
    case 5:
      return "THUR";
    case 6:
      return "FRI";
    case 7:
      return "SAT";
    default:
      return "";
  }
}

void CalendarPage::DrawDayNumbers(int ColumnWidth, int RowHeight) {
  const int count = calendar_.MonthDays.at(calendar_.TargetMonth);
  int n = 0;

  // The first week row needs no end test: every month has more than seven days.
  for (int c = calendar_.Weekday; c <= 7; ++c) {
    ++n;
    DayNumberText(n);
    canvas_.TextOut(ColumnWidth * c + 20, RowHeight * 2 + 20, DayText);
  }

  // Rows 2..7; a 31-day month beginning on Saturday, the longest case, ends in row 6.
  for (int r = 2; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      ++n;
      DayNumberText(n);
      canvas_.TextOut(ColumnWidth * c + 20, RowHeight * (r + 1) + 20, DayText);
      if (n == count) return;
    }
  }
}

void CalendarPage::DayNumberText(int n) {
  if (n >= 1 && n <= 31) DayText = std::to_string(n);
}
