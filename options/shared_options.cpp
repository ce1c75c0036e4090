// SPDX-License-Identifier: MIT
// The table of the options both programs take.
#include "shared_options.h"

#include <algorithm>
#include <cctype>

#include "event_files.h"
#include "page_locale.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void ReadEventFile(const std::string& value, SharedSettings& settings) {
  if (value.empty()) throw UsageError("the events file's name is empty");
  settings.eventFiles.push_back(value);
}

void ReadTimeZone(const std::string& value, SharedSettings& settings) {
  if (!TimeZoneKnown(value)) throw UsageError(UnknownZoneMessage(value));
  settings.timeZone = value;
}

void ReadWeekStart(const std::string& value, SharedSettings& settings) {
  constexpr const char* kDays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
  const std::string day = Lower(value);
  if (day == "locale") {
    settings.weekStart = 0;
    return;
  }
  for (int i = 0; i < 7; ++i) {
    if (day == kDays[i]) {
      settings.weekStart = i + 1;
      return;
    }
  }
  throw UsageError(
      "unknown first weekday '" + value + "' (sun, mon, tue, wed, thu, fri, sat or locale)", true);
}

void ReadWeekNumbers(const std::string& value, SharedSettings& settings) {
  const std::string numbering = Lower(value);
  if (numbering == "none") {
    settings.page.weekNumbers = WeekNumbering::kNone;
  } else if (numbering == "iso") {
    settings.page.weekNumbers = WeekNumbering::kIso;
  } else if (numbering == "us") {
    settings.page.weekNumbers = WeekNumbering::kUs;
  } else {
    throw UsageError("unknown week numbers '" + value + "' (none, iso or us)", true);
  }
}

void ReadLocale(const std::string& value, SharedSettings& settings) {
  if (value != "system") CheckLocaleName(value);
  settings.locale = value;
}

void ReadDigits(const std::string& value, SharedSettings& settings) {
  const std::string digits = Lower(value);
  if (digits != "latin" && digits != "locale") {
    throw UsageError("unknown digits '" + value + "' (latin or locale)", true);
  }
  settings.latinDigits = digits == "latin";
}

// "DE,DE-BY", or "list"; each code once, in the order first given.
void ReadHolidays(const std::string& value, SharedSettings& settings) {
  if (Lower(value) == "list") {
    settings.listHolidays = true;
    return;
  }
  std::vector<const RegionInfo*> regions = settings.holidays.regions;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = std::min(value.find(',', start), value.size());
    std::string code = value.substr(start, comma - start);
    code.erase(0, code.find_first_not_of(" \t"));
    code.erase(code.find_last_not_of(" \t") + 1);
    const RegionInfo* region = FindHolidayRegion(code);
    if (region == nullptr) {
      throw UsageError("unknown holiday region '" + code + "' (see --holidays list)");
    }
    if (std::find(regions.begin(), regions.end(), region) == regions.end()) {
      regions.push_back(region);
    }
    if (comma == value.size()) break;
    start = comma + 1;
  }
  settings.holidays.regions = std::move(regions);
}

// page, local, or a two-letter ISO 639-1 code ("de"; the tables fall back to
// the region's own language where they have no name in it).
void ReadHolidayNames(const std::string& value, SharedSettings& settings) {
  const std::string names = Lower(value);
  const bool code = names.size() == 2 && std::islower(static_cast<unsigned char>(names[0])) &&
                    std::islower(static_cast<unsigned char>(names[1]));
  if (names != "page" && names != "local" && !code) {
    throw UsageError("unknown holiday names '" + value +
                         "' (page, local or a two-letter language code such as de)",
                     true);
  }
  settings.holidayNames = names;
}

void ReadMiniMonths(const std::string&, SharedSettings& settings) {
  settings.page.miniMonths = true;
}

constexpr SharedOption kSharedOptions[] = {
    {"--events", "FILE",
     "show the events of the iCalendar (.ics) FILE in the days' cells (\"-\" is standard input); "
     "may be repeated",
     ReadEventFile},
    {"--timezone", "ZONE",
     "show event times in ZONE, such as Europe/Berlin or UTC (default: TZ, else the system's "
     "zone)",
     ReadTimeZone},
    {"--locale", "NAME",
     "write the page in the language of the locale NAME, such as de_DE, ja_JP or ar_EG: its "
     "month and day names, digits and direction; \"system\" is the locale of LC_ALL, LC_TIME or "
     "LANG; C and POSIX are the page's own English names (the default)",
     ReadLocale},
    {"--week-start", "DAY",
     "the first weekday of the grid: sun (the default), mon, tue, wed, thu, fri, sat, or locale "
     "(that of --locale, else of the system's)",
     ReadWeekStart},
    {"--week-numbers", "KIND",
     "the week's number beside each row: none (the default), iso (ISO 8601) or us (the week of "
     "1 January is week 1)",
     ReadWeekNumbers},
    {"--digits", "KIND",
     "locale (the default) writes the numbers in the digits of --locale, latin in 0-9", ReadDigits},
    {"--holidays", "CODE[,CODE...]",
     "show the public holidays of the regions CODE (ISO 3166: DE, DE-BY, US, GB-ENG ...) before "
     "the events, in the order given; may be repeated; \"list\" lists the regions",
     ReadHolidays},
    {"--holiday-names", "WHICH",
     "the holidays' names: page (the default: in the language of --locale, English without it), "
     "local (the region's own language) or a language code such as de; where the tables have "
     "no name in it, the region's own",
     ReadHolidayNames},
    {"--mini-months", nullptr,
     "draw the month before and the month after small in the page's empty cells", ReadMiniMonths},
};

}  // namespace

std::span<const SharedOption> SharedOptions() { return kSharedOptions; }

const SharedOption* FindSharedOption(std::string_view name) {
  for (const SharedOption& option : kSharedOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

void FinishSharedSettings(SharedSettings& settings) {
  if (!settings.timeZone.empty() && settings.eventFiles.empty()) {
    throw UsageError("--timezone goes with --events", true);
  }
  const bool named = !settings.locale.empty();
  // The locale the page's words or its first weekday come from: the one
  // named, else the system's; none when neither is asked for.
  std::string name;
  if (named || settings.weekStart == 0) {
    name = named && settings.locale != "system" ? settings.locale : SystemLocaleName();
  }
  PageOptions& page = settings.page;
  if (named) page.texts = PageTextsOf(name, settings.latinDigits);
  page.firstWeekday = settings.weekStart == 0 ? FirstWeekdayOf(name) : settings.weekStart;
  // The names in the page's language: English on the page's own.
  const std::string& names = settings.holidayNames;
  settings.holidays.language = names != "page" ? names : named ? name : "en";
}

std::string HolidayRegionList() {
  const std::span<const RegionInfo> regions = HolidayRegions();
  std::size_t codeWidth = 0, nameWidth = 0, languagesWidth = 0;
  for (const RegionInfo& region : regions) {
    codeWidth = std::max(codeWidth, region.code.size());
    nameWidth = std::max(nameWidth, region.name.size());
    languagesWidth = std::max(languagesWidth, region.languages.size());
  }
  const auto padded = [](std::string_view text, std::size_t width) {
    std::string cell(text);
    cell.resize(std::max(width, cell.size()) + 2, ' ');
    return cell;
  };
  std::string list;
  for (const RegionInfo& region : regions) {
    list += padded(region.code, codeWidth) + padded(region.name, nameWidth) +
            padded(region.languages, languagesWidth) + std::to_string(region.firstYear) + "\n";
  }
  return list;
}

std::string SharedOptionsHelp(int column) {
  constexpr std::size_t kLastColumn = 79;
  const std::size_t indent = static_cast<std::size_t>(column);
  std::string help;
  for (const SharedOption& option : kSharedOptions) {
    std::string line = std::string("  ") + option.name;
    if (option.value) line += std::string(" ") + option.value;
    // The text starts at the column, on the option's own line where there is room.
    if (line.size() + 2 > indent) {
      help += line + "\n";
      line.clear();
    }
    line.resize(indent, ' ');
    bool lineEmpty = true;
    std::string_view text = option.help;
    while (!text.empty()) {
      const std::size_t blank = text.find(' ');
      const std::string_view word = text.substr(0, blank);
      text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
      if (!lineEmpty && line.size() + 1 + word.size() > kLastColumn) {
        help += line + "\n";
        line.assign(indent, ' ');
        lineEmpty = true;
      }
      if (!lineEmpty) line += ' ';
      line += word;
      lineEmpty = false;
    }
    help += line + "\n";
  }
  return help;
}

std::string OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                        std::string_view name) {
  const std::string& argument = arguments[i];
  if (argument.size() > name.size() && argument[name.size()] == '=') {
    return argument.substr(name.size() + 1);
  }
  if (i + 1 >= arguments.size()) {
    throw UsageError("option '" + std::string(name) + "' requires an argument", true);
  }
  return arguments[++i];
}
