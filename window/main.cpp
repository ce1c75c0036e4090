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

#include "command_line.h"
#include "event_files.h"
#include "font_coverage.h"
#include "main_window.h"

namespace {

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
    case Request::kHelp:
      std::fputs(Usage().c_str(), stdout);
      return 0;
    case Request::kVersion:
      std::fputs("monthpage " MONTHPAGE_VERSION "\n", stdout);
      return 0;
    case Request::kListHolidays:
      std::fputs(HolidayRegionList().c_str(), stdout);
      return 0;
    case Request::kWrong:
      std::fprintf(stderr, "monthpage: %s\n%s", line.wrong.c_str(), Usage().c_str());
      return 2;
    case Request::kRun:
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
  const SharedSettings& shared = line.shared;
  if (shared.page.texts) {
    QuietMissingScriptWarnings();
    const std::string notice = MissingFontNotice(AllTexts(*shared.page.texts));
    if (!notice.empty()) std::fprintf(stderr, "monthpage: %s\n", notice.c_str());
  }
  TForm1 form;
  form.SetPageOptions(shared.page);
  form.SetHolidays(shared.holidays);
  form.show();
  // Settings the file could not give are told once; the window uses their defaults.
  if (!line.settingsProblems.empty()) {
    std::string told;
    for (const std::string& problem : line.settingsProblems) {
      told += (told.empty() ? "" : "\n") + problem;
    }
    form.HandleError(QString::fromStdString(told));
  }
  // A bad events file is told in the message box; the window opens without events.
  if (!shared.eventFiles.empty()) {
    form.LoadEvents(shared.eventFiles, shared.timeZone.empty() ? LocalTimeZone() : shared.timeZone);
  }
  return QApplication::exec();
}
