// SPDX-License-Identifier: MIT
// The calendar engine: the month tables, the reference date and the walk that
// finds the weekday on which a month begins. Plain C++, no I/O, no Qt.
//
// The engine is a set of fields and argument-less steps that read and write
// them, so that the window (which carries these fields) and the page drawing
// (which reads them) share one state. A request is:
//
//   engine.TargetYear = year; engine.TargetMonth = month;    // month 1..12
//   engine.SetReferenceDate(); engine.FillMonthTables();
//   engine.FindFirstWeekday();   // Weekday, MonthDays now describe the month
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Month-name table, indexed 1..12; entry 0 stays empty. The names are the
// program's own constant texts, so the table holds views of them: filling it
// for every request copies twelve pointer-and-length pairs, no characters.
using MAANDD = std::array<std::string_view, 13>;

class CalendarEngine {
 public:
  // Fields, in the order the program has always declared them.
  bool Forward = false;                 // walk direction: true = forward in time
  MAANDD MonthNames{};                  // "JANUARY" .. "DESEMBER" at 1..12
  std::array<int32_t, 13> MonthDays{};  // month lengths at 1..12; 0 unused
  int32_t Weekday = 0;                  // 1 = Sunday .. 7 = Saturday
  int32_t TargetDay = 0;                // the walk stops on this day: always 1
  int32_t TargetYear = 0;               // any signed 32-bit year, 0 and negatives too
  int32_t TargetMonth = 0;              // 1..12 once the caller has checked it
  int32_t WalkYear = 0;                 // walk position
  int32_t WalkMonth = 0;                // 1..12
  int32_t WalkDay = 0;                  // 1..length of WalkMonth
  bool Done = false;                    // the walk position has reached the target
  bool YearChanged = false;             // moved into another year since February was set

  // Wednesday 29 December 1993: WalkYear/Month/Day = 1993/12/29, Weekday = 4.
  void SetReferenceDate();
  // Month names and lengths into entries 1..12, February as 28 every time.
  void FillMonthTables();

  // Moves from the reference date to day 1 of TargetMonth in TargetYear and
  // leaves every field exactly as WalkFirstWeekday() would, but in constant
  // time for any 32-bit year. Needs SetReferenceDate(), FillMonthTables() and
  // TargetYear/TargetMonth (1..12) set beforehand; the walk position it
  // starts from is always the reference date.
  void FindFirstWeekday();

  // The literal day-by-day walk: one loop pass per day between the reference
  // date and the target (some 365 a year of distance). Kept as the reference
  // FindFirstWeekday() is tested against; same preconditions.
  void WalkFirstWeekday();

  // The engine's answer for one month, as the renderer, the benchmarks and
  // the tests want it: target set, tables and reference date loaded,
  // FindFirstWeekday() done. `month` must be 1..12.
  static CalendarEngine ForMonth(int32_t year, int32_t month);

  // Walk steps: to day 1 of the next month / the last day of the previous one.
  void StepForwardMonth();
  void StepBackMonth();
  // February's length for WalkYear by the Gregorian rule, every year alike.
  void UpdateFebruary();
};
