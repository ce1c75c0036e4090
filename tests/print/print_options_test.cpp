// SPDX-License-Identifier: MIT
// Choosing the printer in the print dialog: cancel leaves the current printer as it
// was even after another queue was picked; confirm hands back the chosen one.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>

#include "modal_dialog.h"
#include "print_fixture.h"
#include "print_image.h"
#include "printing.h"

namespace {

QImage WhitePicture() {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

TEST_F(PrintTest, CancelKeepsThePrinterAfterAnotherWasPicked) {
  QPrinter current;
  ASSERT_EQ(current.printerName().toStdString(), kPlainQueue);
  const QPageLayout layoutBefore = current.pageLayout();

  ModalDialogDriver driver(ChoosePrinter(kBorderedQueue, RejectDialog));
  EXPECT_EQ(RunPrintOptions(current, nullptr), nullptr);

  ASSERT_EQ(driver.Seen().size(), 1u);
  EXPECT_EQ(driver.Seen()[0].type, "QPrintDialog");
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(current.printerName().toStdString(), kPlainQueue);
  EXPECT_TRUE(current.pageLayout().isEquivalentTo(layoutBefore));

  PrintImage(current, WhitePicture());
  EXPECT_TRUE(cups.WaitForJob(kPlainQueue)) << cups.Diagnostics();
  EXPECT_FALSE(std::filesystem::exists(cups.OutputFile(kBorderedQueue)));
}

TEST_F(PrintTest, ConfirmWithAnotherQueueSendsLaterPrintsThere) {
  QPrinter current;
  ModalDialogDriver driver(ChoosePrinter(kBorderedQueue, AcceptDialog));
  std::unique_ptr<QPrinter> chosen = RunPrintOptions(current, nullptr);

  ASSERT_EQ(driver.Seen().size(), 1u);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->printerName().toStdString(), kBorderedQueue);
  EXPECT_EQ(current.printerName().toStdString(), kPlainQueue);

  PrintImage(*chosen, WhitePicture());
  EXPECT_TRUE(cups.WaitForJob(kBorderedQueue)) << cups.Diagnostics();
  EXPECT_FALSE(std::filesystem::exists(cups.OutputFile(kPlainQueue)));
}

// The dialog opens on the current printer with its settings, and confirming
// without changes keeps them. (Qt's dialog itself puts the colour mode back to
// the queue's default each time it opens, so that one is not carried.)
TEST_F(PrintTest, ConfirmWithoutChangesKeepsTheSettings) {
  QPrinter current(QPrinterInfo::printerInfo(kBorderedQueue));
  current.setPageOrientation(QPageLayout::Landscape);
  current.setCopyCount(3);
  current.setPageOrder(QPrinter::LastPageFirst);
  current.setResolution(300);

  QString offered;
  ModalDialogDriver driver([&offered](QDialog& dialog) {
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
      offered = printers->currentText();
    }
    dialog.accept();
  });
  std::unique_ptr<QPrinter> chosen = RunPrintOptions(current, nullptr);

  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(offered.toStdString(), kBorderedQueue);
  EXPECT_EQ(chosen->printerName().toStdString(), kBorderedQueue);
  EXPECT_EQ(chosen->pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(chosen->copyCount(), 3);
  EXPECT_EQ(chosen->pageOrder(), QPrinter::LastPageFirst);
  EXPECT_EQ(chosen->resolution(), 300);
}

}  // namespace
