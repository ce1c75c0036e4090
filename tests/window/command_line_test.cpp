// SPDX-License-Identifier: MIT
// The monthpage program started as a process: its own options work without a
// display, a wrong option is refused with the usage, an X display that cannot
// be reached is named in one line, and Qt's options still reach Qt.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "child_process.h"

namespace {

struct Outcome {
  int status = -1;
  QString out, err;
  bool finished = false;
};

// No display of any kind unless the case gives one.
QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  return env;
}

Outcome Start(const QStringList& args, const QProcessEnvironment& env, int waitMs = 30000) {
  ChildOptions options;
  options.environment = env;
  options.timeoutMs = waitMs;
  const ChildResult run = RunChild(MONTHPAGE_EXE, args, options);
  return {run.exitCode, QString::fromStdString(run.out), QString::fromStdString(run.err),
          run.finished};
}

struct Case {
  const char* name;
  QStringList args;
  const char* display;  // DISPLAY, or nullptr for none
  int status;
  const char* out;      // what standard output starts with ("" for nothing at all)
  const char* errLine;  // the first line of standard error ("" for nothing at all)
  bool usageOnErr;
};

// A display number no X server here uses: nothing listens on its socket.
constexpr char kDeadDisplay[] = ":4711";

const Case kCases[] = {
    {"Help", {"--help"}, nullptr, 0, "Usage: monthpage [OPTION]...", "", false},
    {"Version", {"--version"}, nullptr, 0, "monthpage 7.1.0\n", "", false},
    {"VersionEvenWithADeadDisplay", {"--version"}, kDeadDisplay, 0, "monthpage 7.1.0\n", "", false},
    {"UnknownLongOption",
     {"--colour"},
     nullptr,
     2,
     "",
     "monthpage: unrecognized option '--colour'",
     true},
    {"UnknownShortOption", {"-q"}, nullptr, 2, "", "monthpage: invalid option '-q'", true},
    {"Argument", {"2008"}, nullptr, 2, "", "monthpage: unexpected argument '2008'", true},
    // The events options are checked before any window system is asked for.
    {"UnknownTimeZone", {"--events", "x.ics", "--timezone", "Mars/Olympus_Mons"}, nullptr, 2, "",
     "monthpage: unknown time zone 'Mars/Olympus_Mons' (a name such as Europe/Berlin, or UTC)",
     true},
    {"TimeZoneWithoutEvents", {"--timezone=UTC"}, nullptr, 2, "",
     "monthpage: --timezone goes with --events", true},
    {"EventsWithoutFile", {"--events"}, nullptr, 2, "",
     "monthpage: option '--events' requires an argument", true},
    // So are the page's options.
    {"UnknownLocale", {"--locale", "xx_YY"}, nullptr, 2, "", "monthpage: unknown locale 'xx_YY'",
     true},
    {"UnknownWeekNumbers", {"--week-numbers=iso8601"}, nullptr, 2, "",
     "monthpage: unknown week numbers 'iso8601' (none, iso or us)", true},
    // And the holidays', whose list needs no display.
    {"UnknownHolidayRegion", {"--holidays", "DE,DE-XX"}, nullptr, 2, "",
     "monthpage: unknown holiday region 'DE-XX' (see --holidays list)", true},
    {"UnknownHolidayNames", {"--holiday-names=klingon"}, nullptr, 2, "",
     "monthpage: unknown holiday names 'klingon' (page, local or a two-letter language code such "
     "as de)", true},
    {"HolidaysList", {"--holidays", "list"}, nullptr, 0, "AT ", "", false},
    {"DeadDisplay", {}, kDeadDisplay, 1, "", "monthpage: cannot open display \":4711\"", false},
    // Qt's own option names the display.
    {"DeadDisplayOption",
     {"-display", kDeadDisplay},
     nullptr,
     1,
     "",
     "monthpage: cannot open display \":4711\"",
     false},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersAsAGnuProgram) {
  const Case& c = GetParam();
  QProcessEnvironment env = WithoutDisplay();
  if (c.display != nullptr) env.insert("DISPLAY", c.display);
  const Outcome run = Start(c.args, env);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.status, c.status);
  if (c.out[0] == '\0') {
    EXPECT_EQ(run.out, "");
  } else {
    EXPECT_TRUE(run.out.startsWith(c.out)) << run.out.toStdString();
  }
  if (c.errLine[0] == '\0') {
    EXPECT_EQ(run.err, "");
    return;
  }
  const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), c.errLine);
  if (c.usageOnErr) {
    EXPECT_TRUE(run.err.contains("Usage: monthpage [OPTION]...")) << run.err.toStdString();
  } else {
    EXPECT_EQ(lines.size(), 1) << run.err.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Help lists both of the program's options, and tells where the settings file is.
TEST(CommandLineHelp, ListsHelpAndVersion) {
  const Outcome run = Start({"--help"}, WithoutDisplay());
  EXPECT_TRUE(run.out.contains("--help"));
  EXPECT_TRUE(run.out.contains("--version"));
  EXPECT_TRUE(run.out.contains("$XDG_CONFIG_HOME/monthpage/monthpage.conf"));
}

// Qt's options go to Qt: with no display anywhere, "-platform offscreen"
// (and "-style" with its value) still brings the window up and keeps it
// running until it is ended.
TEST(CommandLineQtOptions, ReachQt) {
  const Outcome run =
      Start({"-platform", "offscreen", "-style", "fusion"}, WithoutDisplay(), 3000);
  EXPECT_FALSE(run.finished) << "ended with " << run.status << ": " << run.err.toStdString();
}

}  // namespace
