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
     {"--paper", "a3", "2008", "2", "OUT.pdf"},
     "unknown paper 'a3' (page, a4 or letter)",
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
       {"--format bmp|png|pdf|svg", "--paper page|a4|letter", "--fit", "--print ", "--printer NAME",
        "--help", "--version", "monthpage-render 2008 2 feb.bmp",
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

}  // namespace
