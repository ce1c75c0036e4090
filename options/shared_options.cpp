// SPDX-License-Identifier: MIT
// The table of the options both programs take.
#include "shared_options.h"

#include "event_files.h"

namespace {

void ReadEventFile(const std::string& value, SharedSettings& settings) {
  if (value.empty()) throw UsageError("the events file's name is empty");
  settings.eventFiles.push_back(value);
}

void ReadTimeZone(const std::string& value, SharedSettings& settings) {
  if (!TimeZoneKnown(value)) throw UsageError(UnknownZoneMessage(value));
  settings.timeZone = value;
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
};

}  // namespace

std::span<const SharedOption> SharedOptions() { return kSharedOptions; }

const SharedOption* FindSharedOption(std::string_view name) {
  for (const SharedOption& option : kSharedOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

void CheckSharedSettings(const SharedSettings& settings) {
  if (!settings.timeZone.empty() && settings.eventFiles.empty()) {
    throw UsageError("--timezone goes with --events", true);
  }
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
