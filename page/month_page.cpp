// SPDX-License-Identifier: MIT
// A month's page: the engine's answer drawn by CalendarPage.
#include "month_page.h"

#include <stdexcept>
#include <string>

#include "calendar_engine.h"

DrawnPage DrawMonth(const MonthPage& page, Canvas& canvas) {
  if (page.month < 1 || page.month > 12) {
    throw std::out_of_range("month " + std::to_string(page.month) + " is outside 1..12");
  }
  const CalendarEngine calendar = CalendarEngine::ForMonth(page.year, page.month);
  CalendarPage drawing(calendar, canvas);
  drawing.SetEvents(page.days);
  drawing.SetOptions(page.options);
  drawing.DrawPage();
  return {drawing.Title(), drawing.EventCount(), drawing.HolidayCount()};
}
