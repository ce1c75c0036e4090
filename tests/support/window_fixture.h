// SPDX-License-Identifier: MIT
// The main window as the window tests start it: made, shown, and its errors
// recorded instead of shown in a box; and the steps they all take with it.
// A test file derives its own fixture from WindowTest for what only it needs.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTest>
#include <memory>
#include <vector>

#include "main_window.h"
#include "window_layout.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    RecordErrors();
    form->show();
  }

  // The window goes before anything a derived fixture holds around it.
  void TearDown() override { form.reset(); }

  // Every message the window has for the user goes into `errors`; a test
  // that wants the window's own message box sets an empty handler.
  void RecordErrors() {
    form->SetErrorHandler([this](const QString& message) { errors.push_back(message); });
  }

  QSize Client() const { return form->centralWidget()->size(); }

  void Enter(const QString& year, const QString& month) {
    form->Edit1->setText(year);
    form->Edit2->setText(month);
  }

  void ClickOk() { QTest::mouseClick(form->Button1, Qt::LeftButton); }

  // Types the month, presses ok; the page must come up.
  void ShowPage(const QString& year, const QString& month) {
    Enter(year, month);
    form->Button1->click();
    ASSERT_TRUE(form->Image1->isVisibleTo(form.get()));
  }

  // 1 February 2008 was a Friday (column 6), and 2008 a leap year.
  void ShowFebruary2008() { ShowPage("2008", "2"); }

  bool InInputState() const {
    return form->Edit1->isVisibleTo(form.get()) && form->Edit2->isVisibleTo(form.get()) &&
           form->Button1->isVisibleTo(form.get()) && form->Label3->isVisibleTo(form.get()) &&
           form->Label3->text().isEmpty() && form->Image1->isHidden();
  }

  bool InPageState() const {
    return form->Image1->isVisibleTo(form.get()) && form->Edit1->isHidden() &&
           form->Edit2->isHidden() && form->Button1->isHidden() && form->Label3->isHidden() &&
           form->Label3->text().isEmpty();
  }

  std::unique_ptr<TForm1> form;
  std::vector<QString> errors;
};
