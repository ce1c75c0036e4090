// SPDX-License-Identifier: MIT
// The auto-size layer on a small window: which controls count, where they
// move, and when the layout runs.
#include "auto_size.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <memory>

namespace {

// Margins 70 / 10 / 100 / 10 around three controls:
//   a at (100, 50) 40 x 20, b at (200, 80) 30 x 30, hidden at (10, 5) 50 x 50.
// Visible a and b enclose (100, 50)-(230, 110), 130 x 60, so they move by
// (-30, -40) and the client area is 70 + 130 + 100 by 10 + 60 + 10.
class AutoSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<QMainWindow>();
    form->menuBar()->addMenu("menu");
    auto* client = new QWidget(form.get());
    form->setCentralWidget(client);
    a = new QWidget(client);
    a->setGeometry(100, 50, 40, 20);
    b = new QWidget(client);
    b->setGeometry(200, 80, 30, 30);
    hidden = new QWidget(client);
    hidden->setGeometry(10, 5, 50, 50);
    hidden->hide();
    layout = new AutoSize(*form, QMargins(70, 10, 100, 10));
    form->show();
  }

  QSize Client() const { return form->centralWidget()->size(); }

  std::unique_ptr<QMainWindow> form;
  QWidget* a;
  QWidget* b;
  QWidget* hidden;
  AutoSize* layout;
};

TEST_F(AutoSizeTest, MovesTheVisibleControlsToTheMarginAndFitsTheClientArea) {
  EXPECT_EQ(a->pos(), QPoint(70, 10));
  EXPECT_EQ(b->pos(), QPoint(170, 40));
  EXPECT_EQ(hidden->pos(), QPoint(10, 5));
  EXPECT_EQ(Client(), QSize(300, 80));
  EXPECT_EQ(form->centralWidget()->pos().x(), 0);
  // The window is the client area and the menu bar, and the user cannot resize it.
  EXPECT_EQ(form->size(), QSize(300, 80 + form->menuBar()->height()));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
}

TEST_F(AutoSizeTest, HidingTheLeftmostControlMovesTheOthersAndShowingItAgainDoesNot) {
  a->hide();
  // b alone: (170, 40) 30 x 30 moves to (70, 10).
  EXPECT_EQ(b->pos(), QPoint(70, 10));
  EXPECT_EQ(a->pos(), QPoint(70, 10));
  EXPECT_EQ(Client(), QSize(200, 50));

  // a comes back where it was hidden, now over b: nothing moves, and the
  // two enclose (70, 10)-(110, 40).
  a->show();
  EXPECT_EQ(a->pos(), QPoint(70, 10));
  EXPECT_EQ(b->pos(), QPoint(70, 10));
  EXPECT_EQ(Client(), QSize(70 + 40 + 100, 10 + 30 + 10));
}

TEST_F(AutoSizeTest, ShowingAControlAboveAndLeftMovesEverythingVisible) {
  hidden->show();
  // hidden at (10, 5) is now the corner: all three move by (60, 5) and
  // enclose (70, 10)-(260, 75).
  EXPECT_EQ(hidden->pos(), QPoint(70, 10));
  EXPECT_EQ(a->pos(), QPoint(130, 15));
  EXPECT_EQ(b->pos(), QPoint(230, 45));
  EXPECT_EQ(Client(), QSize(70 + 190 + 100, 10 + 65 + 10));
}

TEST_F(AutoSizeTest, ASizeChangeCountsOnlyForAVisibleControl) {
  b->resize(80, 30);
  EXPECT_EQ(Client(), QSize(70 + 180 + 100, 80));
  hidden->resize(500, 500);
  EXPECT_EQ(Client(), QSize(70 + 180 + 100, 80));
  EXPECT_EQ(hidden->pos(), QPoint(10, 5));
}

TEST_F(AutoSizeTest, WithNothingVisibleTheClientAreaIsTheMargins) {
  a->hide();
  b->hide();
  EXPECT_EQ(Client(), QSize(170, 20));
  EXPECT_EQ(b->pos(), QPoint(70, 10));
}

// A self-sizing label is as wide as its text but never narrower than designed.
TEST(AutoSizeLabelTest, FollowsItsTextDownToItsDesignWidth) {
  QWidget parent;
  AutoSizeLabel label("", QSize(4, 16), &parent);
  EXPECT_EQ(label.size(), QSize(4, 16));

  const QString text = "busy working";
  label.SetCaption(text);
  EXPECT_EQ(label.text(), text);
  EXPECT_EQ(label.size(), QSize(label.fontMetrics().horizontalAdvance(text), 16));
  EXPECT_GT(label.width(), 4);

  label.SetCaption("");
  EXPECT_EQ(label.size(), QSize(4, 16));
}

TEST(AutoSizeLabelTest, ResizesInsideAnAutoSizedWindow) {
  QMainWindow form;
  auto* client = new QWidget(&form);
  form.setCentralWidget(client);
  auto* label = new AutoSizeLabel("", QSize(4, 16), client);
  label->move(20, 20);
  AutoSize layout(form, QMargins(0, 0, 0, 0));
  form.show();
  EXPECT_EQ(client->size(), QSize(4, 16));

  label->SetCaption("a much longer status line");
  EXPECT_EQ(client->size(), label->size());
  EXPECT_GT(client->width(), 4);
}

}  // namespace
