// SPDX-License-Identifier: MIT
// monthpage-render as a process, in a bare environment (no display, no Qt
// variables, no HOME): exit statuses, exact messages, the BMP it writes to a
// file or to standard output, and files left as they were when a write fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "file_bytes.h"
#include "image_canvas.h"
#include "page_image.h"
#include "render_process.h"

namespace {

// Arguments that are refused before anything is drawn or written: status 2,
// one exact line on standard error, the usage lines after it when the command
// line's shape is wrong, and no file at all, not even the first page.
struct RefusalCase {
  const char* name;
  QStringList args;     // a word starting with "OUT" names a file in the test's folder
  std::string message;  // the first line, after "monthpage-render: "
  bool usage;           // the usage follows it
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

const RefusalCase kRefusals[] = {
    {"LettersForYear", {"abc", "2", "OUT"}, "'abc' is not a valid integer value", false},
    {"LettersForMonth", {"2008", "abc", "OUT"}, "'abc' is not a valid integer value", false},
    {"BlankAfterYear", {"2008 ", "2", "OUT"}, "'2008 ' is not a valid integer value", false},
    {"YearPastThirtyTwoBits",
     {"2147483648", "2", "OUT"},
     "'2147483648' is not a valid integer value",
     false},
    {"MonthThirteen", {"2008", "13", "OUT"}, "month 13 is outside the range 1..12", false},
    {"MonthZero", {"2008", "0", "OUT"}, "month 0 is outside the range 1..12", false},
    {"HexMonthThirteen", {"2008", "$D", "OUT"}, "month 13 is outside the range 1..12", false},
    // A leading minus is a sign, not a range: "-3" is month -3.
    {"NegativeMonth", {"2008", "-3", "OUT"}, "month -3 is outside the range 1..12", false},
    {"NoArguments", {}, "missing operand", true},
    {"TooFew", {"2008", "2"}, "missing operand", true},
    {"TooMany", {"2008", "2", "OUT", "extra"}, "too many operands", true},
    {"UnknownOption", {"--colour", "2008", "2", "OUT"}, "unrecognized option '--colour'", true},
    {"OptionWithoutItsValue",
     {"2008", "2", "OUT", "--format"},
     "option '--format' requires an argument",
     true},
    {"UnknownFormat",
     {"--format=gif", "2008", "2", "OUT"},
     "unknown format 'gif' (bmp, png, pdf or svg)",
     true},
    {"UnknownPaper",
     {"--paper", "a5", "2008", "2", "OUT.pdf"},
     "unknown paper 'a5' (page, a4, letter or a3)",
     true},
    {"FitOnABitmap",
     {"--fit", "2008", "2", "OUT.png"},
     "--paper and --fit are for PDF and SVG files",
     true},
    {"PrinterWithoutPrint",
     {"--printer", "office", "2008", "2", "OUT"},
     "--printer goes with --print",
     true},
    {"PrintWithAFormat",
     {"--print", "--format", "pdf", "2008", "2"},
     "--print prints as the window does; --format, --paper and --fit are for files",
     true},
    // Month and year ranges, and the file names that must tell their pages apart.
    {"MonthRangeBackwards",
     {"2027", "5-3", "OUT-%m.png"},
     "the month range '5-3' runs backwards",
     false},
    {"MonthRangePastDecember",
     {"2027", "1-13", "OUT-%m.png"},
     "month 13 is outside the range 1..12",
     false},
    {"YearRangeBackwards",
     {"2030:2020", "1", "OUT-%y.png"},
     "the year range '2030:2020' runs backwards",
     false},
    {"MonthsWithoutPlaceholder",
     {"2027", "all", "OUT.png"},
     "more than one month needs %m or %n in the file name, one file per page",
     false},
    {"MonthsToStandardOutput",
     {"2027", "1-2", "-"},
     "more than one month needs %m or %n in the file name, one file per page",
     false},
    {"YearsWithoutPlaceholder",
     {"2026:2027", "all", "OUT-%m.svg"},
     "more than one year needs %y in the file name, one file per page",
     false},
    {"MonthPlaceholderForOneMonth",
     {"2027", "3", "OUT-%m.png"},
     "the file name has a month placeholder, but only one month is drawn",
     false},
    {"UnpaddedPlaceholderForOneMonth",
     {"2027", "3", "OUT-%n.bmp"},
     "the file name has a month placeholder, but only one month is drawn",
     false},
    {"YearPlaceholderForOneYear",
     {"2027", "all", "OUT-%y-%m.png"},
     "the file name has %y, but only one year is drawn",
     false},
    {"PlaceholderInAPdf",
     {"2027", "all", "OUT-%m.pdf"},
     "a PDF holds every page in one file; its name takes no %y, %m or %n",
     false},
    {"MoreThanTenThousandPages",
     {"1:834", "all", "OUT.pdf"},
     "10008 pages asked for; one run draws at most 10000",
     false},
    {"WholeYearRange",
     {"-2147483648:2147483647", "1", "OUT.pdf"},
     "4294967296 pages asked for; one run draws at most 10000",
     false},
    // A page drawn larger: a positive decimal, for pictures only, and no
    // larger than 2^28 = 268435456 pixels: 36.817 gives 20654 x 12996 =
    // 268419384, 36.818 gives 20655 x 12997 = 268453035.
    {"ScaleZero",
     {"--scale", "0", "2008", "2", "OUT.png"},
     "the scale must be greater than 0, not 0",
     false},
    {"ScaleNegative",
     {"--scale=-2", "2008", "2", "OUT.png"},
     "the scale must be greater than 0, not -2",
     false},
    {"ScaleNotANumber",
     {"--scale", "two", "2008", "2", "OUT.png"},
     "'two' is not a valid scale (a decimal number such as 2 or 1.5)",
     false},
    {"ScaleWithUnit",
     {"--scale", "2x", "2008", "2", "OUT.png"},
     "'2x' is not a valid scale (a decimal number such as 2 or 1.5)",
     false},
    {"ScaleEmpty",
     {"--scale=", "2008", "2", "OUT.png"},
     "'' is not a valid scale (a decimal number such as 2 or 1.5)",
     false},
    {"ScaleNotFinite",
     {"--scale", "inf", "2008", "2", "OUT.png"},
     "'inf' is not a valid scale (a decimal number such as 2 or 1.5)",
     false},
    {"ScalePastTwoToThe28Pixels",
     {"--scale", "36.818", "2008", "2", "OUT.png"},
     "scale 36.818 makes a page of more than 2^28 pixels",
     false},
    {"ScaleFarPastTheLimit",
     {"--scale", "1e300", "2008", "2", "OUT.png"},
     "'1e300' is not a valid scale (a decimal number such as 2 or 1.5)",
     false},
    {"ScaleWithoutAPixel",
     {"--scale", "0.001", "2008", "2", "OUT.png"},
     "scale 0.001 leaves the page without a pixel",
     false},
    {"ScaleOnAPdf",
     {"--scale", "2", "2008", "2", "OUT.pdf"},
     "--scale is for BMP and PNG files; PDF and SVG are drawn as vectors",
     true},
    {"ScaleOnAnSvg",
     {"--scale", "2", "--format", "svg", "2008", "2", "OUT"},
     "--scale is for BMP and PNG files; PDF and SVG are drawn as vectors",
     true},
    {"ScaleWhenPrinting",
     {"--print", "--scale", "2", "2008", "2"},
     "--scale is for BMP and PNG files",
     true},
    // The page's options: a locale Qt has no data for (it would fall back to
    // "C" without a word), and values the options do not take.
    {"UnknownLocale", {"--locale", "xx_YY", "2008", "2", "OUT"}, "unknown locale 'xx_YY'", false},
    {"LocaleInWords", {"--locale=english", "2008", "2", "OUT"}, "unknown locale 'english'", false},
    {"EmptyLocale", {"--locale=", "2008", "2", "OUT"}, "unknown locale ''", false},
    {"UnknownWeekStart",
     {"--week-start", "monday", "2008", "2", "OUT"},
     "unknown first weekday 'monday' (sun, mon, tue, wed, thu, fri, sat or locale)",
     true},
    {"UnknownWeekNumbers",
     {"--week-numbers=iso8601", "2008", "2", "OUT"},
     "unknown week numbers 'iso8601' (none, iso or us)",
     true},
    {"UnknownDigits",
     {"--digits", "arabic", "--locale", "ar_EG", "2008", "2", "OUT"},
     "unknown digits 'arabic' (latin or locale)",
     true},
    {"LocaleWithoutItsValue",
     {"2008", "2", "OUT", "--locale"},
     "option '--locale' requires an argument",
     true},
    // Year sheets, mini months and the sheet's orientation: values the
    // options do not take, and options where they cannot apply.
    {"UnknownSheet",
     {"--sheet", "week", "2027", "all", "OUT.pdf"},
     "unknown sheet 'week' (month or year)",
     true},
    {"UnknownOrientation",
     {"--orientation=sideways", "--paper", "a4", "2008", "2", "OUT.pdf"},
     "unknown orientation 'sideways' (landscape or portrait)",
     true},
    {"MonthPlaceholderOnYearSheets",
     {"--sheet", "year", "2026:2027", "all", "OUT-%y-%m.png"},
     "the file name has %m, but --sheet year draws one sheet a year",
     false},
    {"UnpaddedMonthPlaceholderOnAYearSheet",
     {"--sheet", "year", "2027", "1-6", "OUT-%n.svg"},
     "the file name has %n, but --sheet year draws one sheet a year",
     false},
    {"MonthPlaceholderInAYearSheetPdf",
     {"--sheet", "year", "2027", "all", "OUT-%m.pdf"},
     "the file name has %m, but --sheet year draws one sheet a year",
     false},
    {"YearSheetsWithoutYearPlaceholder",
     {"--sheet", "year", "2026:2027", "all", "OUT.png"},
     "more than one year needs %y in the file name, one file per page",
     false},
    {"MiniMonthsOnAYearSheet",
     {"--mini-months", "--sheet", "year", "2027", "all", "OUT.pdf"},
     "--mini-months is for month pages; --sheet year draws every month itself",
     true},
    {"FitOnAYearSheet",
     {"--sheet", "year", "--fit", "2027", "all", "OUT.pdf"},
     "--fit is for month pages; a year sheet fills its sheet",
     true},
    {"PrintedYearSheetWithoutPaper",
     {"--print", "--sheet", "year", "--paper", "page", "2027", "all"},
     "--print puts a year sheet on paper: --paper a4, letter or a3",
     true},
    {"OrientationWithoutPaper",
     {"--orientation", "landscape", "2008", "2", "OUT.pdf"},
     "--orientation turns a sheet of paper: it needs --paper a4, letter or a3",
     true},
    {"OrientationOfAPageSizedSheet",
     {"--orientation", "landscape", "--paper", "page", "2008", "2", "OUT.svg"},
     "--orientation turns a sheet of paper: it needs --paper a4, letter or a3",
     true},
    {"OrientationOfABitmapPage",
     {"--orientation", "portrait", "2008", "2", "OUT.png"},
     "--orientation turns a sheet of paper: it needs --paper a4, letter or a3",
     true},
    {"OrientationOfAPrintedPage",
     {"--print", "--orientation", "landscape", "2008", "2"},
     "--orientation turns a sheet of paper: it needs --paper a4, letter or a3",
     true},
    // The sheet's own picture is 736 x 484 pixels: at scale 30, 22080 x
    // 14520, more than 2^28, where a month's page is not (16830 x 10590).
    {"YearSheetScalePastTwoToThe28Pixels",
     {"--sheet", "year", "--scale", "30", "2027", "all", "OUT.png"},
     "scale 30 makes a sheet of more than 2^28 pixels",
     false},
};

class RenderRefusal : public RenderProcess, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RenderRefusal, ExitsWithTwoAndWritesNothing) {
  const RefusalCase& c = GetParam();
  QStringList args = c.args;
  args.replaceInStrings(QRegularExpression("^OUT"), PathOf("out"));
  const Result result = Render(args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  const std::string first = "monthpage-render: " + c.message + "\n";
  EXPECT_EQ(result.err.substr(0, first.size()), first);
  if (c.usage) {
    EXPECT_EQ(result.err.find("Usage: monthpage-render", first.size()), first.size()) << result.err;
  } else {
    EXPECT_EQ(result.err, first);
  }
  EXPECT_TRUE(Entries().isEmpty()) << Entries().join(" ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arguments, RenderRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderOptions, HelpAndVersionGoToStandardOutput) {
  const Result help = Render({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: monthpage-render", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  // Every option, and an example of each use: one page, a year of PNGs, a
  // year in one PDF, printing.
  for (const char* text :
       {"--format bmp|png|pdf|svg", "--paper page|a4|letter|a3", "--orientation landscape|portrait",
        "--sheet month|year", "--mini-months", "--fit", "--scale S", "--print ",
        "--printer NAME", "--help", "--version", "monthpage-render 2008 2 feb.bmp",
        "monthpage-render 2027 all cal-%m.png", "monthpage-render 2027 all year.pdf",
        "monthpage-render --print 2027 5", "Exit status"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }

  const Result version = Render({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "monthpage-render " MONTHPAGE_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

// Pages that are drawn: status 0, silence on both streams, and the file is
// the page the window would draw for that month.
struct PageCase {
  const char* name;
  QStringList args;  // before the output file
  int year;
  int month;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

const PageCase kPages[] = {
    {"February2008", {"2008", "2"}, 2008, 2},
    {"BlankBeforeYearAndHexMonth", {" 2008", "$2"}, 2008, 2},
    {"HighestYear", {"2147483647", "12"}, 2147483647, 12},
    {"LowestYearNeedsNoDoubleDash", {"-2147483648", "1"}, -2147483647 - 1, 1},
    {"NegativeYearAfterDoubleDash", {"--", "-1", "12"}, -1, 12},
    // The window turns an empty field into 1.
    {"EmptyYearIsYearOne", {"", "2"}, 1, 2},
    {"EmptyMonthIsJanuary", {"2008", ""}, 2008, 1},
};

class RenderPage : public RenderProcess, public ::testing::WithParamInterface<PageCase> {};

TEST_P(RenderPage, WritesTheMonthsPageSilently) {
  const PageCase& c = GetParam();
  const Result result = Render(QStringList(c.args) << PathOf("page.bmp"));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "") << "a successful run says nothing";
  const QByteArray bytes = ReadAll(PathOf("page.bmp"));
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  const QImage image = QImage::fromData(bytes, "BMP");
  ASSERT_EQ(image.size(), QSize(561, 353));
  EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == PageImage(c.year, c.month));
  EXPECT_EQ(Entries(), QStringList{"page.bmp"});
}

INSTANTIATE_TEST_SUITE_P(Months, RenderPage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

// A page's pixels never depend on the screen: Qt's scale factor changes the
// hinting of fonts that leave it to the platform.
TEST_F(RenderProcess, ScreenScaleFactorLeavesTheBitmapAsItIs) {
  for (const char* factor : {"2", "1.5", "1.25"}) {
    const Result result = RunBare(MONTHPAGE_RENDER, {"2008", "2", PathOf("page.bmp")}, {}, {},
                                  {QString("QT_SCALE_FACTOR=") + factor});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QImage image(PathOf("page.bmp"), "BMP");
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == PageImage(2008, 2)) << factor;
  }
}

// --scale S: the page s times as large each way, each side rounded to the
// nearest pixel, and drawn at that size rather than enlarged.
TEST_F(RenderProcess, ScaleDrawsTheLargerPicture) {
  struct Case {
    const char* scale;
    double value;
    QSize size;
  };
  const Case cases[] = {
      {"1", 1, {561, 353}},           {"2", 2, {1122, 706}},
      {"1.5", 1.5, {842, 530}},        // 841.5 and 529.5 round up
      {"1.25", 1.25, {701, 441}},      // 701.25 and 441.25 round down
      {"3.125", 3.125, {1753, 1103}},  // 300 dpi
  };
  for (const Case& c : cases) {
    const QString file = PathOf(QString("page-%1.png").arg(c.scale));
    const Result result = Render({"--scale", c.scale, "2008", "2", file});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const QImage image(file, "PNG");
    EXPECT_EQ(image.size(), c.size) << c.scale;
    ImageCanvas canvas(561, 353, c.value);
    DrawMonth({2008, 2}, canvas);
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == canvas.Image()) << c.scale;
  }
}

// A scale whose picture the memory cannot hold: one line saying how much it
// needs, not a screenful of Qt's painter warnings and "Image is empty".
TEST_F(RenderProcess, PictureLargerThanTheMemorySaysWhatItNeeds) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any ulimit -v leaves";
#endif
  // 561 x 28 by 353 x 28 pixels at 4 bytes: 621,031,488 bytes, 593 MiB
  // rounded up, in an address space of 586 MiB.
  const Result result = RunBare(
      "/bin/bash", {"-c", "ulimit -v 600000 && exec \"$0\" \"$@\"", MONTHPAGE_RENDER, "--scale",
                    "28", "2008", "2", PathOf("page.png")});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "monthpage-render: Cannot draw the page: its picture of 15708 x 9884 pixels needs "
            "593 MiB of memory, which could not be had\n");
  EXPECT_TRUE(Entries().isEmpty()) << Entries().join(" ").toStdString();
}

TEST_F(RenderProcess, DashWritesTheSameBitmapToStandardOutput) {
  const Result toFile = Render({"2008", "2", PathOf("feb.bmp")});
  ASSERT_EQ(toFile.exitCode, 0);
  const Result toStdout = Render({"2008", "2", "-"}, {}, dir.path());
  EXPECT_EQ(toStdout.exitCode, 0);
  EXPECT_EQ(toStdout.err, "");
  EXPECT_EQ(QByteArray::fromStdString(toStdout.out), ReadAll(PathOf("feb.bmp")));
  EXPECT_EQ(Entries(), QStringList{"feb.bmp"}) << "no file named -";
}

TEST_F(RenderProcess, ExistingFileIsKeptWhenTheDiskFillsUp) {
  // A 64 KiB file size limit stands in for a full disk: a page is ~580 KiB.
  const QByteArray oldBytes = "yesterday's page";
  WriteFile(PathOf("page.bmp"), oldBytes);
  const Result result = RenderWithFileSizeLimit(64, {"2008", "2", PathOf("page.bmp")});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, CannotWrite(PathOf("page.bmp"), "File too large"));
  EXPECT_EQ(ReadAll(PathOf("page.bmp")), oldBytes);
  EXPECT_EQ(Entries(), QStringList{"page.bmp"}) << "no temporary file left behind";
}

TEST_F(RenderProcess, ExistingFileIsKeptInAReadOnlyFolder) {
  // Root writes anywhere, so as root the run drops to the unprivileged user.
  const bool asRoot = geteuid() == 0;
  const QStringList dropRoot = {"--reuid=65534", "--regid=65534", "--clear-groups",
                                MONTHPAGE_RENDER};
  if (asRoot && (!QFileInfo::exists("/usr/bin/setpriv") ||
                 RunBare("/usr/bin/setpriv", dropRoot + QStringList{"--version"}).exitCode != 0)) {
    GTEST_SKIP() << "the unprivileged user cannot run the renderer where it was built";
  }
  const QByteArray oldBytes = "yesterday's page";
  WriteFile(PathOf("page.bmp"), oldBytes);
  // Neither the folder nor the file may be written by the user (a file it
  // may write would be written in place).
  ASSERT_TRUE(QFile::setPermissions(PathOf("page.bmp"), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ReadOther));
  ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
  const QStringList args = {"2008", "2", PathOf("page.bmp")};
  const Result result = asRoot ? RunBare("/usr/bin/setpriv", dropRoot + args) : Render(args);
  chmod(dir.path().toLocal8Bit().constData(), 0700);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "monthpage-render: Cannot write \"" + PathOf("page.bmp").toStdString() +
                            "\": Permission denied\n");
  EXPECT_EQ(ReadAll(PathOf("page.bmp")), oldBytes);
}

TEST_F(RenderProcess, FullDeviceFailsAndStaysADevice) {
  // A private node for the "full" device (1, 7) in our own folder, never the system's node.
  const std::string node = PathOf("full").toStdString();
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "needs root for mknod";

  const Result toFile = Render({"2008", "2", PathOf("full")});
  EXPECT_EQ(toFile.exitCode, 1);
  EXPECT_EQ(toFile.err,
            "monthpage-render: Cannot write \"" + node + "\": No space left on device\n");

  const Result toStdout = Render({"2008", "2", "-"}, PathOf("full"));
  EXPECT_EQ(toStdout.exitCode, 1);
  EXPECT_EQ(toStdout.err,
            "monthpage-render: Cannot write standard output: No space left on device\n");

  struct stat after {};
  ASSERT_EQ(stat(node.c_str(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode)) << "the node was replaced by a file";
}

TEST_F(RenderProcess, UnwritableNamesFailWithTheReason) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  struct Case {
    QString file;
    std::string reason;
  };
  const Case cases[] = {
      {PathOf("missing/page.bmp"), "No such file or directory"},
      {PathOf("folder"), ""},  // Qt's own wording; the status and the name are what count
  };
  for (const Case& c : cases) {
    const Result result = Render({"2008", "2", c.file});
    EXPECT_EQ(result.exitCode, 1) << c.file.toStdString();
    const std::string start = "monthpage-render: Cannot write \"" + c.file.toStdString() + "\": ";
    EXPECT_EQ(result.err.rfind(start, 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.reason + "\n"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
  EXPECT_TRUE(QFileInfo(PathOf("folder")).isDir());
}

// Whatever QT_QPA_PLATFORM says, the renderer needs no screen: a platform
// that cannot start here must not take the page down with it.
class RenderAnyPlatform : public RenderProcess,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(RenderAnyPlatform, DrawsThePageWhateverThePlatformVariableHolds) {
  const Result result = RunBare(MONTHPAGE_RENDER, {"2008", "2", PathOf("page.bmp")}, {}, {},
                                {QString("QT_QPA_PLATFORM=") + GetParam()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(QImage(PathOf("page.bmp")).convertToFormat(QImage::Format_RGB32) ==
              PageImage(2008, 2));
}

INSTANTIATE_TEST_SUITE_P(Platforms, RenderAnyPlatform,
                         ::testing::Values("wayland", "xcb", "eglfs", "", "offscreen"),
                         [](const auto& info) {
                           const std::string name = info.param;
                           return name.empty() ? std::string("SetButEmpty") : name;
                         });

TEST_F(RenderProcess, ClosedStandardOutputIsReportedAsSuch) {
  // Qt opens files of its own at start-up; none may land on descriptor 1 and
  // turn "-" into a write to some other file.
  const Result result =
      RunBare("/bin/bash", {"-c", "exec \"$0\" \"$@\" >&-", MONTHPAGE_RENDER, "2008", "2", "-"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "monthpage-render: Cannot write standard output: Bad file descriptor\n");
}

// Every page's file is checked before the first is written: names that the
// folder cannot hold, or two pages that would land in one file, are bad
// arguments (status 2) and nothing is written.
struct NamesCase {
  const char* name;
  QStringList folders;  // made first
  QStringList files;    // made first, holding "old"
  QStringList links;    // "NAME>TARGET" pairs made first
  QStringList args;     // YEAR MONTH FILE, relative to the folder
  std::string message;  // the one line after "monthpage-render: "
};

const std::string k250(250, 'n');
// 4095 bytes with a one-digit month, the longest path Linux takes; 4096 with two.
std::string LongPath() {
  std::string path;
  for (int i = 0; i < 2044; ++i) path += "./";
  return path + "pp%n.bmp";
}
const std::string kLongPath = LongPath();
std::string LongPathOfOctober() {
  std::string path = kLongPath;
  return path.replace(path.find("%n"), 2, "10");
}

const NamesCase kNamesCases[] = {
    {"TwoPagesThroughDotDot",
     {"d1", "d2", "d3"},
     {},
     {},
     {"2008", "1-3", "d%n/../same.bmp"},
     "Cannot write \"d2/../same.bmp\": \"d1/../same.bmp\" is the same file"},
    {"TwoPagesThroughALink",
     {},
     {"l1.bmp"},
     {"l2.bmp>l1.bmp"},
     {"2008", "1-2", "l%n.bmp"},
     "Cannot write \"l2.bmp\": \"l1.bmp\" is the same file"},
    {"TenthNameTooLong",
     {},
     {},
     {},
     {"2008", "all", QString::fromStdString(k250) + "%n.bmp"},
     "Cannot write \"" + k250 + "10.bmp\": File name too long"},
    {"TenthPathTooLong",
     {},
     {},
     {},
     {"2008", "all", QString::fromStdString(kLongPath)},
     "Cannot write \"" + LongPathOfOctober() + "\": File name too long"},
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }

class RenderNames : public RenderProcess, public ::testing::WithParamInterface<NamesCase> {};

TEST_P(RenderNames, AreCheckedBeforeTheFirstPage) {
  const NamesCase& c = GetParam();
  for (const QString& folder : c.folders) ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
  for (const QString& file : c.files) WriteFile(PathOf(file), "old");
  for (const QString& link : c.links) {
    ASSERT_TRUE(QFile::link(link.section('>', 1), PathOf(link.section('>', 0, 0))));
  }
  const QStringList before = Entries();
  const Result result = Render(c.args, {}, dir.path());
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "monthpage-render: " + c.message + "\n");
  EXPECT_EQ(Entries(), before);
  for (const QString& file : c.files) EXPECT_EQ(ReadAll(PathOf(file)), "old");
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderNames, ::testing::ValuesIn(kNamesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderProcess, NameWithANewlineStaysOnOneLine) {
  const Result result = Render({"2008", "2", "no\ndir/x.bmp"}, {}, dir.path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "monthpage-render: Cannot write $'no\\ndir/x.bmp': No such file or directory\n");
}

}  // namespace
