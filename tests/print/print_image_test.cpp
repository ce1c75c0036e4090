// SPDX-License-Identifier: MIT
// Printing a picture through a private scheduler: it arrives as a one-page PDF
// with the picture at the top-left of the printable area at its on-screen size,
// on the queue chosen; with no printer the user is told and nothing is printed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pdf_pages.h"
#include "print_fixture.h"
#include "print_image.h"
#include "printing.h"

// Started before the first test so the print system's client library, which reads
// CUPS_SERVER once, only ever sees the private scheduler.
[[maybe_unused]] const auto* const privateCups = ::testing::AddGlobalTestEnvironment(
    new PrivateCupsEnvironment({{kPlainQueue, 0}, {kBorderedQueue, kBorderedMarginPoints}}));

namespace {

// White, with one-pixel black rules at these columns and rows, spaced unevenly so
// that a mirrored or shifted picture cannot pass for the right one.
const std::vector<int> kRuleColumns = {0, 100, 560};
const std::vector<int> kRuleRows = {0, 200, 352};
constexpr int kPictureWidth = 561;
constexpr int kPictureHeight = 353;

QImage RuledPicture() {
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int x : kRuleColumns) {
    for (int y = 0; y < kPictureHeight; ++y) picture.setPixel(x, y, qRgb(0, 0, 0));
  }
  for (int y : kRuleRows) {
    for (int x = 0; x < kPictureWidth; ++x) picture.setPixel(x, y, qRgb(0, 0, 0));
  }
  return picture;
}

// Where the rules must be: the printable area's corner plus the rule's offset,
// both in 96-dpi pixels, to the centre of the rule's pixel.
std::vector<double> Expected(const std::vector<int>& offsets, double marginPixels) {
  std::vector<double> positions;
  for (int offset : offsets) positions.push_back(marginPixels + offset + 0.5);
  return positions;
}

// A rule whose edge falls between two pixels of the rendered page darkens the
// nearer one: one pixel of slack either way.
void ExpectRulesAt(const std::vector<double>& found, const std::vector<double>& expected,
                   const char* what) {
  ASSERT_EQ(found.size(), expected.size()) << what;
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_NEAR(found[i], expected[i], 1.0) << what << " rule " << i;
  }
}

std::string PrintErrorMessage(const std::function<void()>& print) {
  try {
    print();
  } catch (const PrintError& error) {
    return error.what();
  }
  return "(no PrintError)";
}

bool OutputFolderEmpty(const PrivateCups& cups) {
  return std::filesystem::is_empty(cups.OutputFile(kPlainQueue).parent_path());
}

struct PlacementCase {
  const char* name;
  const char* queue;
  const char* otherQueue;
  double marginPoints;  // the printable area's border on the sheet
  int resolution;       // the printer's dots per inch
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PrintPlacement : public PrintTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PrintPlacement, PictureAtPrintableCornerAtScreenSize) {
  const PlacementCase& c = GetParam();
  QPrinter printer(QPrinterInfo::printerInfo(c.queue));
  ASSERT_EQ(printer.printerName().toStdString(), c.queue);
  printer.setResolution(c.resolution);
  ASSERT_EQ(printer.logicalDpiX(), c.resolution);

  PrintImage(printer, RuledPicture());

  ASSERT_TRUE(cups.WaitForJob(c.queue)) << cups.Diagnostics();
  EXPECT_FALSE(std::filesystem::exists(cups.OutputFile(c.otherQueue)));
  const std::vector<QImage> pages = RenderPdfPages(cups.OutputFile(c.queue));
  ASSERT_EQ(pages.size(), 1u);
  const QImage& page = pages.front();
  // A4, 595 x 842 points, at 96 dpi.
  ASSERT_EQ(page.size(), QSize(794, 1123));

  const double margin = c.marginPoints * 96 / 72;
  // Row 50 and column 50 of the picture lie between its rules; along them only
  // the crossing rules may be dark, nothing else on the page.
  const int row = static_cast<int>(margin + 50);
  const int column = static_cast<int>(margin + 50);
  ExpectRulesAt(DarkRuns(page, true, row), Expected(kRuleColumns, margin), "vertical");
  ExpectRulesAt(DarkRuns(page, false, column), Expected(kRuleRows, margin), "horizontal");
}

INSTANTIATE_TEST_SUITE_P(
    Queues, PrintPlacement,
    ::testing::Values(
        // The queue declares no border: the sheet's own corner, with
        // no margin added on top of the printer's.
        PlacementCase{"WholeSheetAtScreenResolution", kPlainQueue, kBorderedQueue,
                      kPlainMarginPoints, 96},
        // Printer pixels are 12.5 times finer than the screen's.
        PlacementCase{"WholeSheetAt1200Dpi", kPlainQueue, kBorderedQueue, kPlainMarginPoints, 1200},
        // The second queue, with a border of its own.
        PlacementCase{"QueueBorderAt300Dpi", kBorderedQueue, kPlainQueue, kBorderedMarginPoints,
                      300}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// The print system lists no printer. QPrinter cannot tell: one made before the
// queues went keeps its queue and would "print" into nothing; one made after
// quietly switches to PDF output.
class PrintWithoutPrinter : public PrintTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintWithoutPrinter, ReportsNoDefaultPrinterAndPrintsNothing) {
  const bool printerMadeFirst = GetParam();
  EXPECT_TRUE(PrinterAvailable());
  std::unique_ptr<QPrinter> printer;
  if (printerMadeFirst) printer = std::make_unique<QPrinter>();
  cups.RemoveQueue(kPlainQueue);
  cups.RemoveQueue(kBorderedQueue);
  if (!printerMadeFirst) printer = std::make_unique<QPrinter>();
  EXPECT_FALSE(PrinterAvailable());

  EXPECT_EQ(PrintErrorMessage([&] { PrintImage(*printer, RuledPicture()); }),
            "There is no default printer currently selected");
  EXPECT_TRUE(OutputFolderEmpty(cups));
}

INSTANTIATE_TEST_SUITE_P(Printers, PrintWithoutPrinter, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "PrinterMadeBeforeQueuesWent"
                                             : "PrinterMadeWithNoQueue";
                         });

// A PDF file is a printer of its own: it is printed into whether or not the
// print system lists any queue, with the picture at the sheet's corner.
class PrintToPdfFile : public PrintTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintToPdfFile, WritesTheFileQueueOrNoQueue) {
  const bool queuesListed = GetParam();
  if (!queuesListed) {
    cups.RemoveQueue(kPlainQueue);
    cups.RemoveQueue(kBorderedQueue);
  }
  EXPECT_EQ(PrinterAvailable(), queuesListed);
  const std::filesystem::path file = cups.Folder() / "chosen.pdf";
  std::filesystem::remove(file);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file.string()));

  PrintImage(printer, RuledPicture());

  const std::vector<QImage> pages = RenderPdfPages(file);
  ASSERT_EQ(pages.size(), 1u);
  ExpectRulesAt(DarkRuns(pages.front(), true, 50), Expected(kRuleColumns, 0), "vertical");
  ExpectRulesAt(DarkRuns(pages.front(), false, 50), Expected(kRuleRows, 0), "horizontal");
  EXPECT_EQ(cups.JobCount(), jobsBefore);
}

INSTANTIATE_TEST_SUITE_P(Printers, PrintToPdfFile, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "QueuesListed" : "NoQueue";
                         });

// The printer chosen earlier has gone while another remains: the job would vanish
// without a word, so the user is told instead.
TEST_F(PrintTest, ChosenQueueGoneIsReportedAndPrintsNothing) {
  QPrinter printer(QPrinterInfo::printerInfo(kBorderedQueue));
  ASSERT_EQ(printer.printerName().toStdString(), kBorderedQueue);
  cups.RemoveQueue(kBorderedQueue);

  EXPECT_EQ(PrintErrorMessage([&] { PrintImage(printer, RuledPicture()); }),
            "The printer \"bordered\" is not available");
  EXPECT_TRUE(OutputFolderEmpty(cups));
  EXPECT_EQ(cups.JobCount(), jobsBefore);
}

// A PDF file that cannot be made is named on one line, however it is named.
TEST_F(PrintTest, PdfFileThatCannotBeMadeIsNamedOnOneLine) {
  const std::string folder = (cups.Folder() / "no\ndir").string();
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder + "/page.pdf"));
  const std::string shown = (cups.Folder() / "no\\ndir").string();
  EXPECT_EQ(PrintErrorMessage([&] { PrintImage(printer, RuledPicture()); }),
            "Could not start printing on $'" + shown + "/page.pdf'");
  EXPECT_EQ(cups.JobCount(), jobsBefore);
}

}  // namespace
