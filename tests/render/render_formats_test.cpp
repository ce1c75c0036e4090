// SPDX-License-Identifier: MIT
// monthpage-render's formats and page ranges, read back by other programs:
// PNG and BMP decoded and compared pixel for pixel with the window's page;
// PDF and SVG rasterised by poppler and librsvg and compared with it rule by
// rule and cell by cell; a PDF's text read by pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "calendar_engine.h"
#include "file_bytes.h"
#include "page_cells.h"
#include "file_formats.h"
#include "page_image.h"
#include "pdf_pages.h"
#include "render_process.h"

namespace {

const char* const kMonthNames[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                   "MAY",       "JUNE",     "JULY",     "AUGUST",
                                   "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DESEMBER"};

std::string Title(int32_t year, int month) {
  return std::string(kMonthNames[month - 1]) + ' ' + std::to_string(year);
}

enum class Kind { kBmp, kPng, kPdf, kSvg };

Kind KindOf(const QByteArray& bytes) {
  if (bytes.startsWith("BM")) return Kind::kBmp;
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return Kind::kPng;
  if (bytes.startsWith("%PDF-")) return Kind::kPdf;
  if (bytes.startsWith("<?xml") && bytes.contains("<svg")) return Kind::kSvg;
  ADD_FAILURE() << "not a file monthpage-render writes: " << bytes.left(16).toStdString();
  return Kind::kBmp;
}

// Output of a program that must succeed; a test failure otherwise.
QByteArray Output(const QString& program, const QStringList& args) {
  QProcess run;
  run.start(program, args);
  if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit ||
      run.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " " << args.join(" ").toStdString() << ": "
                  << run.readAllStandardError().toStdString();
  }
  return run.readAllStandardOutput();
}

bool InkIn(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!page_cells::IsWhite(image, x, y)) return true;
    }
  }
  return false;
}

// The pages of a PDF or SVG file as a 96-dpi raster, one pixel per window pixel.
std::vector<QImage> Rasterise(const QString& file) {
  if (file.endsWith(".pdf")) return RenderPdfPages(file.toStdString(), 96);
  // What lies outside the page on a larger sheet is left transparent.
  const QByteArray png = Output("rsvg-convert", {"--background-color=white", file});
  return {QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32)};
}

// The text of each page of a PDF, as pdftotext reads it.
std::vector<std::string> PdfPageTexts(const QString& file) {
  const QString text = QString::fromUtf8(Output("pdftotext", {file, "-"}));
  std::vector<std::string> pages;
  for (const QString& page : text.split('\f')) pages.push_back(page.toStdString());
  if (!pages.empty() && pages.back().empty()) pages.pop_back();  // after the last form feed
  return pages;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (const QString& word :
       QString::fromStdString(text).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    words.push_back(word.toStdString());
  }
  return words;
}

// A file decodes to exactly the window's page of that month.
void ExpectPixelsOf(const QString& file, int32_t year, int month) {
  const QImage image(file);
  ASSERT_FALSE(image.isNull()) << file.toStdString();
  EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == PageImage(year, month))
      << file.toStdString() << " is not the page of " << year << "/" << month;
}

// The format follows the file's extension, or --format, which wins; BMP
// otherwise. Bitmaps are the window's pixels exactly.
struct FormatCase {
  const char* name;
  QStringList options;
  const char* file;
  Kind kind;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

const FormatCase kFormats[] = {
    {"BmpByExtension", {}, "page.bmp", Kind::kBmp},
    {"PngByExtension", {}, "page.png", Kind::kPng},
    {"ExtensionInCapitals", {}, "PAGE.PNG", Kind::kPng},
    {"PdfInMixedCase", {}, "page.Pdf", Kind::kPdf},
    {"SvgByExtension", {}, "page.svg", Kind::kSvg},
    {"OtherExtensionIsBmp", {}, "page.txt", Kind::kBmp},
    {"NoExtensionIsBmp", {}, "page", Kind::kBmp},
    {"DotFileIsBmp", {}, ".png", Kind::kBmp},
    {"FormatOptionWins", {"--format", "png"}, "page.bmp", Kind::kPng},
    {"FormatOptionWithEquals", {"--format=bmp"}, "page.png", Kind::kBmp},
    {"FormatOptionAnyCase", {"--format", "SVG"}, "page.pdf", Kind::kSvg},
};

class RenderFormat : public RenderProcess, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(RenderFormat, WritesTheFormatAsked) {
  const FormatCase& c = GetParam();
  const Result result = Render(QStringList(c.options) << "2008"
                                                      << "2" << PathOf(c.file));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(Entries(), QStringList{c.file});
  const QByteArray bytes = ReadAll(PathOf(c.file));
  EXPECT_EQ(KindOf(bytes), c.kind);
  if (c.kind == Kind::kBmp || c.kind == Kind::kPng) {
    ExpectPixelsOf(PathOf(c.file), 2008, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, RenderFormat, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

// The page is black and white and is stored as a one-bit PNG; with the grey
// edges of its event text, as an 8-bit grey one; any other picture must
// still come back exactly, not rounded to black, white or grey.
TEST(EncodePng, EveryPictureReadsBackAsTheSamePixels) {
  QImage grey = PageImage(2008, 2);
  grey.setPixel(100, 100, qRgb(128, 128, 128));
  QImage nearlyWhite = PageImage(2008, 2);
  nearlyWhite.setPixel(560, 352, qRgb(255, 255, 254));
  QImage translucent(40, 30, QImage::Format_ARGB32);
  translucent.fill(qRgba(0, 0, 0, 0));
  translucent.setPixel(5, 5, qRgba(255, 255, 255, 255));
  // Pixels are packed eight to a byte: widths that leave a part byte at the
  // end of each row, with black, white and a colour in that part.
  QImage checker(13, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 13; ++x)
      checker.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  }
  QImage nearlyBlackAtTheEnd = checker;
  nearlyBlackAtTheEnd.setPixel(12, 1, qRgb(0, 0, 1));
  QImage oneBlackPixel(1, 1, QImage::Format_RGB32);
  oneBlackPixel.fill(Qt::black);
  QImage greyThenColour = grey;
  greyThenColour.setPixel(560, 352, qRgb(128, 128, 129));
  for (const QImage& picture : {PageImage(2008, 2), grey, nearlyWhite, translucent, checker,
                                nearlyBlackAtTheEnd, oneBlackPixel, greyThenColour}) {
    const QImage back = QImage::fromData(EncodePng(picture), "PNG");
    EXPECT_TRUE(back.convertToFormat(picture.format()) == picture) << picture.width();
    EXPECT_EQ(back.dotsPerMeterX(), picture.dotsPerMeterX());
    EXPECT_EQ(back.dotsPerMeterY(), picture.dotsPerMeterY());
  }
  EXPECT_EQ(QImage::fromData(EncodePng(PageImage(2008, 2)), "PNG").depth(), 1);
  EXPECT_EQ(QImage::fromData(EncodePng(checker), "PNG").depth(), 1);
  EXPECT_EQ(QImage::fromData(EncodePng(grey), "PNG").format(), QImage::Format_Grayscale8);
  EXPECT_EQ(QImage::fromData(EncodePng(nearlyWhite), "PNG").allGray(), false);
  EXPECT_EQ(QImage::fromData(EncodePng(greyThenColour), "PNG").allGray(), false);
}

// PDF and SVG draw the page again as lines and text. Rasterised at 96 dpi,
// every rule lies where the window's bitmap has it, and exactly the cells that
// hold a day carry ink.
struct VectorCase {
  const char* name;
  const char* file;
  int32_t year;
  int month;
};

void PrintTo(const VectorCase& c, std::ostream* out) { *out << c.name; }

class RenderVector : public RenderProcess, public ::testing::WithParamInterface<VectorCase> {};

TEST_P(RenderVector, RasterisedPageMatchesTheBitmap) {
  const VectorCase& c = GetParam();
  const Result result =
      Render({"--", QString::number(c.year), QString::number(c.month), PathOf(c.file)});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<QImage> pages = Rasterise(PathOf(c.file));
  ASSERT_EQ(pages.size(), 1u);
  const QImage& page = pages.front();
  const QImage bitmap = PageImage(c.year, c.month);
  ASSERT_GE(page.width(), bitmap.width());
  ASSERT_GE(page.height(), bitmap.height());

  // Row 83 runs through the first week's cells above their numbers, and
  // column 489 through the Saturday cells right of theirs: only rules cross them.
  const std::vector<double> vertical = DarkRuns(bitmap, true, 83);
  const std::vector<double> horizontal = DarkRuns(bitmap, false, 489);
  ASSERT_EQ(vertical.size(), 8u);
  ASSERT_EQ(horizontal.size(), 8u);
  EXPECT_EQ(DarkRuns(page, true, 83), vertical);
  EXPECT_EQ(DarkRuns(page, false, 489), horizontal);
  EXPECT_TRUE(page_cells::GridDrawn(page));

  const CalendarEngine calendar = CalendarEngine::ForMonth(c.year, c.month);
  EXPECT_EQ(page_cells::WrongDayCells(page, calendar.Weekday, calendar.MonthDays[c.month]), "");
  // The title, above the grid, is there too.
  EXPECT_TRUE(InkIn(page, QRect(0, 0, 561, 38)));
}

INSTANTIATE_TEST_SUITE_P(Months, RenderVector,
                         ::testing::Values(VectorCase{"PdfFebruary2008", "page.pdf", 2008, 2},
                                           VectorCase{"SvgFebruary2008", "page.svg", 2008, 2},
                                           // Six week rows, the last one used.
                                           VectorCase{"PdfMay2027", "page.pdf", 2027, 5},
                                           VectorCase{"SvgMarchOf44BC", "page.svg", -44, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderProcess, PdfTextIsTheTitleHeaderAndDayNumbers) {
  const Result result = Render({"2008", "2", PathOf("feb.pdf")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::string> pages = PdfPageTexts(PathOf("feb.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> expected = {"FEBRUARY", "2008", "SUN", "MON", "TUE",
                                       "WED",      "THUR", "FRI", "SAT"};
  for (int day = 1; day <= 29; ++day) expected.push_back(std::to_string(day));
  std::vector<std::string> words = Words(pages.front());
  std::sort(words.begin(), words.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(words, expected);
}

// Every page of a run goes into one PDF, in order, each with its own title and
// its month's last day.
struct DocumentCase {
  const char* name;
  QStringList args;  // before the file
  std::vector<std::pair<int32_t, int>> months;
};

void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::pair<int32_t, int>> WholeYear(int32_t year) {
  std::vector<std::pair<int32_t, int>> months;
  for (int month = 1; month <= 12; ++month) months.emplace_back(year, month);
  return months;
}

class RenderDocument : public RenderProcess, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(RenderDocument, OnePdfPagePerMonthInOrder) {
  const DocumentCase& c = GetParam();
  const Result result = Render(QStringList(c.args) << PathOf("year.pdf"));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(Entries(), QStringList{"year.pdf"});
  const std::vector<std::string> pages = PdfPageTexts(PathOf("year.pdf"));
  ASSERT_EQ(pages.size(), c.months.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const auto [year, month] = c.months[i];
    const std::vector<std::string> words = Words(pages[i]);
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[0] + " " + words[1], Title(year, month)) << "page " << i + 1;
    const int days = CalendarEngine::ForMonth(year, month).MonthDays[month];
    EXPECT_NE(std::find(words.begin(), words.end(), std::to_string(days)), words.end());
    EXPECT_EQ(std::find(words.begin(), words.end(), std::to_string(days + 1)), words.end());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RenderDocument,
    ::testing::Values(
        DocumentCase{"AWholeYear", {"2027", "all"}, WholeYear(2027)},
        DocumentCase{"AllInCapitals", {"2027", "ALL"}, WholeYear(2027)},
        DocumentCase{"MonthRange", {"2024", "2-3"}, {{2024, 2}, {2024, 3}}},
        DocumentCase{"HexMonthRange", {"2024", "$B-$C"}, {{2024, 11}, {2024, 12}}},
        // Negative years need no "--", and the colon tells a range.
        DocumentCase{
            "NegativeYearRange", {"-1:0", "11-12"}, {{-1, 11}, {-1, 12}, {0, 11}, {0, 12}}},
        DocumentCase{"YearRangeOneMonth", {"2026:2027", "12"}, {{2026, 12}, {2027, 12}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderProcess, PdfOfSeveralPagesToStandardOutput) {
  const Result result = Render({"--format", "pdf", "2027", "1-2", "-"}, PathOf("out"));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(KindOf(ReadAll(PathOf("out"))), Kind::kPdf);
  EXPECT_EQ(PdfPageTexts(PathOf("out")).size(), 2u);
}

// Bitmaps and SVG pages get a file each, named by the placeholders.
struct NamingCase {
  const char* name;
  QStringList args;  // "OUT/" stands for the test's folder
  std::vector<std::pair<std::string, std::pair<int32_t, int>>> files;  // sorted by name
  Kind kind;
};

void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::pair<std::string, std::pair<int32_t, int>>> CalendarFiles2027() {
  std::vector<std::pair<std::string, std::pair<int32_t, int>>> files;
  for (int month = 1; month <= 12; ++month) {
    files.push_back(
        {QString("cal-%1.png").arg(month, 2, 10, QChar('0')).toStdString(), {2027, month}});
  }
  return files;
}

const NamingCase kNamings[] = {
    {"AYearOfPngs", {"2027", "all", "OUT/cal-%m.png"}, CalendarFiles2027(), Kind::kPng},
    {"UnpaddedMonths",
     {"2027", "9-10", "OUT/m%n.bmp"},
     {{"m10.bmp", {2027, 10}}, {"m9.bmp", {2027, 9}}},
     Kind::kBmp},
    // At least four digits, and the sign before them.
    {"YearsAroundZero",
     {"-1:1", "1", "OUT/y%y.png"},
     {{"y-0001.png", {-1, 1}}, {"y0000.png", {0, 1}}, {"y0001.png", {1, 1}}},
     Kind::kPng},
    {"YearsAndMonthsWithAPercent",
     {"2026:2027", "2-3", "OUT/%y-%n-100%%.png"},
     {{"2026-2-100%.png", {2026, 2}},
      {"2026-3-100%.png", {2026, 3}},
      {"2027-2-100%.png", {2027, 2}},
      {"2027-3-100%.png", {2027, 3}}},
     Kind::kPng},
    {"FormatOptionOverNames",
     {"--format", "png", "2027", "1-2", "OUT/c%m.bmp"},
     {{"c01.bmp", {2027, 1}}, {"c02.bmp", {2027, 2}}},
     Kind::kPng},
    {"SvgPerMonth",
     {"2027", "11-12", "OUT/%m.svg"},
     {{"11.svg", {2027, 11}}, {"12.svg", {2027, 12}}},
     Kind::kSvg},
};

class RenderNaming : public RenderProcess, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(RenderNaming, OneFilePerPageNamedByThePlaceholders) {
  const NamingCase& c = GetParam();
  QStringList args = c.args;
  args.replaceInStrings(QRegularExpression("^OUT/"), dir.path() + "/");
  const Result result = Render(args);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  QStringList expected;
  for (const auto& file : c.files) expected << QString::fromStdString(file.first);
  ASSERT_EQ(Entries(), expected);
  for (const auto& [name, month] : c.files) {
    const QString path = PathOf(QString::fromStdString(name));
    EXPECT_EQ(KindOf(ReadAll(path)), c.kind) << name;
    if (c.kind == Kind::kSvg) {
      EXPECT_TRUE(ReadAll(path).contains(Title(month.first, month.second).c_str())) << name;
    } else {
      ExpectPixelsOf(path, month.first, month.second);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Placeholders, RenderNaming, ::testing::ValuesIn(kNamings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderProcess, FailingPageStopsTheRunAndKeepsTheEarlierOnes) {
  // A folder where May's file should go: that page cannot be written.
  ASSERT_TRUE(QDir(dir.path()).mkdir("cal-05.png"));
  const Result result = Render({"2027", "all", PathOf("cal-%m.png")});
  EXPECT_EQ(result.exitCode, 1);
  const std::string start =
      "monthpage-render: Cannot write \"" + PathOf("cal-05.png").toStdString() + "\": ";
  EXPECT_EQ(result.err.rfind(start, 0), 0u) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_EQ(Entries(),
            QStringList({"cal-01.png", "cal-02.png", "cal-03.png", "cal-04.png", "cal-05.png"}));
  for (int month = 1; month <= 4; ++month) {
    ExpectPixelsOf(PathOf(QString("cal-%1.png").arg(month, 2, 10, QChar('0'))), 2027, month);
  }
}

TEST_F(RenderProcess, PdfIsWrittenWholeOrNotAtAll) {
  const Result missingFolder = Render({"2027", "all", PathOf("missing/year.pdf")});
  EXPECT_EQ(missingFolder.exitCode, 1);
  EXPECT_EQ(missingFolder.err,
            CannotWrite(PathOf("missing/year.pdf"), "No such file or directory"));
  EXPECT_TRUE(Entries().isEmpty());

  // The disk fills up halfway through the document (an 8 KiB file size limit;
  // a year is about 26 KiB): last year's document stays as it was.
  const QByteArray oldBytes = "last year's calendar";
  WriteFile(PathOf("year.pdf"), oldBytes);
  const Result full = RenderWithFileSizeLimit(8, {"2027", "all", PathOf("year.pdf")});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err, CannotWrite(PathOf("year.pdf"), "File too large"));
  EXPECT_EQ(ReadAll(PathOf("year.pdf")), oldBytes);
  EXPECT_EQ(Entries(), QStringList{"year.pdf"});
}

// --paper and --fit: the sheet's size, and where the page's rules land on it.
struct SheetCase {
  const char* name;
  QStringList options;
  const char* file;
  QSize sheetPixels;  // at 96 dpi, as rasterised
  double marginPoints;
  double scale;  // of the page on the sheet
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

// The sheet's width (points), all of it printable, over the page's width (pixels).
double FitScale(double sheetWidthPoints) { return sheetWidthPoints * 96 / 72 / 561; }

const SheetCase kSheets[] = {
    // 561 x 353 pixels are 420.75 x 264.75 points; PDF sizes are whole points.
    {"PageSizedByDefault", {}, "page.pdf", {562, 354}, 0, 1},
    {"PageSizedFitIsTheSame", {"--paper", "page", "--fit"}, "page.pdf", {562, 354}, 0, 1},
    {"A4AtScreenSize", {"--paper", "a4"}, "page.pdf", {794, 1123}, 0, 1},
    {"A4Fit", {"--paper=A4", "--fit"}, "page.pdf", {794, 1123}, 0, FitScale(595.28)},
    {"LetterAtScreenSize", {"--paper", "letter"}, "page.pdf", {816, 1056}, 0, 1},
    {"LetterFit", {"--fit", "--paper", "letter"}, "page.pdf", {816, 1056}, 0, FitScale(612)},
    {"SvgOnA4", {"--paper", "a4"}, "page.svg", {794, 1123}, 0, 1},
    {"SvgFitOnLetter", {"--paper", "letter", "--fit"}, "page.svg", {816, 1056}, 0, FitScale(612)},
};

class RenderSheet : public RenderProcess, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(RenderSheet, PageAtThePrintableCornerAtItsScale) {
  const SheetCase& c = GetParam();
  const Result result = Render(QStringList(c.options) << "2008"
                                                      << "2" << PathOf(c.file));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<QImage> pages = Rasterise(PathOf(c.file));
  ASSERT_EQ(pages.size(), 1u);
  const QImage& page = pages.front();
  EXPECT_EQ(page.size(), c.sheetPixels);

  // Window pixel p of the page covers sheet pixels from origin + p * scale on.
  const double origin = c.marginPoints * 96 / 72;
  const auto onSheet = [&](double pixel) { return origin + pixel * c.scale; };
  std::vector<double> columns;
  std::vector<double> rows;
  for (int k = 1; k <= 8; ++k) {
    columns.push_back(onSheet(62 * k + 0.5));
    rows.push_back(onSheet(39 * k + 0.5));
  }
  const std::vector<double> foundColumns = DarkRuns(page, true, static_cast<int>(onSheet(83)));
  const std::vector<double> foundRows = DarkRuns(page, false, static_cast<int>(onSheet(489)));
  ASSERT_EQ(foundColumns.size(), columns.size());
  ASSERT_EQ(foundRows.size(), rows.size());
  // A rule whose edge falls between two pixels darkens the nearer one.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_NEAR(foundColumns[i], columns[i], 1.0) << "vertical rule " << i + 1;
    EXPECT_NEAR(foundRows[i], rows[i], 1.0) << "horizontal rule " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Papers, RenderSheet, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

// SVG and printing are modules beside the program (or in the install's
// lib/monthpage); the other formats need neither. A copy of the program alone
// in a folder still writes BMP, PNG and PDF, and for SVG or printing says in
// one line which module it lacks and where it looked, and writes nothing.
struct LoneCase {
  const char* name;
  QStringList args;
  const char* module;  // nullptr: the run needs no module
};

void PrintTo(const LoneCase& c, std::ostream* out) { *out << c.name; }

const LoneCase kLoneRuns[] = {
    {"Bmp", {"2008", "2", "out/page.bmp"}, nullptr},
    {"Png", {"2008", "2", "out/page.png"}, nullptr},
    {"Pdf", {"2008", "1-2", "out/page.pdf"}, nullptr},
    {"Svg", {"2008", "2", "out/page.svg"}, "monthpage-svg.so"},
    {"Print", {"--print", "2008", "2"}, "monthpage-print.so"},
};

class RenderWithoutModules : public RenderProcess,
                             public ::testing::WithParamInterface<LoneCase> {};

TEST_P(RenderWithoutModules, NeedsModulesOnlyForSvgAndPrinting) {
  const LoneCase& c = GetParam();
  ASSERT_TRUE(QDir(dir.path()).mkpath("bin") && QDir(dir.path()).mkpath("out"));
  const QString lone = PathOf("bin/monthpage-render");
  ASSERT_TRUE(QFile::copy(MONTHPAGE_RENDER, lone));
  const Result result = RunBare(lone, c.args, {}, dir.path());
  const QStringList written = QDir(PathOf("out")).entryList(QDir::Files);
  if (!c.module) {
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(written.size(), 1);
    return;
  }
  EXPECT_EQ(result.exitCode, 1);
  const std::string expected =
      std::string("monthpage-render: Cannot load the module ") + c.module + ": not found in ";
  EXPECT_EQ(result.err.substr(0, expected.size()), expected) << result.err;
  EXPECT_NE(result.err.find(PathOf("bin/").toStdString()), std::string::npos) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_TRUE(written.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formats, RenderWithoutModules, ::testing::ValuesIn(kLoneRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The program itself does not link what the modules bring: loading them at
// start is what a page written as BMP, PNG or PDF must not pay for.
TEST(RenderLinks, NeitherPrintingNorWidgetsNorSvg) {
  const QByteArray libraries = Output("ldd", {MONTHPAGE_RENDER});
  ASSERT_TRUE(libraries.contains("libQt6Gui"));
  for (const char* module : {"libQt6PrintSupport", "libQt6Widgets", "libQt6Svg"}) {
    EXPECT_FALSE(libraries.contains(module)) << module;
  }
}

}  // namespace
