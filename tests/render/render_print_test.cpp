// SPDX-License-Identifier: MIT
// monthpage-render --print on a private print scheduler: the job holds the
// pages, placed and sized as the window prints them, as lines and text; a
// missing or unknown printer is reported and nothing printed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QString>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "page_image.h"
#include "pdf_pages.h"
#include "printing.h"
#include "private_cups.h"
#include "render_process.h"

namespace {

constexpr char kPlainQueue[] = "monthpage";
constexpr char kBorderedQueue[] = "bordered";

[[maybe_unused]] const auto* const privateCups = ::testing::AddGlobalTestEnvironment(
    new PrivateCupsEnvironment({{kPlainQueue, 0}, {kBorderedQueue, 18}}));

class RenderPrint : public ::testing::Test {
 protected:
  void SetUp() override { cups.Reset(); }

  // The renderer in a bare environment that knows only the private scheduler.
  Result Run(const QStringList& args, const QStringList& extraEnvironment = {}) {
    QStringList environment = extraEnvironment;
    for (const char* name : {"CUPS_SERVER", "HOME", "XDG_CONFIG_HOME"}) {
      environment << QString(name) + "=" + qEnvironmentVariable(name);
    }
    return RunBare(MONTHPAGE_RENDER, args, {}, {}, environment);
  }

  // The pages of the last job on queue, rasterised at 96 dpi.
  std::vector<QImage> PrintedPages(const char* queue) {
    if (!cups.WaitForJob(queue)) {
      ADD_FAILURE() << "no finished job on " << queue << "\n" << cups.Diagnostics();
      return {};
    }
    return RenderPdfPages(cups.OutputFile(queue));
  }

  bool NothingPrinted() {
    return std::filesystem::is_empty(cups.OutputFile(kPlainQueue).parent_path());
  }

  PrivateCups& cups = PrivateCupsEnvironment::Cups();
};

struct PrintCase {
  const char* name;
  QStringList args;
  const char* queue;
  std::vector<std::pair<int32_t, int>> months;
  QStringList environment;
  QStringList titles;
};

void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.name; }

class RenderPrintJob : public RenderPrint, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(RenderPrintJob, PrintsThePagesAsTheWindowDoes) {
  const PrintCase& c = GetParam();
  const Result result = Run(c.args, c.environment);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  const std::vector<QImage> printed = PrintedPages(c.queue);
  ASSERT_EQ(printed.size(), c.months.size());
  const char* other = std::string(c.queue) == kPlainQueue ? kBorderedQueue : kPlainQueue;
  EXPECT_FALSE(std::filesystem::exists(cups.OutputFile(other)));

  // Each page as lines and text at the printer's resolution, at the corner of
  // the printable area (the bordered queue's quarter inch is 24 window
  // pixels) at its on-screen size: the rules lie on the window's pixels
  // 62k and 39k, to the middle of the pixel, within a pixel.
  const double margin = std::string(c.queue) == kPlainQueue ? 0 : 24;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    // Row 83 crosses the vertical rules above the first week's numbers;
    // column 498 the horizontal rules right of the last vertical one.
    const std::vector<double> across = DarkRuns(printed[i], true, static_cast<int>(margin + 83));
    const std::vector<double> down = DarkRuns(printed[i], false, static_cast<int>(margin + 498));
    ASSERT_EQ(across.size(), 8u);
    ASSERT_EQ(down.size(), 8u);
    for (int k = 1; k <= 8; ++k) {
      EXPECT_NEAR(across[k - 1], margin + 62 * k + 0.5, 1.0) << "vertical rule " << k;
      EXPECT_NEAR(down[k - 1], margin + 39 * k + 0.5, 1.0) << "horizontal rule " << k;
    }
  }
  const QString text = TextInPdf(cups.OutputFile(c.queue));
  for (const QString& title : c.titles) {
    EXPECT_TRUE(text.contains(title)) << title.toStdString() << " in\n" << text.toStdString();
  }
  EXPECT_EQ(PicturesInPdf(cups.OutputFile(c.queue)).size(), 0u) << "a page printed as a picture";
}

INSTANTIATE_TEST_SUITE_P(
    Queues, RenderPrintJob,
    ::testing::Values(PrintCase{"DefaultQueue",
                                {"--print", "2008", "2"},
                                kPlainQueue,
                                {{2008, 2}},
                                {},
                                {"FEBRUARY 2008"}},
                      PrintCase{"NamedQueueSeveralPages",
                                {"--print", "--printer", kBorderedQueue, "2027", "1-2"},
                                kBorderedQueue,
                                {{2027, 1}, {2027, 2}},
                                {},
                                {"JANUARY 2027", "FEBRUARY 2027"}},
                      // Printing needs no screen either.
                      PrintCase{"UnusablePlatformVariable",
                                {"--print", "--printer=monthpage", "2008", "2"},
                                kPlainQueue,
                                {{2008, 2}},
                                {"QT_QPA_PLATFORM=xcb"},
                                {"FEBRUARY 2008"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A year sheet printed: one A4 sheet on its side in one job, the sheet
// within the printable area (the bordered queue's quarter inch is 24
// pixels), as lines and text.
TEST_F(RenderPrint, YearSheetFillsThePrintersPaper) {
  const Result result =
      Run({"--print", "--printer", kBorderedQueue, "--sheet", "year", "2027", "all"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::vector<QImage> printed = PrintedPages(kBorderedQueue);
  ASSERT_EQ(printed.size(), 1u);
  const QImage& sheet = printed.front();
  EXPECT_EQ(sheet.size(), QSize(1123, 794));
  // The ink's bounding box: inside the printable area, and spread over it.
  QRect ink;
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      if (qGray(sheet.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_GE(ink.left(), 24);
  EXPECT_GE(ink.top(), 24);
  EXPECT_LE(ink.right(), 1123 - 24);
  EXPECT_LE(ink.bottom(), 794 - 24);
  EXPECT_GT(ink.width(), 1123 / 2);
  EXPECT_GT(ink.height(), 794 / 2);
  const QString text = TextInPdf(cups.OutputFile(kBorderedQueue));
  for (const char* word : {"2027", "JANUARY", "JUNE", "DESEMBER"}) {
    EXPECT_TRUE(text.contains(word)) << word << " in\n" << text.toStdString();
  }
  EXPECT_EQ(PicturesInPdf(cups.OutputFile(kBorderedQueue)).size(), 0u) << "printed as a picture";
}

TEST_F(RenderPrint, UnknownPrinterIsNamedAndNothingPrinted) {
  const Result result = Run({"--print", "--printer", "nosuch", "2008", "2"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "monthpage-render: The printer \"nosuch\" is not available\n");
  EXPECT_TRUE(NothingPrinted());
}

TEST_F(RenderPrint, NoPrinterAtAll) {
  cups.RemoveQueue(kPlainQueue);
  cups.RemoveQueue(kBorderedQueue);
  for (const QStringList& args : {QStringList{"--print", "2008", "2"},
                                  QStringList{"--print", "--printer", kPlainQueue, "2008", "2"}}) {
    const Result result = Run(args);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "monthpage-render: There is no default printer currently selected\n");
  }
  EXPECT_TRUE(NothingPrinted());
}

}  // namespace
