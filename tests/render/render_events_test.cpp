// SPDX-License-Identifier: MIT
// monthpage-render --events as a whole process: the holidays of a year in
// their days' cells of a PDF (read back with pdftotext -bbox), bad events
// files refused with exit status 2 and nothing written, and libical loaded
// only when events are asked for.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calendar_engine.h"
#include "render_process.h"

namespace {

const QString kHolidays = MONTHPAGE_EVENTS_DATA "/holidays.ics";

struct Word {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

// The words of each page of a PDF with their boxes, in points.
std::vector<std::vector<Word>> PdfWords(const QString& file) {
  QProcess run;
  run.start("pdftotext", {"-bbox", file, "-"});
  EXPECT_TRUE(run.waitForFinished(60000));
  const QString xml = QString::fromUtf8(run.readAllStandardOutput());
  std::vector<std::vector<Word>> pages;
  static const QRegularExpression kTag(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  for (auto it = kTag.globalMatch(xml); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0) == "<page ") {
      pages.emplace_back();
      continue;
    }
    QString text = m.captured(5);
    text.replace("&apos;", "'").replace("&amp;", "&").replace("&quot;", "\"");
    if (!pages.empty()) {
      pages.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                              m.captured(3).toDouble(), m.captured(4).toDouble(),
                              text.toStdString()});
    }
  }
  return pages;
}

// A day's cell on the PDF page, in points (the page's 96-dpi pixels * 0.75):
// 62 x 39 pixels, day 1 in the column of the month's first weekday, the
// first week row with its top at 78.
struct Cell {
  double left, top, right, bottom;
};

Cell CellOf(int32_t year, int month, int day) {
  const int first = CalendarEngine::ForMonth(year, month).Weekday;  // 1 = Sunday
  const int place = first - 1 + day - 1;
  const int column = place % 7 + 1;
  const int row = place / 7 + 1;
  const double x = 62.0 * column, y = 39.0 * (row + 1);
  return {x * 0.75, y * 0.75, (x + 62) * 0.75, (y + 39) * 0.75};
}

TEST_F(RenderProcess, HolidaysStandInTheirDaysCellsOfAYearPdf) {
  const QString pdf = PathOf("year.pdf");
  const Result run = Render({"--events", kHolidays, "--timezone", "UTC", "2027", "all", pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::vector<Word>> pages = PdfWords(pdf);
  ASSERT_EQ(pages.size(), 12u);

  // Each holiday's words, by month and day, as the file gives them.
  struct Holiday {
    int month, day;
    std::vector<std::string> words;
  };
  const Holiday holidays[] = {
      {1, 1, {"New", "Year's", "Day"}}, {3, 26, {"Good", "Friday"}},
      {3, 29, {"Easter", "Monday"}},    {5, 1, {"Labour", "Day"}},
      {5, 9, {"Europe", "Day"}},        {5, 9, {"Mother's", "Day"}},
      {12, 25, {"Christmas"}},          {12, 26, {"Christmas"}},
  };
  std::map<int, int> wordsPerMonth;
  for (const Holiday& holiday : holidays) {
    const Cell cell = CellOf(2027, holiday.month, holiday.day);
    for (const std::string& text : holiday.words) {
      bool found = false;
      for (const Word& word : pages[static_cast<std::size_t>(holiday.month - 1)]) {
        found = found || (word.text == text && word.xMin >= cell.left && word.xMax <= cell.right &&
                          word.yMin >= cell.top && word.yMax <= cell.bottom);
      }
      EXPECT_TRUE(found) << "'" << text << "' in the cell of " << holiday.month << "/"
                         << holiday.day;
    }
    wordsPerMonth[holiday.month] += static_cast<int>(holiday.words.size());
  }
  // Nothing else: each page has its title, seven weekdays, its day numbers
  // and the holidays' words.
  for (int month = 1; month <= 12; ++month) {
    const int days = CalendarEngine::ForMonth(2027, month).MonthDays.at(month);
    EXPECT_EQ(pages[static_cast<std::size_t>(month - 1)].size(),
              static_cast<std::size_t>(2 + 7 + days + wordsPerMonth[month]))
        << month;
  }
}

TEST_F(RenderProcess, EventsFromStandardInputAreThoseOfTheFile) {
  const Result fromFile =
      Render({"--events", kHolidays, "--timezone", "UTC", "2027", "5", PathOf("file.png")});
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  const Result fromInput = RunBare(
      "/bin/bash",
      {"-c", "exec \"$0\" --events - --timezone UTC 2027 5 \"$1\" < \"$2\"", MONTHPAGE_RENDER,
       PathOf("input.png"), kHolidays});
  ASSERT_EQ(fromInput.exitCode, 0) << fromInput.err;
  const Result plain = Render({"2027", "5", PathOf("plain.png")});
  QFile a(PathOf("file.png")), b(PathOf("input.png")), c(PathOf("plain.png"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && c.open(QIODevice::ReadOnly));
  const QByteArray file = a.readAll(), input = b.readAll(), none = c.readAll();
  EXPECT_EQ(file, input);
  EXPECT_NE(file, none);
}

TEST_F(RenderProcess, SummariesThatAreNotUtf8AreDrawn) {
  const QString ics = PathOf("latin1.ics");
  QFile file(ics);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270105\n"
             "SUMMARY:Caf\xE9 \xFF\xFE\nEND:VEVENT\nEND:VCALENDAR\n");
  file.close();
  for (const char* name : {"page.png", "page.svg", "page.pdf"}) {
    const Result run = Render({"--events", ics, "--timezone", "UTC", "2027", "1", PathOf(name)});
    EXPECT_EQ(run.exitCode, 0) << name << run.err;
    EXPECT_TRUE(QFile::exists(PathOf(name))) << name;
  }
}

struct BadCase {
  const char* name;
  const char* content;  // the events file's text; nullptr: no such file
  QStringList options;  // before the events file
  std::string message;  // standard error's first line, after "monthpage-render: "; FILE for the file
};

const BadCase kBad[] = {
    {"MissingFile", nullptr, {}, "FILE: No such file or directory"},
    {"NotICalendar",
     "Dear Ada,\nsee you on Tuesday.\n",
     {},
     "FILE:1: not an iCalendar file (it does not begin with BEGIN:VCALENDAR)"},
    {"NeverEnded",
     "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20270101T100000Z\n",
     {},
     "FILE:2: BEGIN:VEVENT is never ended"},
    {"UnknownZone",
     "BEGIN:VCALENDAR\nEND:VCALENDAR\n",
     {"--timezone", "Mars/Olympus_Mons"},
     "unknown time zone 'Mars/Olympus_Mons' (a name such as Europe/Berlin, or UTC)"},
    // Zone names are quoted as the shell would write them and shortened: a
    // newline split the message in two, 5,000 characters were all echoed.
    {"ZoneWithANewline",
     "BEGIN:VCALENDAR\nEND:VCALENDAR\n",
     {"--timezone", "Europe/\nBerlin"},
     "unknown time zone $'Europe/\\nBerlin' (a name such as Europe/Berlin, or UTC)"},
    {"VeryLongZone",
     "BEGIN:VCALENDAR\nEND:VCALENDAR\n",
     {"--timezone", QString(5000, 'x')},
     "unknown time zone '" + std::string(60, 'x') +
         "\u2026' (a name such as Europe/Berlin, or UTC)"},
    // Standard input is used up by its first reading.
    {"StandardInputTwice",
     "BEGIN:VCALENDAR\nEND:VCALENDAR\n",
     {"--events", "-", "--events", "-"},
     "standard input can be read only once, but --events - is given twice"},
};

class BadEvents : public RenderProcess, public testing::WithParamInterface<BadCase> {};

TEST_P(BadEvents, ExitTwoAndNothingWritten) {
  const BadCase& c = GetParam();
  const QString ics = PathOf("events.ics");
  if (c.content) {
    QFile file(ics);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
  }
  std::string message = c.message;
  if (const std::size_t at = message.find("FILE"); at != std::string::npos) {
    message.replace(at, 4, ics.toStdString());
  }
  for (const char* out : {"year.pdf", "cal-%m.png"}) {
    const Result run = Render(c.options + QStringList{"--events", ics, "2027", "all", PathOf(out)});
    EXPECT_EQ(run.exitCode, 2) << out;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "monthpage-render: " + message) << out;
    EXPECT_EQ(Entries(), c.content ? QStringList{"events.ics"} : QStringList{}) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(Render, BadEvents, testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// One bad line inside an event (a line of a description that lost its
// fold, a day that does not exist) costs that event, not the calendar: it
// is told once, and the rest drawn, exit status 0. Each was refused whole,
// with exit status 2.
TEST_F(RenderProcess, EventsWithABadLineAreToldAndTheRestDrawn) {
  const QString ics = PathOf("feed.ics");
  QFile file(ics);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270503\nSUMMARY:Party\n"
      "DESCRIPTION:Bring food\nand drinks\nEND:VEVENT\nBEGIN:VEVENT\n"
      "DTSTART;VALUE=DATE:20270230\nSUMMARY:Never\nEND:VEVENT\nBEGIN:VEVENT\n"
      "DTSTART;VALUE=DATE:20270504\nSUMMARY:Dentist\nEND:VEVENT\nEND:VCALENDAR\n");
  file.close();
  const QString pdf = PathOf("may.pdf");
  const Result run = Render({"--events", ics, "--timezone", "UTC", "2027", "5", pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string name = ics.toStdString();
  EXPECT_EQ(run.err, "monthpage-render: " + name +
                         ":6: not a NAME:VALUE line: 'and drinks' (event skipped)\n"
                         "monthpage-render: " +
                         name +
                         ":9: DTSTART names no real day or time: '20270230' (event skipped)\n");
  const std::vector<std::vector<Word>> pages = PdfWords(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const Cell cell = CellOf(2027, 5, 4);
  std::vector<std::string> events;
  for (const Word& word : pages[0]) {
    if (word.text == "Dentist" && word.xMin >= cell.left && word.xMax <= cell.right &&
        word.yMin >= cell.top && word.yMax <= cell.bottom) {
      events.push_back(word.text);
    }
    if (word.text == "Party" || word.text == "Never") events.push_back(word.text);
  }
  EXPECT_EQ(events, std::vector<std::string>{"Dentist"});
}

// Without --timezone, TZ names the zone: by its name, with ':' before it, or
// as a path into the zone database. A POSIX rule (UTC+5, with summer time or
// without) or a name the database lacks was replaced by the system's zone
// without a word; it is refused (exit status 2, nothing written), naming TZ
// and --timezone, which still overrides it. Asia/Tokyo is UTC+9 all year.
TEST_F(RenderProcess, TzNamesTheZoneOrIsRefused) {
  const QString ics = PathOf("call.ics");
  QFile file(ics);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20270310T010000Z\nSUMMARY:Call\n"
             "END:VEVENT\nEND:VCALENDAR\n");
  file.close();
  const Result tokyo =
      Render({"--events", ics, "--timezone", "Asia/Tokyo", "2027", "3", PathOf("tokyo.png")});
  ASSERT_EQ(tokyo.exitCode, 0) << tokyo.err;
  QFile expected(PathOf("tokyo.png"));
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  const QByteArray tokyoPage = expected.readAll();
  for (const char* tz : {"Asia/Tokyo", ":Asia/Tokyo", "/usr/share/zoneinfo/Asia/Tokyo"}) {
    const Result run = RunBare(MONTHPAGE_RENDER, {"--events", ics, "2027", "3", PathOf("tz.png")},
                               {}, {}, {QString("TZ=") + tz});
    EXPECT_EQ(run.exitCode, 0) << tz << run.err;
    QFile page(PathOf("tz.png"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << tz;
    EXPECT_EQ(page.readAll(), tokyoPage) << tz;
    QFile::remove(PathOf("tz.png"));
  }
  for (const char* tz : {"UTC+5", "CET-1CEST,M3.5.0,M10.5.0/3", "Mars/Olympus_Mons"}) {
    const Result run = RunBare(MONTHPAGE_RENDER, {"--events", ics, "2027", "3", PathOf("tz.png")},
                               {}, {}, {QString("TZ=") + tz});
    EXPECT_EQ(run.exitCode, 2) << tz;
    EXPECT_EQ(run.err,
              std::string("monthpage-render: TZ '") + tz +
                  "' is not a zone name this program can show times in; give --timezone ZONE\n");
    EXPECT_FALSE(QFile::exists(PathOf("tz.png"))) << tz;
    const Result overridden = RunBare(
        MONTHPAGE_RENDER, {"--events", ics, "--timezone", "UTC", "2027", "3", PathOf("utc.png")},
        {}, {}, {QString("TZ=") + tz});
    EXPECT_EQ(overridden.exitCode, 0) << tz << overridden.err;
  }
}

// A day of 86,400 events, one a second: its cell shows three and counts the
// rest as "+9999" at most, which fits; "+86397" did not and was cut.
TEST_F(RenderProcess, ACountTooLargeForItsCellIsCapped) {
  const QString ics = PathOf("ticks.ics");
  QFile file(ics);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20270310T000000Z\n"
             "RRULE:FREQ=SECONDLY;COUNT=86400\nSUMMARY:Tick\nEND:VEVENT\nEND:VCALENDAR\n");
  file.close();
  const QString pdf = PathOf("ticks.pdf");
  const Result run = Render({"--events", ics, "--timezone", "UTC", "2027", "3", pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::vector<Word>> pages = PdfWords(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const Cell cell = CellOf(2027, 3, 10);
  std::vector<std::string> inCell;
  for (const Word& word : pages[0]) {
    if (word.xMin >= cell.left && word.xMax <= cell.right && word.yMin >= cell.top &&
        word.yMax <= cell.bottom) {
      inCell.push_back(word.text);
    }
  }
  EXPECT_NE(std::find(inCell.begin(), inCell.end(), "+9999"), inCell.end())
      << ::testing::PrintToString(inCell);
}

// An SVG viewer lays each <text> out by itself. A line of events written as
// Qt's runs of one direction, each placed on its own, came out with the "…"
// of a cut Hebrew line right of its digits instead of at its end, and
// brackets turned the wrong way. Each line is one <text>, in its letters'
// order, marked right to left when its first letter is (as the picture lays
// it out), on pages of either direction.
TEST_F(RenderProcess, SvgEventLineIsOneTextInItsDirection) {
  const QString ics = PathOf("purim.ics");
  QFile file(ics);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "BEGIN:VCALENDAR\n"
      "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20270301\nSUMMARY:ראש השנה 2027 לאילנות\nEND:VEVENT\n"
      "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20270302\nSUMMARY:Purim & פורים\nEND:VEVENT\n"
      "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20270303\nSUMMARY:פורים (Purim) day\nEND:VEVENT\n"
      "END:VCALENDAR\n");
  file.close();
  for (const char* locale : {"C", "he_IL"}) {
    const Result run = Render(
        {"--locale", locale, "--events", ics, "--timezone", "UTC", "2027", "3", PathOf("p.svg")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QFile svg(PathOf("p.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    static const QRegularExpression kText("<text ([^>]*)>([^<]*)</text>");
    std::map<std::string, bool> lines;  // each text's words, and whether it is right to left
    for (auto it = kText.globalMatch(QString::fromUtf8(svg.readAll())); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      lines[m.captured(2).toStdString()] = m.captured(1).contains("direction=\"rtl\"");
    }
    const auto line = [&](const std::string& start) {
      for (const auto& [text, rightToLeft] : lines) {
        if (text.rfind(start, 0) == 0) return std::pair(text, rightToLeft);
      }
      return std::pair(std::string("(none)"), false);
    };
    const auto [newYear, newYearRtl] = line("ראש השנה 2");
    EXPECT_TRUE(newYear.ends_with("…")) << locale << ": " << newYear;
    EXPECT_TRUE(newYearRtl) << locale;
    EXPECT_EQ(line("Purim"), std::pair(std::string("Purim &amp; פורים"), false)) << locale;
    const auto [purim, purimRtl] = line("פורים (Purim)");
    EXPECT_TRUE(purimRtl) << locale << ": " << purim;
    EXPECT_EQ(lines.count("…"), 0u) << locale;
  }
}

// Qt's PDF names each glyph of joined Arabic letters by its presentation
// form (U+FEE3 for the initial meem of "مارس"), which a plain search for
// the letters does not find. The PDF maps them to the letters themselves.
TEST_F(RenderProcess, ArabicSummaryInPdfIsFoundByItsLetters) {
  const QString ics = PathOf("eid.ics");
  QFile file(ics);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270310\n"
      "SUMMARY:عيد الفطر\nEND:VEVENT\nEND:VCALENDAR\n");
  file.close();
  const Result run = Render(
      {"--locale", "ar_EG", "--events", ics, "--timezone", "UTC", "2027", "3", PathOf("eid.pdf")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const ChildResult text = RunChild("pdftotext", {PathOf("eid.pdf"), "-"});
  ASSERT_TRUE(text.finished && text.exitCode == 0) << text.err;
  EXPECT_EQ(text.err, "");  // a PDF whose cross-references still hold
  EXPECT_NE(text.out.find("مارس"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("عيد الفطر"), std::string::npos) << text.out;
  // The letters of "الأحد", Sunday, joined as the ligature of lam and alef.
  EXPECT_NE(text.out.find("الأحد"), std::string::npos) << text.out;
}

// libical brings ICU, GLib and Berkeley DB with it: a run without events
// must not load it, a run with them must (through the events module).
TEST_F(RenderProcess, LibicalIsLoadedOnlyForEvents) {
  const auto loaded = [&](const QStringList& args) {
    const Result run = RunBare(MONTHPAGE_RENDER, args, {}, {}, {"LD_DEBUG=files"});
    EXPECT_EQ(run.exitCode, 0);
    return run.err.find("libical.so") != std::string::npos;
  };
  EXPECT_FALSE(loaded({"2027", "1", PathOf("plain.png")}));
  EXPECT_TRUE(loaded({"--events", kHolidays, "2027", "1", PathOf("events.png")}));
}

}  // namespace
