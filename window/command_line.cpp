// SPDX-License-Identifier: MIT
// monthpage's command line.
#include "command_line.h"

#include <cstring>
#include <set>
#include <vector>

#include "settings_file.h"

std::string Usage() {
  return "Usage: monthpage [OPTION]... [QT OPTION]...\n"
         "Show one month of the calendar as a page: type a year and a month, press \"ok\".\n"
         "The page can be saved as a BMP file and printed from the \"main\" menu.\n"
         "\n" +
         SharedOptionsHelp(22) +
         "  --help              display this help and exit\n"
         "  --version           output version information and exit\n"
         "\n"
         "The same options can be set in $XDG_CONFIG_HOME/monthpage/monthpage.conf\n"
         "(~/.config/monthpage/monthpage.conf when XDG_CONFIG_HOME is unset), one\n"
         "\"key = value\" a line, keys named like the options without \"--\":\n"
         "  locale = de_DE\n"
         "  week-start = locale\n"
         "  week-numbers = iso\n"
         "  events = holidays.ics, birthdays.ics\n"
         "  holidays = DE, DE-BY\n"
         "Options on the command line win. A bad value or an unknown key is told once,\n"
         "and that setting keeps its default.\n"
         "\n"
         "Qt's window options are passed on, e.g. -platform NAME, -display DISPLAY,\n"
         "-style STYLE, -geometry GEOMETRY.\n"
         "monthpage-render draws the same page into a file without a display.\n";
}

namespace {

// Qt's own options, which QApplication takes out of the arguments; each with
// whether a value follows. Qt accepts them with one dash or two. The list is
// that of Qt 6.4 (QGuiApplication's and QApplication's documented options,
// with the X11 ones). An option a later Qt adds is not known here: it is
// refused as an invalid option, with the usage and exit status 2, until it is
// added to this list.
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"ncols", true},
    {"cmap", true},
    {"style", true},
    {"stylesheet", true},
    {"session", true},
    {"reverse", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
    {"widgetcount", false},
    {"testability", false},
};

const QtOption* FindQtOption(const char* arg) {
  if (arg[0] != '-') return nullptr;
  const char* name = arg + (arg[1] == '-' ? 2 : 1);
  for (const QtOption& option : kQtOptions) {
    if (std::strcmp(name, option.name) == 0) return &option;
    // "-style=fusion" and "-stylesheet=FILE" carry their value inline.
    const std::size_t n = std::strlen(option.name);
    if (option.takesValue && std::strncmp(name, option.name, n) == 0 && name[n] == '=')
      return &option;
  }
  return nullptr;
}

}  // namespace

CommandLine Parse(int argc, char** argv) {
  CommandLine line;
  const std::vector<std::string> arguments(argv, argv + argc);
  std::set<std::string> given;
  try {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      const std::string& arg = arguments[i];
      if (arg == "--help") return {Request::kHelp, {}, {}, {}, {}, {}};
      if (arg == "--version") return {Request::kVersion, {}, {}, {}, {}, {}};
      const std::string name = arg.substr(0, arg.find('='));
      if (const SharedOption* shared = FindSharedOption(name)) {
        shared->read(shared->value ? OptionValue(arguments, i, name) : std::string(), line.shared);
        given.insert(name);
        continue;
      }
      if (const QtOption* option = FindQtOption(arg.c_str())) {
        if (!option->takesValue || arg.find('=') != std::string::npos) continue;
        if (i + 1 >= arguments.size()) {
          throw UsageError("option '" + arg + "' requires an argument");
        }
        const QByteArray value = QByteArray::fromStdString(arguments[++i]);
        if (std::strcmp(option->name, "platform") == 0) line.platform = value;
        if (std::strcmp(option->name, "display") == 0) line.display = value;
        continue;
      }
      if (arg.starts_with("--")) throw UsageError("unrecognized option '" + arg + "'");
      if (arg.size() > 1 && arg[0] == '-') throw UsageError("invalid option '" + arg + "'");
      throw UsageError("unexpected argument '" + arg + "'");
    }
    if (line.shared.listHolidays) {
      line.request = Request::kListHolidays;
      return line;
    }
    line.settingsProblems = ReadSettingsFile(SettingsFilePath(), given, line.shared);
  } catch (const UsageError& error) {
    line.request = Request::kWrong;
    line.wrong = error.what();
  }
  return line;
}

QByteArray ChosenPlatform(const CommandLine& line) {
  if (!line.platform.isEmpty()) return line.platform;
  return qgetenv("QT_QPA_PLATFORM");
}

bool IsX11(const QByteArray& platform) { return platform.isEmpty() || platform.startsWith("xcb"); }

QByteArray ChosenDisplay(const CommandLine& line) {
  if (!line.display.isEmpty()) return line.display;
  return qgetenv("DISPLAY");
}

std::string CannotStart(const CommandLine& line) {
  const QByteArray platform = ChosenPlatform(line);
  if (IsX11(platform)) {
    return "monthpage: cannot open display \"" + ChosenDisplay(line).toStdString() + "\"\n";
  }
  return "monthpage: cannot start the window system \"" + platform.toStdString() + "\"\n";
}
