// SPDX-License-Identifier: MIT
// monthpage's command line.
#include "command_line.h"

#include <cstring>

#include "event_files.h"

const char kUsage[] =
    "Usage: monthpage [OPTION]... [QT OPTION]...\n"
    "Show one month of the calendar as a page: type a year and a month, press \"ok\".\n"
    "The page can be saved as a BMP file and printed from the \"main\" menu.\n"
    "\n"
    "  --events FILE    show the events of the iCalendar (.ics) FILE on the page\n"
    "                   (\"-\" is standard input); may be repeated\n"
    "  --timezone ZONE  show event times in ZONE, such as Europe/Berlin or UTC\n"
    "                   (default: TZ, else the system's zone)\n"
    "  --help           display this help and exit\n"
    "  --version        output version information and exit\n"
    "\n"
    "Qt's window options are passed on, e.g. -platform NAME, -display DISPLAY,\n"
    "-style STYLE, -geometry GEOMETRY.\n"
    "monthpage-render draws the same page into a file without a display.\n";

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

// The value of "--name VALUE" or "--name=VALUE" at argv[i], stepping i past
// it; false when arg is another option. A missing value makes the line wrong.
bool ValueOption(const char* name, int argc, char** argv, int& i, CommandLine& line,
                 std::string& value) {
  const char* arg = argv[i];
  const std::size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0) return false;
  if (arg[n] == '=') {
    value = arg + n + 1;
    return true;
  }
  if (arg[n] != '\0') return false;
  if (i + 1 >= argc) {
    line.request = Request::kWrong;
    line.wrong = std::string("option '") + name + "' requires an argument";
    return true;
  }
  value = argv[++i];
  return true;
}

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
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0) return {Request::kHelp, {}, {}, {}, {}, {}};
    if (std::strcmp(arg, "--version") == 0) return {Request::kVersion, {}, {}, {}, {}, {}};
    std::string value;
    if (ValueOption("--events", argc, argv, i, line, value)) {
      if (line.request == Request::kWrong) return line;
      if (value.empty()) {
        line.request = Request::kWrong;
        line.wrong = "the events file's name is empty";
        return line;
      }
      line.eventFiles.push_back(value);
      continue;
    }
    if (ValueOption("--timezone", argc, argv, i, line, value)) {
      if (line.request == Request::kWrong) return line;
      if (!TimeZoneKnown(value)) {
        line.request = Request::kWrong;
        line.wrong = UnknownZoneMessage(value);
        return line;
      }
      line.timeZone = value;
      continue;
    }
    if (const QtOption* option = FindQtOption(arg)) {
      if (!option->takesValue || std::strchr(arg, '=') != nullptr) continue;
      if (i + 1 >= argc) {
        line.request = Request::kWrong;
        line.wrong = std::string("option '") + arg + "' requires an argument";
        return line;
      }
      const QByteArray value = argv[++i];
      if (std::strcmp(option->name, "platform") == 0) line.platform = value;
      if (std::strcmp(option->name, "display") == 0) line.display = value;
      continue;
    }
    line.request = Request::kWrong;
    if (std::strncmp(arg, "--", 2) == 0) {
      line.wrong = std::string("unrecognized option '") + arg + "'";
    } else if (arg[0] == '-' && arg[1] != '\0') {
      line.wrong = std::string("invalid option '") + arg + "'";
    } else {
      line.wrong = std::string("unexpected argument '") + arg + "'";
    }
    return line;
  }
  if (!line.timeZone.empty() && line.eventFiles.empty()) {
    line.request = Request::kWrong;
    line.wrong = "--timezone goes with --events";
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
