// SPDX-License-Identifier: MIT
// The program's entry: its own options, then one window and the event loop.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "main_window.h"

namespace {

constexpr char kUsage[] =
    "Usage: monthpage [OPTION]... [QT OPTION]...\n"
    "Show one month of the calendar as a page: type a year and a month, press \"ok\".\n"
    "The page can be saved as a BMP file and printed from the \"main\" menu.\n"
    "\n"
    "  --help      display this help and exit\n"
    "  --version   output version information and exit\n"
    "\n"
    "Qt's window options are passed on, e.g. -platform NAME, -display DISPLAY,\n"
    "-style STYLE, -geometry GEOMETRY.\n"
    "monthpage-render draws the same page into a file without a display.\n";

// Qt's own options, which QApplication takes out of the arguments; each with
// whether a value follows. Qt accepts them with one dash or two.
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

enum class Request { Run, Help, Version, Wrong };

struct CommandLine {
  Request request = Request::Run;
  std::string wrong;    // the message for Request::Wrong
  QByteArray platform;  // from -platform, if given
  QByteArray display;   // from -display, if given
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

// Reads our options and steps over Qt's, so a wrong argument is refused
// before any window system is asked for.
CommandLine Parse(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0) return {Request::Help, {}, {}, {}};
    if (std::strcmp(arg, "--version") == 0) return {Request::Version, {}, {}, {}};
    if (const QtOption* option = FindQtOption(arg)) {
      if (!option->takesValue || std::strchr(arg, '=') != nullptr) continue;
      if (i + 1 >= argc) {
        line.request = Request::Wrong;
        line.wrong = std::string("option '") + arg + "' requires an argument";
        return line;
      }
      const QByteArray value = argv[++i];
      if (std::strcmp(option->name, "platform") == 0) line.platform = value;
      if (std::strcmp(option->name, "display") == 0) line.display = value;
      continue;
    }
    line.request = Request::Wrong;
    if (std::strncmp(arg, "--", 2) == 0) {
      line.wrong = std::string("unrecognized option '") + arg + "'";
    } else if (arg[0] == '-' && arg[1] != '\0') {
      line.wrong = std::string("invalid option '") + arg + "'";
    } else {
      line.wrong = std::string("unexpected argument '") + arg + "'";
    }
    return line;
  }
  return line;
}

// The window system Qt will use, as far as can be told before it starts.
QByteArray ChosenPlatform(const CommandLine& line) {
  if (!line.platform.isEmpty()) return line.platform;
  return qgetenv("QT_QPA_PLATFORM");
}

bool IsX11(const QByteArray& platform) { return platform.isEmpty() || platform.startsWith("xcb"); }

// The X display Qt will try: the -display option, else $DISPLAY.
QByteArray ChosenDisplay(const CommandLine& line) {
  if (!line.display.isEmpty()) return line.display;
  return qgetenv("DISPLAY");
}

// What the user is told, in one line, when the window system cannot start.
std::string CannotStart(const CommandLine& line) {
  const QByteArray platform = ChosenPlatform(line);
  if (IsX11(platform)) {
    return "monthpage: cannot open display \"" + ChosenDisplay(line).toStdString() + "\"\n";
  }
  return "monthpage: cannot start the window system \"" + platform.toStdString() + "\"\n";
}

// Qt reports a window system it cannot reach with a few warnings and then a
// fatal message that aborts the process. While the application object is
// made, the warnings are held back; a fatal message becomes our one line and
// exit status 1. If the start succeeds, what was held back is passed on.
std::string startFailure;
std::vector<std::pair<QtMsgType, QString>> heldBack;
QtMessageHandler previousHandler = nullptr;

void HoldBackWhileStarting(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtFatalMsg) {
    std::fputs(startFailure.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  (void)context;
  heldBack.emplace_back(type, message);
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = Parse(argc, argv);
  switch (line.request) {
    case Request::Help:
      std::fputs(kUsage, stdout);
      return 0;
    case Request::Version:
      std::fputs("monthpage " MONTHPAGE_VERSION "\n", stdout);
      return 0;
    case Request::Wrong:
      std::fprintf(stderr, "monthpage: %s\n%s", line.wrong.c_str(), kUsage);
      return 2;
    case Request::Run:
      break;
  }

  // Nothing to show a window on: say so rather than let Qt abort.
  if (IsX11(ChosenPlatform(line)) && ChosenDisplay(line).isEmpty() &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs("monthpage: no display found (monthpage-render draws a page without one)\n", stderr);
    return 1;
  }

  startFailure = CannotStart(line);
  previousHandler = qInstallMessageHandler(HoldBackWhileStarting);
  QApplication app(argc, argv);
  qInstallMessageHandler(previousHandler);
  for (const auto& [type, message] : heldBack) {
    qt_message_output(type, QMessageLogContext(), message);
  }
  heldBack.clear();

  ConfigureApplication();
  TForm1 form;
  Form1 = &form;
  form.show();
  const int status = QApplication::exec();
  Form1 = nullptr;
  return status;
}
