// SPDX-License-Identifier: MIT
// monthpage's command line: its own options, Qt's window options stepped
// over, and the one line said when the window system cannot start.
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "shared_options.h"

// kListHolidays: --holidays list, the regions listed and no window.
enum class Request { kRun, kHelp, kVersion, kListHolidays, kWrong };

struct CommandLine {
  Request request = Request::kRun;
  std::string wrong;    // the message for Request::kWrong
  QByteArray platform;  // from -platform, if given
  QByteArray display;   // from -display, if given
  SharedSettings shared;  // the options both programs take: events, their zone, the page's options
  // The settings file's keys that could not be used (settings_file.h), one
  // line each, for the window to tell once it is up.
  std::vector<std::string> settingsProblems;
};

// The text of --help, also shown after a wrong argument.
std::string Usage();

// Reads our options and steps over Qt's, so a wrong argument is refused
// before any window system is asked for; then the settings file, for what
// the command line leaves unsaid.
CommandLine Parse(int argc, char** argv);

// The window system Qt will use, as far as can be told before it starts.
QByteArray ChosenPlatform(const CommandLine& line);

bool IsX11(const QByteArray& platform);

// The X display Qt will try: the -display option, else $DISPLAY.
QByteArray ChosenDisplay(const CommandLine& line);

// What the user is told, in one line, when the window system cannot start.
std::string CannotStart(const CommandLine& line);
