// SPDX-License-Identifier: MIT
// The dialog driver the window's tests rely on: it answers dialogs in the order
// they appear, records what they said, and never lets one hang a test.
#include "modal_dialog.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <chrono>

namespace {

using namespace std::chrono_literals;

QMessageBox::StandardButton AskOkOrCancel(const QString& text) {
  return QMessageBox::question(nullptr, QStringLiteral("monthpage"), text,
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
}

TEST(ModalDialogDriver, AnswersInOrderAndRejectsDialogsBeyondTheActions) {
  ModalDialogDriver driver(std::vector<ModalDialogDriver::Action>{AcceptDialog});
  EXPECT_EQ(AskOkOrCancel(QStringLiteral("first")), QMessageBox::Ok);
  EXPECT_EQ(AskOkOrCancel(QStringLiteral("second")), QMessageBox::Cancel);

  ASSERT_EQ(driver.Seen().size(), 2u);
  EXPECT_EQ(driver.Seen()[0].type, "QMessageBox");
  EXPECT_EQ(driver.Seen()[0].title, "monthpage");
  EXPECT_EQ(driver.Seen()[0].text, "first");
  EXPECT_EQ(driver.Seen()[1].text, "second");
  EXPECT_FALSE(driver.TimedOut());
}

// The save dialog's case: a name without extension under the catch-all filter
// comes back exactly as typed.
TEST(ModalDialogDriver, AcceptFileReturnsTheNameAsGiven) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString name = folder.filePath(QStringLiteral("page"));
  QFileDialog dialog(nullptr, QStringLiteral("save image"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QStringLiteral("bitmap (*.bmp)"), QStringLiteral("other (*)")});

  ModalDialogDriver driver(AcceptFile(name, QStringLiteral("other (*)")));
  ASSERT_EQ(dialog.exec(), QDialog::Accepted);

  EXPECT_EQ(dialog.selectedFiles(), QStringList{name});
  EXPECT_EQ(dialog.selectedNameFilter(), "other (*)");
  ASSERT_EQ(driver.Seen().size(), 1u);
  EXPECT_EQ(driver.Seen()[0].type, "QFileDialog");
  EXPECT_EQ(driver.Seen()[0].title, "save image");
}

TEST(ModalDialogDriver, DialogLeftOpenIsRejectedWhenTimeRunsOut) {
  QDialog dialog;
  ModalDialogDriver driver([](QDialog&) {}, 200ms);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_TRUE(driver.TimedOut());
}

}  // namespace
