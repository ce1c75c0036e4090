// SPDX-License-Identifier: MIT
// What a user may change about a page: the first weekday, week numbers, and
// the language its names, digits and direction come from. Plain strings and
// numbers, so that anything drawing a month (a page, a small month elsewhere)
// takes the same names, initials, digits and week numbers. No Qt here: the
// texts are made from a locale's data elsewhere (options/page_locale.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "week_numbers.h"

// The words and numerals of a month in one language, ready to draw.
struct PageTexts {
  // Stand-alone month names in the language's capitals ("FEBRUAR"), index 0
  // January.
  std::array<std::string, 12> monthNames;
  // Short stand-alone day names in capitals ("MO"), index 0 Sunday; and the
  // narrow forms ("M"), for when the short ones do not fit a column.
  std::array<std::string, 7> weekdayNames;
  std::array<std::string, 7> weekdayInitials;
  // The ten digits, 0 to 9 ("0".."9", "٠".."٩"), and the minus sign.
  std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::string minus = "-";
  // The title: %B the month's name, %m its number, %M its number in two
  // digits, %Y the year, %% one "%"; everything else as written. "%B %Y",
  // "%Y. %B", "%Y年%m月".
  std::string titlePattern = "%B %Y";
  // Written right to left: the grid is mirrored.
  bool rightToLeft = false;
};

// Every word and numeral the texts hold (the title pattern's own words
// among them), to check that they can be shown.
std::vector<std::string> AllTexts(const PageTexts& texts);

// n in the texts' digits, with their minus sign before a negative one, no
// grouping: "2008", "٢٠٠٨", "-44".
std::string NumberText(int64_t n, const PageTexts& texts);

// The title of month (1..12) of year by the texts' pattern: "2008. FEBRUÁR".
std::string TitleText(const PageTexts& texts, int32_t year, int month);

// The defaults draw the page as it has always been drawn: Sunday first, no
// week numbers, the page's own English capitals, Latin digits, left to right,
// empty cells left empty.
struct PageOptions {
  int firstWeekday = 1;  // of the leftmost column (rightmost right to left): 1 Sunday .. 7 Saturday
  WeekNumbering weekNumbers = WeekNumbering::kNone;
  // Null: the page's own names. Shared and never changed, so copying the
  // options for every page costs nothing.
  std::shared_ptr<const PageTexts> texts;
  // The month before and the month after drawn small in the page's empty
  // cells.
  bool miniMonths = false;

  // Whether the texts are written right to left: the grid mirrored.
  bool RightToLeft() const { return texts && texts->rightToLeft; }
  // The column (1..7, counted from firstWeekday) of a day whose weekday is
  // weekday (1 Sunday .. 7 Saturday).
  int ColumnOf(int weekday) const { return ((weekday - firstWeekday) % 7 + 7) % 7 + 1; }
};

// n as the options write it: in their texts' digits, or the page's own.
std::string NumberText(int64_t n, const PageOptions& options);
