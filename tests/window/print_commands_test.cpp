// SPDX-License-Identifier: MIT
// Print and print options offscreen, through a private print scheduler: the
// client area arrives as a one-page PDF at the printable area's corner at its
// on-screen size, drawn as lines and text, on the queue chosen in print options.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "modal_dialog.h"
#include "pdf_pages.h"
#include "private_cups.h"
#include "window_fixture.h"

namespace {

// The default queue declares the whole sheet printable, so prints start at the
// sheet's very corner; the other declares a quarter-inch border of its own.
constexpr char kPlainQueue[] = "monthpage";
constexpr char kBorderedQueue[] = "bordered";
constexpr double kPlainMarginPixels = 0;
constexpr double kBorderedMarginPixels = 18.0 * 96 / 72;

}  // namespace

// Started before the first test: the print system's client library reads
// where its scheduler is once, and must only ever see the private one.
[[maybe_unused]] const auto* const privateCups = ::testing::AddGlobalTestEnvironment(
    new PrivateCupsEnvironment({{kPlainQueue, 0}, {kBorderedQueue, 18}}));

namespace {

// A4, 595 x 842 points, at 96 dpi.
constexpr QSize kSheet(794, 1123);

// The smallest rectangle holding every pixel that is not paper white.
QRect InkedArea(const QImage& sheet) {
  QRect area;
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      if (qGray(sheet.pixel(x, y)) < 250) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

// A rectangle's edges on the sheet, where a client area edge at a fractional
// position may darken the nearer pixel: one pixel of slack either way.
void ExpectAreaNear(const QRect& found, double left, double top, QSize size) {
  EXPECT_NEAR(found.left(), left, 1.0);
  EXPECT_NEAR(found.top(), top, 1.0);
  EXPECT_NEAR(found.right() + 1, left + size.width(), 1.0);
  EXPECT_NEAR(found.bottom() + 1, top + size.height(), 1.0);
}

class PrintCommand : public WindowTest {
 protected:
  void SetUp() override {
    cups.Reset();
    jobsBefore = cups.JobCount();
    WindowTest::SetUp();
  }

  // The one sheet printed on `queue`, rendered at one pixel per window pixel.
  QImage PrintedSheet(const char* queue) {
    if (!cups.WaitForJob(queue)) {
      ADD_FAILURE() << "no job arrived on " << queue << "\n" << cups.Diagnostics();
      return {};
    }
    const std::vector<QImage> sheets = RenderPdfPages(cups.OutputFile(queue));
    EXPECT_EQ(sheets.size(), 1u);
    if (sheets.empty()) return {};
    EXPECT_EQ(sheets.front().size(), kSheet);
    return sheets.front();
  }

  // The page is printed as lines and text, not as a picture of the screen:
  // its texts are found by a search, and the print holds no picture at all.
  static void ExpectPageAsTextNotPicture(const std::filesystem::path& pdf) {
    const QString text = TextInPdf(pdf);
    for (const char* expected : {"FEBRUARY 2008", "THUR", "29"}) {
      EXPECT_TRUE(text.contains(expected)) << expected << " in\n" << text.toStdString();
    }
    EXPECT_EQ(PicturesInPdf(pdf).size(), 0u);
  }

  // Runs print options, picking `queue` and confirming or cancelling.
  void ChooseInPrintOptions(const char* queue, bool confirm) {
    ModalDialogDriver driver(ChoosePrinter(queue, confirm ? AcceptDialog : RejectDialog));
    form->printoptions1->trigger();
    ASSERT_EQ(driver.Seen().size(), 1u);
    EXPECT_EQ(driver.Seen()[0].type, "QPrintDialog");
    EXPECT_FALSE(driver.TimedOut());
  }

  PrivateCups& cups = PrivateCupsEnvironment::Cups();
  int jobsBefore = 0;
};

// The page's rules on paper: the printable corner, plus the picture's place in
// the client area (70, 10), plus the rule's place on the page (multiples of
// 62 across, 39 down), to the middle of the rule's pixel.
std::vector<double> RulesAt(double margin, int offset, int spacing) {
  std::vector<double> at;
  for (int k = 1; k <= 8; ++k) at.push_back(margin + offset + spacing * k + 0.5);
  return at;
}

void ExpectNear(const std::vector<double>& found, const std::vector<double>& expected,
                const char* what) {
  ASSERT_EQ(found.size(), expected.size()) << what;
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_NEAR(found[i], expected[i], 1.0) << what << " rule " << i + 1;
  }
}

// The client area, page and margins, with no menu bar above it: on a sheet of
// the given margin, the page's eight vertical and eight horizontal rules lie
// where the window shows them, 62 and 39 printed pixels apart.
void ExpectPageStateAt(const QImage& sheet, double margin) {
  ASSERT_FALSE(sheet.isNull());
  ExpectAreaNear(InkedArea(sheet), margin, margin, kPageClient);
  // Page row 83 lies in the first week row above its numbers, and column 498
  // between the last vertical rule and the horizontal rules' ends: each
  // crosses only rules.
  ExpectNear(DarkRuns(sheet, true, static_cast<int>(margin + 10 + 83 + 0.5)),
             RulesAt(margin, 70, 62), "vertical");
  ExpectNear(DarkRuns(sheet, false, static_cast<int>(margin + 70 + 498 + 0.5)),
             RulesAt(margin, 10, 39), "horizontal");
}

// At the printer's own resolution (a PDF file prints at 1200 dpi, 12.5 dots
// a window pixel) the rules lie within a dot of where the window's pixels put
// them: across the middle of the window pixel 70 + 62k, and down that of
// 10 + 39k, on a sheet printable to its edge.
void ExpectRulesAtPrinterResolution(const std::filesystem::path& pdf) {
  constexpr int kDpi = 1200;
  constexpr double kDots = kDpi / 96.0;
  const auto dots = [&](double pixels) { return static_cast<int>(pixels * kDots); };
  // One row through the first week row above its numbers, one column
  // between the last vertical rule and the horizontal rules' ends.
  const QImage row = RenderPdfArea(pdf, kDpi, QRect(0, dots(10 + 83.5), dots(731), 1));
  const QImage column = RenderPdfArea(pdf, kDpi, QRect(dots(70 + 498.5), 0, 1, dots(373)));
  ASSERT_FALSE(row.isNull());
  ASSERT_FALSE(column.isNull());
  const std::vector<double> across = DarkRuns(row, true, 0);
  const std::vector<double> down = DarkRuns(column, false, 0);
  ASSERT_EQ(across.size(), 8u);
  ASSERT_EQ(down.size(), 8u);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_NEAR(across[k - 1], (70 + 62 * k + 0.5) * kDots, 1.0) << "vertical rule " << k;
    EXPECT_NEAR(down[k - 1], (10 + 39 * k + 0.5) * kDots, 1.0) << "horizontal rule " << k;
  }
}

TEST_F(PrintCommand, PrintsTheShownPageAtThePrintableCornerAtScreenSize) {
  ShowFebruary2008();
  form->print1->trigger();
  EXPECT_TRUE(errors.empty());
  ExpectPageStateAt(PrintedSheet(kPlainQueue), kPlainMarginPixels);
  ExpectPageAsTextNotPicture(cups.OutputFile(kPlainQueue));
}

// In the input state the input controls are printed, not the hidden page.
TEST_F(PrintCommand, InputStatePrintsTheInputControls) {
  ShowFebruary2008();
  form->new1->trigger();
  form->print1->trigger();
  EXPECT_TRUE(errors.empty());
  const QImage sheet = PrintedSheet(kPlainQueue);
  ASSERT_FALSE(sheet.isNull());
  const double m = kPlainMarginPixels;
  ExpectAreaNear(InkedArea(sheet), m, m, kInputClient);
  // The fields' white insides, right of their text, where the window shows
  // them: Edit1 at (70, 34) and Edit2 at (206, 34), 121 x 24.
  for (const int left : {70, 206}) {
    SCOPED_TRACE(left);
    for (int x = left + 100; x < left + 115; ++x) {
      EXPECT_GE(qGray(sheet.pixel(static_cast<int>(m + x), static_cast<int>(m + 34 + 12))), 250);
    }
  }
  // The window's own background between them is not paper white.
  EXPECT_LT(qGray(sheet.pixel(static_cast<int>(m + 198), static_cast<int>(m + 46))), 250);
  // The controls drawn at the printer's resolution, not the screen's: a
  // picture of them holds the printer's dots for each window pixel.
  const std::vector<QImage> pictures = PicturesInPdf(cups.OutputFile(kPlainQueue));
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_GE(pictures.front().width(), kInputClient.width() * 3);
  EXPECT_FALSE(TextInPdf(cups.OutputFile(kPlainQueue)).contains("FEBRUARY"));
}

// No printer listed: the message box says so and no job is made. Once a
// queue is there again, print works without restarting the program.
TEST_F(PrintCommand, NoPrinterShowsTheMessageAndPrintsNothing) {
  ShowFebruary2008();
  cups.RemoveQueue(kPlainQueue);
  cups.RemoveQueue(kBorderedQueue);
  // The window's own message box this time, not the recording handler.
  form->SetErrorHandler({});
  {
    ModalDialogDriver driver(AcceptDialog);
    form->print1->trigger();
    ASSERT_EQ(driver.Seen().size(), 1u);
    EXPECT_EQ(driver.Seen()[0].type, "QMessageBox");
    EXPECT_EQ(driver.Seen()[0].text, "There is no default printer currently selected");
  }
  EXPECT_TRUE(std::filesystem::is_empty(cups.OutputFile(kPlainQueue).parent_path()));
  EXPECT_TRUE(form->Image1->isVisibleTo(form.get()));

  cups.Reset();
  RecordErrors();
  form->print1->trigger();
  EXPECT_TRUE(errors.empty());
  ExpectPageStateAt(PrintedSheet(kPlainQueue), kPlainMarginPixels);
}

// Print options opens on the current printer, as the window's own dialog.
TEST_F(PrintCommand, PrintOptionsOpensOnTheCurrentPrinter) {
  QString offered;
  QWidget* parent = nullptr;
  ModalDialogDriver driver([&](QDialog& dialog) {
    parent = dialog.parentWidget();
    if (auto* printers = dialog.findChild<QComboBox*>("printers")) {
      offered = printers->currentText();
    }
    dialog.reject();
  });
  form->printoptions1->trigger();
  ASSERT_EQ(driver.Seen().size(), 1u);
  EXPECT_EQ(driver.Seen()[0].type, "QPrintDialog");
  EXPECT_EQ(offered, kPlainQueue);
  EXPECT_EQ(parent, form.get());
}

// "print options" sits on the menu bar itself: Alt and its letter run it.
TEST_F(PrintCommand, AltOOpensPrintOptions) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ModalDialogDriver driver(RejectDialog);
  QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
  ASSERT_EQ(driver.Seen().size(), 1u);
  EXPECT_EQ(driver.Seen()[0].type, "QPrintDialog");
  EXPECT_TRUE(errors.empty());
}

TEST_F(PrintCommand, CancelledPrintOptionsKeepThePrinter) {
  ShowFebruary2008();
  ChooseInPrintOptions(kBorderedQueue, false);
  form->print1->trigger();
  EXPECT_TRUE(errors.empty());
  ExpectPageStateAt(PrintedSheet(kPlainQueue), kPlainMarginPixels);
  EXPECT_FALSE(std::filesystem::exists(cups.OutputFile(kBorderedQueue)));
}

// Confirmed, the other queue takes every later print, with its own border.
TEST_F(PrintCommand, ConfirmedPrintOptionsSendLaterPrintsToTheChosenQueue) {
  ShowFebruary2008();
  ChooseInPrintOptions(kBorderedQueue, true);
  for (int print = 1; print <= 2; ++print) {
    SCOPED_TRACE(print);
    cups.ClearOutput(kBorderedQueue);
    form->print1->trigger();
    EXPECT_TRUE(errors.empty());
    ExpectPageStateAt(PrintedSheet(kBorderedQueue), kBorderedMarginPixels);
  }
  EXPECT_FALSE(std::filesystem::exists(cups.OutputFile(kPlainQueue)));
}

// "Print to File (PDF)" chosen in print options: print writes that file,
// whether or not the print system lists a queue.
class PrintToChosenFile : public PrintCommand, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintToChosenFile, PrintsIntoTheFileQueueOrNoQueue) {
  const bool queuesListed = GetParam();
  if (!queuesListed) {
    cups.RemoveQueue(kPlainQueue);
    cups.RemoveQueue(kBorderedQueue);
  }
  const std::filesystem::path file = cups.Folder() / "chosen.pdf";
  std::filesystem::remove(file);
  ShowFebruary2008();
  {
    ModalDialogDriver driver([&](QDialog& dialog) {
      auto* printers = dialog.findChild<QComboBox*>("printers");
      auto* name = dialog.findChild<QLineEdit*>("filename");
      if (printers == nullptr || name == nullptr) {
        ADD_FAILURE() << "no printer list or file name in the print dialog";
        dialog.reject();
        return;
      }
      const int pdf = printers->findText("PDF", Qt::MatchContains);
      ASSERT_GE(pdf, 0);
      printers->setCurrentIndex(pdf);
      name->setText(QString::fromStdString(file.string()));
      dialog.accept();
    });
    form->printoptions1->trigger();
    ASSERT_EQ(driver.Seen().size(), 1u);
  }
  form->print1->trigger();

  EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
  const std::vector<QImage> sheets = RenderPdfPages(file);
  ASSERT_EQ(sheets.size(), 1u);
  ExpectPageStateAt(sheets.front(), 0);
  ExpectPageAsTextNotPicture(file);
  ExpectRulesAtPrinterResolution(file);
  EXPECT_EQ(cups.JobCount(), jobsBefore);
}

INSTANTIATE_TEST_SUITE_P(Printers, PrintToChosenFile, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "QueuesListed" : "NoQueue";
                         });

}  // namespace
