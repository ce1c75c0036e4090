// SPDX-License-Identifier: MIT
// The window's settings file, $XDG_CONFIG_HOME/monthpage/monthpage.conf: the
// options both programs take, in Qt's INI format, keys named like the options
// without their dashes ("locale = de_DE", "week-numbers = iso", "events =
// holidays.ics, birthdays.ics"; an option without a value is true or false:
// "mini-months = true"), so that a window opened from the desktop's menu
// shows the user's calendar. Options on the command line win. A bad
// value or an unknown key does not stop the window: that setting keeps its
// default, and the window tells which, once.
#pragma once

#include <QString>
#include <set>
#include <string>
#include <vector>

#include "shared_options.h"

// Where the window reads its settings: the monthpage folder in
// $XDG_CONFIG_HOME (~/.config when unset).
QString SettingsFilePath();

// Reads the file at path (none there: nothing to read) into settings, every
// key but the options named in `given` ("--locale"), which the command line
// gave; then finishes the settings (FinishSharedSettings). A setting of the
// file that cannot be read, or does not go with the rest, keeps its default.
// Returns one line for each such setting: the file, the key and the message
// the option gives for that value. Throws UsageError when the command line's
// own options do not go together.
std::vector<std::string> ReadSettingsFile(const QString& path, const std::set<std::string>& given,
                                          SharedSettings& settings);
