// SPDX-License-Identifier: MIT
// The calendar page: title, weekday header, ruled grid and day numbers of the
// month the engine has worked out, drawn on any Canvas. No Qt here.
#pragma once

#include <string>

#include "calendar_engine.h"
#include "canvas.h"

// The page's picture: 561 x 353 pixels of a 96-dpi screen.
inline constexpr int kPageWidth = 561;
inline constexpr int kPageHeight = 353;

// Reads TargetYear, TargetMonth, MonthNames, MonthDays and Weekday from the
// engine, after FindFirstWeekday(). All positions follow from the canvas size;
// for 561 x 353 the grid has 62-pixel columns and 39-pixel rows.
class CalendarPage {
 public:
  CalendarPage(const CalendarEngine& calendar, Canvas& canvas);

  // Draws the whole page on a new white surface. Throws std::out_of_range if
  // TargetMonth is not 1..12 (the caller checks it first).
  void DrawPage();

  // The seven texts "  SUN" .. "  SAT", the first at (x, y), each dx further right.
  void DrawWeekdayHeader(int x, int dx, int y);

  // "SUN", "MON", "TUE", "WED", "THUR", "FRI", "SAT" for 1..7; "" otherwise.
  static std::string WeekdayAbbreviation(int i);

  // Day 1 in column Weekday of the first week row, then on row by row.
  void DrawDayNumbers(int ColumnWidth, int RowHeight);

  // DayText = "1" .. "31" for n in 1..31; any other n leaves DayText alone.
  void DayNumberText(int n);

  // The text of the day number being placed.
  std::string DayText;

 private:
  const CalendarEngine& calendar_;
  Canvas& canvas_;
};
