// SPDX-License-Identifier: MIT
// One call draws a month's page from what describes it: the window, the
// renderer, the tests and the benchmarks all draw through DrawMonth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar_page.h"
#include "canvas.h"
#include "page_options.h"

// Everything that decides how one month's page looks.
struct MonthPage {
  int32_t year = 1;  // any signed 32-bit year
  int month = 1;     // 1..12
  PageOptions options{};
  // The days' event lines, index 0 for day 1. Empty: the page has no event
  // text at all.
  std::vector<DayEventLines> days{};
};

// What a drawn page shows, in words, for those who cannot see it.
struct DrawnPage {
  std::string title;       // "FEBRUARY 2008", or in the page's language: "2008. FEBRUÁR"
  int64_t eventCount = 0;  // events on the month's days (one over several days counts on each)
  int64_t holidayCount = 0;  // holidays on them, not among the events
};

// Works the month out with the engine and draws its page on canvas, over a
// new white surface. Throws std::out_of_range if month is not 1..12.
DrawnPage DrawMonth(const MonthPage& page, Canvas& canvas);
