// SPDX-License-Identifier: MIT
// monthpage-render --holidays as a whole process: the holidays of official
// lists in their days' cells of a PDF (read back with pdftotext -bbox), the
// list of regions, an unknown region refused with nothing written, the
// years before a region's known law told once, a calendar's copy of a
// holiday drawn once, and no module loaded for holidays alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "calendar_engine.h"
#include "pdf_pages.h"
#include "render_process.h"

namespace {

// The words of a day's cell on a month's PDF page (points are the page's
// 96-dpi pixels * 0.75): 62 x 39 pixels, the columns from firstWeekday (1
// Sunday .. 7 Saturday), the first week row's top at 78.
std::vector<QString> WordsOfDay(const std::vector<PdfWord>& page, int32_t year, int month, int day,
                                int firstWeekday = 1) {
  const int first = CalendarEngine::ForMonth(year, month).Weekday;  // 1 = Sunday
  const int place = (first - firstWeekday + 7) % 7 + day - 1;
  const double left = 62.0 * (place % 7 + 1) * 0.75, top = 39.0 * (place / 7 + 2) * 0.75;
  std::vector<QString> words;
  for (const PdfWord& word : page) {
    const double x = (word.left + word.right) / 2, y = (word.top + word.bottom) / 2;
    if (x > left && x < left + 62 * 0.75 && y > top && y < top + 39 * 0.75) {
      words.push_back(word.text);
    }
  }
  return words;
}

bool HasWordStarting(const std::vector<QString>& words, const QString& start) {
  for (const QString& word : words) {
    if (word.startsWith(start)) return true;
  }
  return false;
}

struct DayWord {
  int month;
  int day;
  const char* word;  // the first word of the holiday's line (the line may be cut)
};

struct PdfCase {
  const char* name;
  QStringList args;  // before YEAR MONTHS FILE
  int32_t year;
  const char* months;
  int firstWeekday;
  std::vector<DayWord> holidays;
};

void PrintTo(const PdfCase& c, std::ostream* out) { *out << c.name; }

const PdfCase kPdfs[] = {
    // Bavaria's public holidays of 2027 in German (the Bavarian law on
    // public holidays; Easter 2027 is 28 March), weeks from Monday.
    {"BavariaInGerman",
     {"--holidays", "DE-BY", "--locale", "de_DE", "--week-start", "locale"},
     2027,
     "all",
     2,
     {{1, 1, "Neujahr"},
      {1, 6, "Heilige"},
      {3, 26, "Karfreitag"},
      {3, 29, "Ostermontag"},
      {5, 1, "Tag"},
      {5, 6, "Christi"},
      {5, 17, "Pfingstmontag"},
      {5, 27, "Fronleichnam"},
      {8, 15, "Mariä"},
      {10, 3, "Tag"},
      {11, 1, "Allerheiligen"},
      {12, 25, "1."},
      {12, 26, "2."}}},
    // OPM: Juneteenth, Saturday 19 June 2021, is observed on Friday 18 June.
    {"JuneteenthObserved", {"--holidays", "us"}, 2021, "6", 1, {{6, 18, "Juneteenth"}}},
    // GOV.UK 2022: the spring bank holiday moved to Thursday 2 June, and
    // the Platinum Jubilee bank holiday on Friday 3 June.
    {"PlatinumJubilee",
     {"--holidays", "GB-ENG"},
     2022,
     "6",
     1,
     {{6, 2, "Spring"}, {6, 3, "Platinum"}}},
};

class RenderHolidays : public RenderProcess, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(RenderHolidays, HolidaysInTheirDaysCells) {
  const PdfCase& c = GetParam();
  const QString pdf = PathOf("holidays.pdf");
  const Result run = Render(c.args + QStringList{QString::number(c.year), c.months, pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::vector<PdfWord>> pages = WordsInPdf(pdf.toStdString());
  const int firstMonth = QString(c.months) == "all" ? 1 : QString(c.months).toInt();
  ASSERT_EQ(pages.size(), QString(c.months) == "all" ? 12u : 1u);
  for (const DayWord& holiday : c.holidays) {
    const auto& page = pages[static_cast<std::size_t>(holiday.month - firstMonth)];
    EXPECT_TRUE(HasWordStarting(
        WordsOfDay(page, c.year, holiday.month, holiday.day, c.firstWeekday), holiday.word))
        << holiday.month << "/" << holiday.day << " " << holiday.word;
  }
}

INSTANTIATE_TEST_SUITE_P(OfficialLists, RenderHolidays, ::testing::ValuesIn(kPdfs),
                         [](const auto& info) { return std::string(info.param.name); });

// Juneteenth itself, 19 June 2021, is also listed, as the law names it.
TEST_F(RenderProcess, HolidayAndItsObservedDayBothShown) {
  const QString pdf = PathOf("june.pdf");
  ASSERT_EQ(Render({"--holidays", "US", "2021", "6", pdf}).exitCode, 0);
  const std::vector<std::vector<PdfWord>> pages = WordsInPdf(pdf.toStdString());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(HasWordStarting(WordsOfDay(pages[0], 2021, 6, 19), "Juneteenth"));
  EXPECT_FALSE(HasWordStarting(WordsOfDay(pages[0], 2021, 6, 17), "Juneteenth"));
}

// 25 countries, Germany's 16 states, Britain's 4 nations, Australia's 8
// states and territories, Canada's 13 provinces and territories: 66 lines
// of code, English name, languages and first year, with no display.
TEST_F(RenderProcess, HolidaysListNamesEveryRegion) {
  const Result run = Render({"--holidays", "list"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), 66);
  static const QRegularExpression kLine(
      "^([A-Z]{2}(-[A-Z0-9]{1,3})?) +(\\S.*\\S) +([a-z]{2}(,[a-z]{2})*) +(-?[0-9]+)$");
  int columnOfName = -1;
  for (const QString& line : lines) {
    const QRegularExpressionMatch m = kLine.match(line);
    ASSERT_TRUE(m.hasMatch()) << line.toStdString();
    // The columns line up.
    if (columnOfName < 0) columnOfName = m.capturedStart(3);
    EXPECT_EQ(m.capturedStart(3), columnOfName) << line.toStdString();
  }
  EXPECT_TRUE(lines.filter(QRegularExpression("^DE-BY +Bavaria +de +1995$")).size() == 1)
      << run.out;
}

TEST_F(RenderProcess, UnknownHolidayRegionIsRefusedAndNothingWritten) {
  struct Case {
    QStringList args;
    std::string message;
  };
  const Case cases[] = {
      {{"--holidays", "DE-XX"}, "unknown holiday region 'DE-XX' (see --holidays list)"},
      {{"--holidays", "US,ZZ"}, "unknown holiday region 'ZZ' (see --holidays list)"},
      {{"--holidays", "DE", "--holidays", "Bavaria"},
       "unknown holiday region 'Bavaria' (see --holidays list)"},
  };
  for (const Case& c : cases) {
    const Result run = Render(c.args + QStringList{"2027", "5", PathOf("may.png")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "monthpage-render: " + c.message + "\n");
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(" ").toStdString();
  }
  const Result names = Render({"--holiday-names", "german", "2027", "5", PathOf("may.png")});
  EXPECT_EQ(names.exitCode, 2);
  EXPECT_EQ(names.err.substr(0, names.err.find('\n')),
            "monthpage-render: unknown holiday names 'german' (page, local or a two-letter "
            "language code such as de)");
  EXPECT_TRUE(Entries().isEmpty());
}

// Bavaria's law is known from 1995: four years of pages, said once, and
// the pages drawn.
TEST_F(RenderProcess, YearsBeforeTheKnownLawAreToldOnce) {
  const Result run =
      Render({"--holidays", "DE-BY", "1993:1996", "all", PathOf("years.pdf")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err,
            "monthpage-render: holidays of DE-BY are known from 1995; earlier pages are drawn "
            "without them\n");
  const std::vector<std::vector<PdfWord>> pages = WordsInPdf(PathOf("years.pdf").toStdString());
  ASSERT_EQ(pages.size(), 48u);
  EXPECT_FALSE(HasWordStarting(WordsOfDay(pages[0], 1993, 1, 1), "New"));
  EXPECT_TRUE(HasWordStarting(WordsOfDay(pages[24], 1995, 1, 1), "New"));
}

// A calendar that holds New Year's Day itself (its own way of writing it)
// and a party: the day's cell has the holiday once, and the party.
TEST_F(RenderProcess, CalendarsCopyOfAHolidayIsDrawnOnce) {
  const QString ics = PathOf("year.ics");
  QFile file(ics);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
      "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270101\r\nSUMMARY:new year's day \r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20270101\r\nSUMMARY:Party\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n");
  file.close();
  const QString pdf = PathOf("january.pdf");
  const Result run = Render({"--holidays", "DE", "--events", ics, "2027", "1", pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::vector<PdfWord>> pages = WordsInPdf(pdf.toStdString());
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<QString> words = WordsOfDay(pages[0], 2027, 1, 1);
  EXPECT_EQ(std::count_if(words.begin(), words.end(),
                          [](const QString& w) { return w.startsWith("New", Qt::CaseInsensitive); }),
            1)
      << QStringList(words.begin(), words.end()).join(" ").toStdString();
  EXPECT_TRUE(HasWordStarting(words, "Party"));
}

// Holidays are rules in the program itself: a run with them loads neither
// libical nor the events module.
TEST_F(RenderProcess, HolidaysLoadNoModule) {
  const Result run = RunBare(MONTHPAGE_RENDER, {"--holidays", "DE-BY", "2027", "1",
                                                PathOf("january.png")},
                             {}, {}, {"LD_DEBUG=files"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err.find("libical.so"), std::string::npos);
  EXPECT_EQ(run.err.find("monthpage-events.so"), std::string::npos);
}

// On a year's sheet the holidays are marked and listed under their month.
TEST_F(RenderProcess, YearSheetListsTheHolidays) {
  const QString pdf = PathOf("2027.pdf");
  const Result run = Render({"--sheet", "year", "--holidays", "DE-BY", "2027", "all", pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QString text = TextInPdf(pdf.toStdString());
  for (const char* name : {"Epiphany", "Whit Monday", "Corpus Christi", "All Saints"}) {
    EXPECT_TRUE(text.contains(name)) << name;
  }
}

}  // namespace
