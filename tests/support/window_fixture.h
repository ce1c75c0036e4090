// SPDX-License-Identifier: MIT
// The main window as the window tests start it: made, shown, and its errors
// recorded instead of shown in a box.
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

// Client areas: the input controls at start (their designed enclosing
// rectangle, 257 x 152, plus margins 70 + 100 and 10 + 10) and the page
// (561 x 353 plus the same margins).
constexpr QSize kInputClient(427, 172);
constexpr QSize kPageClient(731, 373);

// A shown window whose errors are recorded instead of shown in a box.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->SetErrorHandler([this](const QString& message) { errors.push_back(message); });
    form->show();
  }

  QSize Client() const { return form->centralWidget()->size(); }

  void Enter(const QString& year, const QString& month) {
    form->Edit1->setText(year);
    form->Edit2->setText(month);
  }

  void ClickOk() { QTest::mouseClick(form->Button1, Qt::LeftButton); }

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
