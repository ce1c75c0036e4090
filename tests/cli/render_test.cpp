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

namespace {

struct Result {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs program with args and nothing in the environment but PATH, so neither
// DISPLAY nor QT_QPA_PLATFORM nor XDG_RUNTIME_DIR is there to help.
Result RunBare(const QString& program, const QStringList& args, const QString& stdoutFile = {},
               const QString& workingDir = {}) {
  QProcess process;
  if (!workingDir.isEmpty()) process.setWorkingDirectory(workingDir);
  QProcessEnvironment bare;
  bare.insert("PATH", "/usr/bin:/bin");
  process.setProcessEnvironment(bare);
  if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
  process.start(program, args);
  Result result;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "did not finish normally: " << program.toStdString();
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.exitCode = process.exitCode();
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
  return result;
}

Result Render(const QStringList& args, const QString& stdoutFile = {},
              const QString& workingDir = {}) {
  return RunBare(MONTHPAGE_RENDER, args, stdoutFile, workingDir);
}

class RenderProcess : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString PathOf(const QString& name) const { return dir.filePath(name); }
  QStringList Entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  }

  QTemporaryDir dir;
};

// Arguments that are refused before anything is drawn: status 2, one exact
// line (or the usage) on standard error, nothing written.
struct RefusalCase {
  const char* name;
  QStringList args;  // "OUT" stands for the output file
  std::string err;   // exact; empty: the usage text
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

const RefusalCase kRefusals[] = {
    {"LettersForYear",
     {"abc", "2", "OUT"},
     "monthpage-render: 'abc' is not a valid integer value\n"},
    {"LettersForMonth",
     {"2008", "abc", "OUT"},
     "monthpage-render: 'abc' is not a valid integer value\n"},
    {"BlankAfterYear",
     {"2008 ", "2", "OUT"},
     "monthpage-render: '2008 ' is not a valid integer value\n"},
    {"EmptyYear", {"", "2", "OUT"}, "monthpage-render: '' is not a valid integer value\n"},
    {"YearPastThirtyTwoBits",
     {"2147483648", "2", "OUT"},
     "monthpage-render: '2147483648' is not a valid integer value\n"},
    {"MonthThirteen",
     {"2008", "13", "OUT"},
     "monthpage-render: month 13 is outside the range 1..12\n"},
    {"MonthZero", {"2008", "0", "OUT"}, "monthpage-render: month 0 is outside the range 1..12\n"},
    {"HexMonthThirteen",
     {"2008", "$D", "OUT"},
     "monthpage-render: month 13 is outside the range 1..12\n"},
    {"NoArguments", {}, ""},
    {"TooFew", {"2008", "2"}, ""},
    {"TooMany", {"2008", "2", "OUT", "extra"}, ""},
};

class RenderRefusal : public RenderProcess, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RenderRefusal, ExitsWithTwoAndWritesNothing) {
  const RefusalCase& c = GetParam();
  QStringList args = c.args;
  args.replaceInStrings(QRegularExpression("^OUT$"), PathOf("out.bmp"));
  const Result result = Render(args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  if (c.err.empty()) {
    EXPECT_EQ(result.err.rfind("Usage: monthpage-render", 0), 0u) << result.err;
  } else {
    EXPECT_EQ(result.err, c.err);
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

  const Result version = Render({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(QRegularExpression("^monthpage-render \\d+\\.\\d+\\.\\d+\\n$")
                  .match(QString::fromStdString(version.out))
                  .hasMatch())
      << version.out;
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
  const Result result = RunBare("/bin/bash", {"-c", "ulimit -f 64 && exec \"$0\" \"$@\"",
                                              MONTHPAGE_RENDER, "2008", "2", PathOf("page.bmp")});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "monthpage-render: Cannot write \"" + PathOf("page.bmp").toStdString() +
                            "\": File too large\n");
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

}  // namespace
