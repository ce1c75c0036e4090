// SPDX-License-Identifier: MIT
// The options both programs take, one row each. monthpage's command line,
// monthpage-render's and the window's settings read them from this one
// table, so a new page option is one row here and one field of the settings.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "holiday_lines.h"
#include "month_page.h"
#include "user_error.h"

// What the shared options ask for; the defaults are what a run without them does.
struct SharedSettings {
  std::vector<std::string> eventFiles;  // iCalendar files, in order; "-" is standard input
  std::string timeZone;                 // the zone event times are shown in; empty: the local one
  std::string locale;                   // --locale: a name, or "system"; empty: none
  int weekStart = 1;                    // --week-start: 1 Sunday .. 7 Saturday; 0 the locale's
  bool latinDigits = false;             // --digits latin
  // --holidays: the regions, in the order given; the names' language is
  // filled in by FinishSharedSettings from --holiday-names and --locale.
  HolidayChoice holidays;
  std::string holidayNames = "page";  // --holiday-names: page, local or a language code
  bool listHolidays = false;          // --holidays list: the regions are listed, nothing drawn
  // How the page looks: the week numbers as read, the rest filled in by
  // FinishSharedSettings from the options above.
  PageOptions page;
};

struct SharedOption {
  const char* name;   // as written on the command line: "--events"
  const char* value;  // the value's name in the help ("FILE"), or nullptr for an option without one
  const char* help;   // one sentence for --help, wrapped by SharedOptionsHelp
  // Takes the option's value (empty for an option without one) into
  // settings. Throws UsageError naming the value when it is not one the
  // option takes.
  void (*read)(const std::string& value, SharedSettings& settings);
};

std::span<const SharedOption> SharedOptions();

// The row of the option called name ("--events"), or nullptr.
const SharedOption* FindSharedOption(std::string_view name);

// Once all shared options are read: the checks across them (--timezone needs
// --events), then the page's options that follow from them together (its
// texts from --locale and --digits, its first weekday from --week-start and
// the locale, the holidays' language from --holiday-names and the locale).
// Throws UsageError.
void FinishSharedSettings(SharedSettings& settings);

// The text of --holidays list: a line a region (its code, English name,
// languages and first year of known law), in aligned columns.
std::string HolidayRegionList();

// The lines --help shows for the shared options: two blanks, the option and
// its value, the help text from `column` on, wrapped before column 80.
std::string SharedOptionsHelp(int column);

// The value of the option `name` at arguments[i], which reads "NAME" or
// "NAME=VALUE"; for "NAME" the value is the next argument, and i moves past
// it. Throws UsageError (with the usage lines) when there is none.
std::string OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                        std::string_view name);
