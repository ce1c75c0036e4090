// SPDX-License-Identifier: MIT
// The window's settings file, read through the table of shared options: keys
// taken, a bad value or an unknown key told and left at its default, the
// command line winning; and the window showing, saving and printing the page
// those settings describe.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "image_canvas.h"
#include "main_window.h"
#include "modal_dialog.h"
#include "settings_file.h"

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // Writes the file and reads it, the command line having given `given`.
  std::vector<std::string> Read(const QByteArray& text, const std::set<std::string>& given = {}) {
    QFile file(Path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    return ReadSettingsFile(Path(), given, settings);
  }
  QString Path() const { return dir.filePath("monthpage.conf"); }
  std::string Key(const char* key, const std::string& message) const {
    return Path().toStdString() + ", key \"" + key + "\": " + message;
  }

  QTemporaryDir dir;
  SharedSettings settings;
};

TEST_F(SettingsFile, KeysAreTheOptionsWithoutTheirDashes) {
  const std::vector<std::string> problems = Read(
      "locale = de_DE\nweek-start = locale\nweek-numbers = iso\ndigits = latin\n"
      "events = holidays.ics, /srv/birthdays.ics\ntimezone = Europe/Berlin\nmini-months = true\n");
  EXPECT_EQ(problems, std::vector<std::string>());
  ASSERT_NE(settings.page.texts, nullptr);
  EXPECT_EQ(settings.page.texts->monthNames[1], "FEBRUAR");
  EXPECT_EQ(settings.page.firstWeekday, 2);  // Monday in Germany
  EXPECT_EQ(settings.page.weekNumbers, WeekNumbering::kIso);
  // A relative name is in the settings' folder.
  EXPECT_EQ(
      settings.eventFiles,
      std::vector<std::string>({dir.filePath("holidays.ics").toStdString(), "/srv/birthdays.ics"}));
  EXPECT_EQ(settings.timeZone, "Europe/Berlin");
  EXPECT_TRUE(settings.page.miniMonths);
}

TEST_F(SettingsFile, BadValuesAndUnknownKeysKeepTheirDefaultsAndAreTold) {
  // The messages are the renderer's for the same values.
  const std::vector<std::string> problems = Read(
      "colour = red\nlocale = xx_YY\nweek-numbers = iso\nweek-start = monday\n"
      "mini-months = sometimes\n[page]\ndigits = latin\n");
  EXPECT_EQ(problems,
            std::vector<std::string>({
                Key("colour", "no such setting"),
                Key("locale", "unknown locale 'xx_YY'"),
                Key("mini-months", "'sometimes' is neither true nor false"),
                Key("page/digits", "no such setting"),
                Key("week-start",
                    "unknown first weekday 'monday' (sun, mon, tue, wed, thu, fri, sat or locale)"),
            }));
  EXPECT_EQ(settings.page.texts, nullptr);
  EXPECT_EQ(settings.page.firstWeekday, 1);
  EXPECT_EQ(settings.page.weekNumbers, WeekNumbering::kIso);  // the good key is taken
  EXPECT_FALSE(settings.page.miniMonths);
}

TEST_F(SettingsFile, ATimeZoneWithoutEventsIsToldAndDropped) {
  EXPECT_EQ(Read("timezone = UTC\n"),
            std::vector<std::string>({Key("timezone", "--timezone goes with --events")}));
  EXPECT_EQ(settings.timeZone, "");
}

TEST_F(SettingsFile, TheCommandLineWins) {
  // As the command line read them: --locale fr_FR --week-numbers us.
  FindSharedOption("--locale")->read("fr_FR", settings);
  FindSharedOption("--week-numbers")->read("us", settings);
  // The file's own values for those keys, bad or good, are not used or told.
  const std::vector<std::string> problems = Read(
      "locale = xx_YY\nweek-numbers = iso\nweek-start = mon\n", {"--locale", "--week-numbers"});
  EXPECT_EQ(problems, std::vector<std::string>());
  EXPECT_EQ(settings.page.texts->monthNames[1], "FÉVRIER");
  EXPECT_EQ(settings.page.weekNumbers, WeekNumbering::kUs);
  EXPECT_EQ(settings.page.firstWeekday, 2);
}

// The regions as a list in the file's own way of writing one; the names'
// language follows the locale unless asked otherwise.
TEST_F(SettingsFile, HolidaysAndTheirNames) {
  struct Case {
    const char* text;
    std::vector<std::string> regions;
    std::string language;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"holidays = de, DE-BY\n", {"DE", "DE-BY"}, "en", {}},
      {"holidays = US\nlocale = de_DE\n", {"US"}, "de_DE", {}},
      {"holidays = US\nholiday-names = local\nlocale = de_DE\n", {"US"}, "local", {}},
      {"holidays = DE-XX, DE\n", {}, "en",
       {"holidays", "unknown holiday region 'DE-XX' (see --holidays list)"}},
      {"holidays = list\n", {}, "en", {"holidays", "'list' is for the command line"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    settings = SharedSettings();
    const std::vector<std::string> problems = Read(c.text);
    std::vector<std::string> expected;
    if (!c.problems.empty()) expected.push_back(Key(c.problems[0].c_str(), c.problems[1]));
    EXPECT_EQ(problems, expected);
    std::vector<std::string> regions;
    for (const RegionInfo* region : settings.holidays.regions) regions.emplace_back(region->code);
    EXPECT_EQ(regions, c.regions);
    EXPECT_EQ(settings.holidays.language, c.language);
    EXPECT_FALSE(settings.listHolidays);
  }
}

TEST_F(SettingsFile, NoFileNoSettings) {
  EXPECT_EQ(ReadSettingsFile(dir.filePath("none.conf"), {}, settings), std::vector<std::string>());
  EXPECT_EQ(settings.page.texts, nullptr);
  EXPECT_EQ(settings.page.firstWeekday, 1);
}

// The window with German settings: Monday first, ISO week numbers.
class WindowWithSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    FindSharedOption("--locale")->read("de_DE", settings);
    FindSharedOption("--week-start")->read("locale", settings);
    FindSharedOption("--week-numbers")->read("iso", settings);
    FinishSharedSettings(settings);
    form = std::make_unique<TForm1>();
    form->SetErrorHandler([this](const QString& message) { errors.push_back(message); });
    form->SetPageOptions(settings.page);
    form->show();
    form->Edit1->setText("2008");
    form->Edit2->setText("2");
    form->Button1->click();
    ASSERT_TRUE(form->Image1->isVisibleTo(form.get()));
  }

  QImage Expected() const {
    ImageCanvas canvas(561, 353);
    DrawMonth({2008, 2, settings.page}, canvas);
    return canvas.Image().convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir dir;
  SharedSettings settings;
  std::unique_ptr<TForm1> form;
  std::vector<QString> errors;
};

TEST_F(WindowWithSettings, ShowsAndDescribesThePageInItsLanguage) {
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == Expected());
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form->Image1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(QAccessible::Description).toStdString(), "calendar page, FEBRUAR 2008");
}

TEST_F(WindowWithSettings, SavesThePageAsShown) {
  const QString file = dir.filePath("februar.bmp");
  ModalDialogDriver driver(AcceptFile(file, "other (*)"));
  form->saveimage1->trigger();
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(QImage(file, "BMP").convertToFormat(QImage::Format_RGB32) == Expected());
}

TEST_F(WindowWithSettings, PrintsThePageAsShown) {
  // A PDF file chosen as the printer: the page as lines and text.
  const QString file = dir.filePath("print.pdf");
  form->CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
  form->CurrentPrinter().setOutputFileName(file);
  form->print1->trigger();
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  QProcess text;
  text.start("pdftotext", {"-layout", file, "-"});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  // Monday first, and 1 February 2008 in ISO week 5.
  EXPECT_TRUE(printed.contains("FEBRUAR 2008")) << printed.toStdString();
  EXPECT_LT(printed.indexOf("MO"), printed.indexOf("SO")) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QRegularExpression("\\b5\\s+1\\s+2\\s+3\\b")))
      << printed.toStdString();
}

}  // namespace
