// SPDX-License-Identifier: MIT
// monthpage-render --sheet year and --mini-months as whole processes, read
// back by other programs: a year's PDF through pdftotext -bbox (each month's
// days in its cell of the sheet's grid, its events listed there), the sizes
// of the sheets and pictures, a file a year, and the neighbouring months in
// a page's empty cells; and --orientation turning a month's page.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "image_canvas.h"
#include "pdf_pages.h"
#include "render_process.h"
#include "year_sheet.h"

namespace {

const QString kHolidays = MONTHPAGE_EVENTS_DATA "/holidays.ics";

bool IsNumber(const QString& text) {
  static const QRegularExpression kDigits("^[0-9]+$");
  return kDigits.match(text).hasMatch();
}

double CentreX(const PdfWord& w) { return (w.left + w.right) / 2; }

// A box on the page, in points.
struct Box {
  double left, top, right, bottom;
  bool Holds(const PdfWord& w) const {
    return w.left >= left && w.right <= right && w.top >= top && w.bottom <= bottom;
  }
};

// The words of page 1 inside box.
std::vector<PdfWord> WordsIn(const std::vector<PdfWord>& words, const Box& box) {
  std::vector<PdfWord> inside;
  for (const PdfWord& w : words) {
    if (box.Holds(w)) inside.push_back(w);
  }
  return inside;
}

const PdfWord* Find(const std::vector<PdfWord>& words, const QString& text) {
  for (const PdfWord& w : words) {
    if (w.text == text) return &w;
  }
  return nullptr;
}

// The lengths of 2027's months.
const int kDays2027[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The cells of a grid of `columns` x `rows` months on a sheet of width x
// height points: the width in equal columns, the height below the title in
// equal rows.
Box CellOf(int month, int columns, int rows, double width, double height, double titleBottom) {
  const int column = (month - 1) % columns;
  const int row = (month - 1) / columns;
  const double cellWidth = width / columns;
  const double cellHeight = (height - titleBottom) / rows;
  return {column * cellWidth, titleBottom + row * cellHeight, (column + 1) * cellWidth,
          titleBottom + (row + 1) * cellHeight};
}

// `monthpage-render --sheet year --paper a4 2027 all 2027.pdf`: one A4 sheet
// on its side (842 x 595 points), the year over four columns and three rows
// of months, each with its own days only, day 1 under its weekday's initial.
TEST_F(RenderProcess, YearSheetPdfHasEachMonthInItsCell) {
  const Result result =
      Render({"--sheet", "year", "--paper", "a4", "2027", "all", PathOf("2027.pdf")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::vector<std::vector<PdfWord>> pages = WordsInPdf(PathOf("2027.pdf").toStdString());
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<PdfWord>& words = pages.front();
  const QImage sheet = RenderPdfPages(PathOf("2027.pdf").toStdString(), 72).front();
  EXPECT_EQ(sheet.size(), QSize(842, 595));

  const PdfWord* title = Find(words, "2027");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(CentreX(*title), 842 / 2.0, 2) << "the title stands in the middle";
  const char* const names[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                               "MAY",       "JUNE",     "JULY",     "AUGUST",
                               "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DESEMBER"};
  // 1 January 2027 is a Friday, 1 February and 1 March Mondays: initials
  // that no other weekday shares.
  const std::map<int, QString> firstWeekday = {{1, "F"}, {2, "M"}, {3, "M"}};
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(names[month - 1]);
    const std::vector<PdfWord> inCell =
        WordsIn(words, CellOf(month, 4, 3, 842, 595, title->bottom));
    EXPECT_NE(Find(inCell, names[month - 1]), nullptr);
    const PdfWord* one = Find(inCell, "1");
    ASSERT_NE(one, nullptr) << "day 1 is not in its cell";
    const int numbers = static_cast<int>(std::count_if(
        inCell.begin(), inCell.end(), [](const PdfWord& w) { return IsNumber(w.text); }));
    EXPECT_EQ(numbers, kDays2027[month - 1]) << "the month's own days, and nothing else";
    if (firstWeekday.count(month)) {
      const PdfWord* initial = Find(inCell, firstWeekday.at(month));
      ASSERT_NE(initial, nullptr);
      EXPECT_NEAR(CentreX(*one), CentreX(*initial), 1.5);
      EXPECT_LT(initial->bottom, one->top);
    }
  }
}

// The German year planner: month names in German, Monday first, ISO week
// numbers, the holidays' days marked and listed under their months.
TEST_F(RenderProcess, GermanYearPlannerListsTheHolidaysUnderTheirMonths) {
  const Result result =
      Render({"--sheet", "year", "--paper", "a4", "--locale", "de_DE", "--week-start", "locale",
              "--week-numbers", "iso", "--events", kHolidays, "--timezone", "UTC", "2027", "all",
              PathOf("kalender.pdf")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::vector<PdfWord>> pages = WordsInPdf(PathOf("kalender.pdf").toStdString());
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<PdfWord>& words = pages.front();
  const PdfWord* title = Find(words, "2027");
  ASSERT_NE(title, nullptr);
  const auto cell = [&](int month) {
    return WordsIn(words, CellOf(month, 4, 3, 842, 595, title->bottom));
  };
  // Each holiday's words under the last day number of its month.
  struct Listed {
    int month;
    QString date;
    std::vector<QString> words;
  };
  const Listed listed[] = {
      {1, "1", {"New", "Year's", "Day"}},
      {3, "26", {"Good", "Friday"}},
      {3, "29", {"Easter", "Monday"}},
      {5, "1", {"Labour", "Day"}},
      {5, "9", {"Europe", "Day"}},
      {5, "9", {"Mother's"}},
      {12, QString::fromUtf8("25–26"), {"Christmas"}},
  };
  for (const Listed& l : listed) {
    SCOPED_TRACE(l.words.front().toStdString());
    const std::vector<PdfWord> inCell = cell(l.month);
    const PdfWord* last = Find(inCell, QString::number(kDays2027[l.month - 1]));
    ASSERT_NE(last, nullptr);
    for (const QString& text : l.words) {
      const PdfWord* word = Find(inCell, text);
      ASSERT_NE(word, nullptr) << text.toStdString() << " is not in its month's cell";
      EXPECT_GT(word->top, last->bottom);
    }
    EXPECT_NE(
        std::find_if(inCell.begin(), inCell.end(),
                     [&](const PdfWord& w) { return w.text == l.date && w.top > last->bottom; }),
        inCell.end())
        << "the date " << l.date.toStdString();
  }
  EXPECT_NE(Find(cell(1), "JANUAR"), nullptr);
  EXPECT_NE(Find(cell(3), QString::fromUtf8("MÄRZ")), nullptr);
  // 1-3 January 2027 are in ISO week 53 of 2026: left of day 1, level with it.
  const std::vector<PdfWord> january = cell(1);
  const PdfWord* week = Find(january, "53");
  ASSERT_NE(week, nullptr);
  const auto middle = [](const PdfWord& w) { return (w.top + w.bottom) / 2; };
  const auto one = std::find_if(january.begin(), january.end(), [&](const PdfWord& w) {
    return w.text == "1" && std::abs(middle(w) - middle(*week)) < 2;
  });
  ASSERT_NE(one, january.end());
  EXPECT_LT(week->right, one->left);
}

// Sheets of paper: A4 on its side by default, or upright, Letter and A3, as
// PDF and SVG; their sizes at 96 dpi are the papers' own (a PDF's in whole
// points: A3 is 1191 x 842).
TEST_F(RenderProcess, YearSheetFillsItsPaper) {
  struct Case {
    QStringList options;
    const char* file;
    QSize pixels;
  };
  const Case cases[] = {
      {{}, "a4.pdf", {1123, 794}},
      {{"--orientation", "portrait"}, "a4.svg", {794, 1123}},
      {{"--paper", "letter"}, "letter.pdf", {1056, 816}},
      {{"--paper", "a3", "--orientation", "landscape"}, "a3.pdf", {1588, 1123}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Result result = Render(QStringList{"--sheet", "year"} + c.options +
                                 QStringList{"2027", "all", PathOf(c.file)});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    QImage page;
    if (QString(c.file).endsWith(".pdf")) {
      const std::vector<QImage> pages = RenderPdfPages(PathOf(c.file).toStdString(), 96);
      ASSERT_EQ(pages.size(), 1u);
      page = pages.front();
    } else {
      const Result svg = RunBare("rsvg-convert", {"--background-color=white", PathOf(c.file)});
      ASSERT_EQ(svg.exitCode, 0) << svg.err;
      page = QImage::fromData(QByteArray::fromStdString(svg.out), "PNG");
    }
    EXPECT_EQ(page.size(), c.pixels);
  }
}

// A picture has a size of its own, the shape of its orientation, at any
// scale the sheet drawn for those pixels; a file a year, named by %y.
TEST_F(RenderProcess, YearSheetPicturesAFileAYear) {
  const Result result = Render({"--sheet", "year", "--orientation", "portrait", "--scale", "2",
                                "2026:2027", "1-6", PathOf("half-%y.png")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Entries(), (QStringList{"half-2026.png", "half-2027.png"}));
  for (const int year : {2026, 2027}) {
    YearSheet sheet;
    sheet.year = year;
    sheet.lastMonth = 6;
    sheet.portrait = true;
    const SheetSize size = YearSheetPictureSize(sheet);
    EXPECT_LT(size.width, size.height) << "upright";
    ImageCanvas canvas(size.width, size.height, 2.0);
    DrawYearSheet(sheet, canvas);
    const QImage file(PathOf(QString("half-%1.png").arg(year)));
    EXPECT_EQ(file.size(), QSize(2 * size.width, 2 * size.height));
    EXPECT_TRUE(file.convertToFormat(QImage::Format_RGB32) == canvas.Image()) << year;
  }
  const Result wide = Render({"--sheet", "year", "2027", "all", PathOf("year.bmp")});
  ASSERT_EQ(wide.exitCode, 0) << wide.err;
  const QImage year(PathOf("year.bmp"));
  EXPECT_GT(year.width(), year.height()) << "on its side";
}

// --mini-months: January and March on February 2026's page, whose first row
// is full (1 February 2026 was a Sunday): January in the first two cells of
// week row 5, March in the last two of row 6, each with its days, as text.
TEST_F(RenderProcess, MiniMonthsStandInTheEmptyCellsOfThePdf) {
  const Result result = Render({"--mini-months", "2026", "2", PathOf("feb.pdf")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::vector<PdfWord>> pages = WordsInPdf(PathOf("feb.pdf").toStdString());
  ASSERT_EQ(pages.size(), 1u);
  // Cells of 62 x 39 pixels (0.75 points each), week row r from 39 (r + 1).
  const auto cells = [](int row, int column, int count) {
    return Box{62 * column * 0.75, 39 * (row + 1) * 0.75, 62 * (column + count) * 0.75,
               39 * (row + 2) * 0.75};
  };
  for (const auto& [name, box] :
       {std::pair("JANUARY", cells(5, 1, 2)), std::pair("MARCH", cells(6, 6, 2))}) {
    SCOPED_TRACE(name);
    const std::vector<PdfWord> inside = WordsIn(pages.front(), box);
    EXPECT_NE(Find(inside, name), nullptr);
    EXPECT_NE(Find(inside, "31"), nullptr);
    EXPECT_NE(Find(inside, "1"), nullptr);
  }
}

// A month's page on A4 on its side, fitted: the sheet's width over the page's.
TEST_F(RenderProcess, LandscapeMonthPageFillsTheSheetsWidth) {
  const Result result = Render(
      {"--paper", "a4", "--orientation", "landscape", "--fit", "2008", "2", PathOf("feb.pdf")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<QImage> pages = RenderPdfPages(PathOf("feb.pdf").toStdString(), 96);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages.front().size(), QSize(1123, 794));
  // 841.89 points are 1122.5 pixels: the page twice its size, and a little.
  const double scale = 841.89 * 96 / 72 / 561;
  const std::vector<double> columns = DarkRuns(pages.front(), true, static_cast<int>(83 * scale));
  ASSERT_EQ(columns.size(), 8u);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_NEAR(columns[static_cast<std::size_t>(k - 1)], (62 * k + 0.5) * scale, 1.5) << k;
  }
}

}  // namespace
