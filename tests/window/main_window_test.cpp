// SPDX-License-Identifier: MIT
// The main window offscreen: start-up layout, the calendar command from the
// fields to the page, its errors, new and exit.
#include "main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "page_cells.h"
#include "window_fixture.h"

namespace {

using FormTest = WindowTest;

int TextWidth(const QWidget& widget, const QString& text) {
  return widget.fontMetrics().horizontalAdvance(text);
}

// Start-up ------------------------------------------------------------------

// At start the visible controls' enclosing rectangle begins at (105, 69) as
// designed; auto-size moves them all by (-35, -59) to the (70, 10) margin.
// The hidden picture stays where it was designed.
TEST_F(FormTest, StartsWithTheInputControlsMovedToTheMargin) {
  struct Expected {
    const char* name;
    QWidget* control;
    QPoint pos;
    QSize size;
    bool visible;
  };
  const Expected table[] = {
      {"Label2",
       form->Label2,
       {238, 10},
       {std::max(77, TextWidth(*form->Label2, "enter month")), 16},
       true},
      {"Label1",
       form->Label1,
       {102, 10},
       {std::max(66, TextWidth(*form->Label1, "enter year")), 16},
       true},
      {"Label3", form->Label3, {198, 146}, {4, 16}, true},
      {"Image1", form->Image1, {70, 10}, {561, 353}, false},
      {"Edit1", form->Edit1, {70, 34}, {121, 24}, true},
      {"Edit2", form->Edit2, {206, 34}, {121, 24}, true},
      {"Button1", form->Button1, {158, 74}, {89, 33}, true},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.control->objectName(), e.name);
    EXPECT_EQ(e.control->pos(), e.pos);
    EXPECT_EQ(e.control->size(), e.size);
    EXPECT_EQ(e.control->isVisibleTo(form.get()), e.visible);
  }
  EXPECT_EQ(Client(), kInputClient);
  EXPECT_EQ(form->Edit1->text(), "20");
  EXPECT_EQ(form->Edit2->text(), "1");
  EXPECT_EQ(form->Label1->text(), "enter year");
  EXPECT_EQ(form->Label2->text(), "enter month");
  EXPECT_EQ(form->Button1->text(), "ok");
  EXPECT_TRUE(form->Label3->text().isEmpty());
}

TEST_F(FormTest, IsAFixedSizeCalendarWindowInTheDesktopFamilyAt13Pixels) {
  EXPECT_TRUE(form->windowTitle().contains("calendar", Qt::CaseInsensitive));
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(form->font().pixelSize(), 13);
  EXPECT_EQ(form->font().family(), QApplication::font().family());
  EXPECT_EQ(form->Edit1->font().pixelSize(), 13);

  const QRect screen = form->screen()->availableGeometry();
  const QPoint offCentre = form->frameGeometry().center() - screen.center();
  EXPECT_LE(std::abs(offCentre.x()), 1);
  EXPECT_LE(std::abs(offCentre.y()), 1);
}

// Labels and picture beneath, fields and button above: a field would stay
// usable even over the picture.
TEST_F(FormTest, StacksTheFieldsAndButtonAboveThePicture) {
  const QObjectList& order = form->centralWidget()->children();
  auto at = [&](QWidget* w) { return order.indexOf(w); };
  EXPECT_LT(at(form->Label1), at(form->Image1));
  EXPECT_LT(at(form->Label2), at(form->Image1));
  EXPECT_LT(at(form->Label3), at(form->Image1));
  EXPECT_GT(at(form->Edit1), at(form->Image1));
  EXPECT_GT(at(form->Edit2), at(form->Image1));
  EXPECT_GT(at(form->Button1), at(form->Image1));
}

TEST_F(FormTest, TabsThroughYearMonthAndOkStartingInTheYear) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Button1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
}

TEST_F(FormTest, HasTheMenusInOrder) {
  auto captions = [](const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions) texts << QString(a->text()).remove(QLatin1Char('&'));
    return texts;
  };
  const QList<QAction*> bar = form->menuBar()->actions();
  EXPECT_EQ(captions(bar), QStringList({"main", "print options", "about"}));
  EXPECT_EQ(bar[0]->menu(), form->main1);
  EXPECT_EQ(bar[1], form->printoptions1);
  EXPECT_EQ(form->printoptions1->menu(), nullptr);
  EXPECT_EQ(captions(form->main1->actions()), QStringList({"new", "print", "save image", "exit"}));

  const QList<QAction*> about = form->about1->actions();
  ASSERT_EQ(about.size(), 4);
  EXPECT_TRUE(about[0]->text().startsWith("Author: "));
  EXPECT_GT(about[0]->text().size(), QString("Author: ").size());
  EXPECT_FALSE(about[1]->text().isEmpty());
  EXPECT_FALSE(about[2]->text().isEmpty());
  EXPECT_EQ(about[3]->text(), "version 7.0");

  // The about items only show text.
  for (QAction* item : about) item->trigger();
  EXPECT_TRUE(InInputState());
  EXPECT_EQ(Client(), kInputClient);
  EXPECT_TRUE(errors.empty());
}

// The calendar command --------------------------------------------------------

// Exactly the cells from firstColumn of week row 1 on, one per day, hold a number.
void ExpectDayCells(const QImage& page, int firstColumn, int days) {
  ASSERT_EQ(page.size(), QSize(561, 353));
  EXPECT_TRUE(page_cells::GridDrawn(page));
  EXPECT_EQ(page_cells::WrongDayCells(page, firstColumn, days), "");
}

struct PageCase {
  const char* name;
  const char* yearText;
  const char* monthText;
  int32_t year;
  int32_t month;
  int firstColumn;  // weekday of day 1: 1 = Sunday .. 7 = Saturday
  int days;
  const char* yearTextAfter;
  const char* monthTextAfter;
};

// Weekdays of day 1 are calendar facts; for far years, those of the year
// with the same remainder modulo 400 (the Gregorian cycle is 146097 days,
// a whole number of weeks).
const PageCase kPageCases[] = {
    {"February2008", "2008", "2", 2008, 2, 6, 29, "2008", "2"},
    {"EmptyYearIsYearOne", "", "1", 1, 1, 2, 31, "1", "1"},
    {"EmptyMonthIsJanuary", "2008", "", 2008, 1, 3, 31, "2008", "1"},
    {"BlankBeforeYear", " 2008", "2", 2008, 2, 6, 29, " 2008", "2"},
    {"HexadecimalMonth", "2008", "$C", 2008, 12, 2, 31, "2008", "$C"},
    {"StartingFields", "20", "1", 20, 1, 4, 31, "20", "1"},                          // as 2020
    {"LargestYear", "2147483647", "12", 2147483647, 12, 1, 31, "2147483647", "12"},  // as 2047
    {"SmallestYear", "-2147483648", "1", INT32_MIN, 1, 3, 31, "-2147483648", "1"},   // as 2352
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PageCaseTest : public FormTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageCaseTest, ShowsThePageOfTheMonthTyped) {
  const PageCase& c = GetParam();
  Enter(c.yearText, c.monthText);
  ClickOk();

  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(InPageState());
  EXPECT_EQ(form->Edit1->text(), c.yearTextAfter);
  EXPECT_EQ(form->Edit2->text(), c.monthTextAfter);
  EXPECT_EQ(form->Calendar().TargetYear, c.year);
  EXPECT_EQ(form->Calendar().TargetMonth, c.month);
  EXPECT_EQ(form->Calendar().Weekday, c.firstColumn);
  ExpectDayCells(form->Image1->Picture(), c.firstColumn, c.days);
}

INSTANTIATE_TEST_SUITE_P(Months, PageCaseTest, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A long paste reaches the conversion whole. A field that kept only its first
// 32,767 characters would read a million zeros ending in 2008 as year 0.
TEST_F(FormTest, LongPasteIsReadWhole) {
  const QString year = QString(1'000'000, '0') + "2008";
  QApplication::clipboard()->setText(year);
  form->Edit1->selectAll();
  QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form->Edit1->text().size(), year.size());
  form->Edit2->setText("2");
  ClickOk();

  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(form->Calendar().TargetYear, 2008);
  ExpectDayCells(form->Image1->Picture(), 6, 29);
}

TEST_F(FormTest, PageStateShowsOnlyThePictureInItsMargins) {
  Enter("2008", "2");
  ClickOk();
  ASSERT_TRUE(InPageState());
  EXPECT_EQ(Client(), kPageClient);
  EXPECT_EQ(form->Image1->geometry(), QRect(70, 10, 561, 353));
  // Hiding the fields one after another left the prompt labels alone, and
  // they moved 32 pixels to the margin; the picture covers them.
  EXPECT_EQ(form->Label1->pos(), QPoint(70, 10));
  EXPECT_EQ(form->Label2->pos(), QPoint(206, 10));
  EXPECT_TRUE(form->Label1->isVisibleTo(form.get()));
  EXPECT_TRUE(form->Label2->isVisibleTo(form.get()));

  const QImage shown =
      form->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.copy(70, 10, 561, 353),
            form->Image1->Picture().convertToFormat(QImage::Format_RGB32));
}

// Keys typed while the page shows must not reach the hidden fields: the
// focus leaves them when they are hidden, and new puts it in the year again.
TEST_F(FormTest, TypingOnThePageLeavesTheHiddenFieldsAlone) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Enter("2008", "2");
  ASSERT_EQ(QApplication::focusWidget(), form->Edit1);
  ClickOk();
  ASSERT_TRUE(InPageState());
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == nullptr || focus->isVisible());
  QTest::keyClicks(focus != nullptr ? focus : form.get(), "99");
  EXPECT_EQ(form->Edit1->text(), "2008");
  EXPECT_EQ(form->Edit2->text(), "2");

  form->new1->trigger();
  EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
}

// Double-clicking the month field is the same command as "ok"; Enter is not.
TEST_F(FormTest, DoubleClickInMonthRunsTheCommandAndEnterDoesNot) {
  Enter("2008", "2");
  QTest::keyClick(form->Edit1, Qt::Key_Return);
  QTest::keyClick(form->Edit2, Qt::Key_Return);
  QTest::keyClick(form->Edit2, Qt::Key_Enter);
  EXPECT_TRUE(InInputState());

  QTest::mouseDClick(form->Edit2, Qt::LeftButton);
  EXPECT_TRUE(InPageState());
  EXPECT_EQ(form->Calendar().TargetYear, 2008);
  EXPECT_EQ(form->Calendar().TargetMonth, 2);
  EXPECT_EQ(Client(), kPageClient);
  ExpectDayCells(form->Image1->Picture(), 6, 29);
}

struct RefusedCase {
  const char* name;
  const char* yearText;
  const char* monthText;
  const char* message;  // "" when the command ends silently
  const char* yearTextAfter;
};

const RefusedCase kRefusedCases[] = {
    {"MonthZero", "2008", "0", "", "2008"},
    {"MonthThirteen", "2008", "13", "", "2008"},
    {"LettersInMonth", "2008", "abc", "'abc' is not a valid integer value", "2008"},
    {"BlankAfterYear", "2008 ", "2", "'2008 ' is not a valid integer value", "2008 "},
    // The empty year was made "1" before the month failed.
    {"EmptyYearThenBadMonth", "", "1x", "'1x' is not a valid integer value", "1"},
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedCaseTest : public FormTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCaseTest, LeavesTheInputStateAsItWas) {
  const RefusedCase& c = GetParam();
  const auto positions = [this] {
    std::vector<QRect> rects;
    for (QWidget* w : {static_cast<QWidget*>(form->Label1), static_cast<QWidget*>(form->Label2),
                       static_cast<QWidget*>(form->Label3), static_cast<QWidget*>(form->Edit1),
                       static_cast<QWidget*>(form->Edit2), static_cast<QWidget*>(form->Button1)}) {
      rects.push_back(w->geometry());
    }
    return rects;
  };
  const std::vector<QRect> before = positions();
  Enter(c.yearText, c.monthText);
  ClickOk();

  if (c.message[0] == '\0') {
    EXPECT_TRUE(errors.empty());
  } else {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], c.message);
  }
  EXPECT_TRUE(InInputState());
  EXPECT_EQ(positions(), before);
  EXPECT_EQ(Client(), kInputClient);
  EXPECT_TRUE(form->Image1->Picture().isNull());
  EXPECT_EQ(form->Edit1->text(), c.yearTextAfter);
  EXPECT_EQ(form->Edit2->text(), c.monthText);
}

INSTANTIATE_TEST_SUITE_P(Inputs, RefusedCaseTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a handler of its own the window shows the error in a modal
// message box, and carries on once it is closed.
TEST(FormErrorBox, ShowsTheMessageInAModalBox) {
  TForm1 form;
  form.show();
  form.Edit2->setText("abc");

  QString seenText;
  bool seenBox = false;
  QTimer poll;
  int ticks = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) {
      seenBox = true;
      seenText = box->text();
      box->accept();
    } else if (++ticks > 500) {  // 5 s: no box came; close whatever is modal
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
  });
  poll.start(10);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  poll.stop();

  EXPECT_TRUE(seenBox);
  EXPECT_EQ(seenText, "'abc' is not a valid integer value");
  EXPECT_TRUE(form.Button1->isVisibleTo(&form));
  EXPECT_TRUE(form.Image1->isHidden());
}

// new and exit ------------------------------------------------------------------

TEST_F(FormTest, NewAfterAPageBringsTheInputsBackAtTheMargin) {
  Enter("2008", "2");
  ClickOk();
  ASSERT_TRUE(InPageState());
  const QImage page = form->Image1->Picture();

  // Twice: the first new leaves the labels 32 pixels left of where they
  // started, and after that calendar and new move nothing further.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    form->new1->trigger();
    EXPECT_TRUE(InInputState());
    EXPECT_EQ(form->Label1->pos(), QPoint(70, 10));
    EXPECT_EQ(form->Label2->pos(), QPoint(206, 10));
    EXPECT_EQ(form->Edit1->pos(), QPoint(70, 34));
    EXPECT_EQ(form->Edit2->pos(), QPoint(206, 34));
    EXPECT_EQ(form->Button1->pos(), QPoint(158, 74));
    EXPECT_EQ(form->Label3->geometry(), QRect(166, 146, 4, 16));
    EXPECT_EQ(Client(), kInputClient);
    EXPECT_EQ(form->Edit1->text(), "2008");
    EXPECT_EQ(form->Edit2->text(), "2");
    // The last page stays in the hidden picture.
    EXPECT_EQ(form->Image1->Picture(), page);

    ClickOk();
    EXPECT_TRUE(InPageState());
    EXPECT_EQ(Client(), kPageClient);
  }
  EXPECT_TRUE(errors.empty());
}

TEST(FormExit, ExitEndsTheEventLoopWithStatusZero) {
  TForm1 form;
  form.show();
  QTimer::singleShot(0, form.exit1, &QAction::trigger);
  // Should exit fail to end the loop, end it with a status the test rejects.
  QTimer::singleShot(5000, [] { QApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(FormExit, ClosingTheWindowEndsTheEventLoop) {
  TForm1 form;
  form.show();
  QTimer::singleShot(0, &form, &QWidget::close);
  QTimer::singleShot(5000, [] { QApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
