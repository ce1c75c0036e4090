// SPDX-License-Identifier: MIT
// The window on the desktop: keyboard shortcuts and menu mnemonics, what
// assistive tools read, staying on the screen, and the icon.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

// The window active, as a person would find it on the desktop.
class DesktopTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
};

// Keyboard ----------------------------------------------------------------------

TEST_F(DesktopTest, MenuCommandsCarryTheirShortcuts) {
  struct Case {
    QAction* item;
    QKeySequence keys;
  };
  const Case table[] = {
      {form->new1, QKeySequence(Qt::CTRL | Qt::Key_N)},
      {form->saveimage1, QKeySequence(Qt::CTRL | Qt::Key_S)},
      {form->print1, QKeySequence(Qt::CTRL | Qt::Key_P)},
      {form->exit1, QKeySequence(Qt::CTRL | Qt::Key_Q)},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.item->objectName().toStdString());
    EXPECT_EQ(c.item->shortcut().toString().toStdString(), c.keys.toString().toStdString());
  }
}

// The menu bar's three entries open with Alt and a letter of their own; the
// captions read the same without the marks.
TEST_F(DesktopTest, MenuBarEntriesHaveDistinctMnemonics) {
  QList<QKeySequence> seen;
  for (QAction* entry : form->menuBar()->actions()) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
    SCOPED_TRACE(entry->text().toStdString());
    EXPECT_FALSE(mnemonic.isEmpty());
    EXPECT_FALSE(seen.contains(mnemonic));
    seen << mnemonic;
  }
  QTest::keyClick(form.get(), Qt::Key_M, Qt::AltModifier);
  EXPECT_TRUE(form->main1->isVisible());
  QTest::keyClick(form->main1, Qt::Key_Escape);
}

TEST_F(DesktopTest, CtrlNOnThePageGoesBackToTheFieldsAndCtrlQEnds) {
  ShowPage("2008", "2");
  QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(form->Edit1->isVisibleTo(form.get()));
  EXPECT_TRUE(form->Image1->isHidden());

  // From a field, too: the field does not swallow the key.
  QTimer::singleShot(0, [this] { QTest::keyClick(form->Edit1, Qt::Key_Q, Qt::ControlModifier); });
  QTimer::singleShot(5000, [] { QApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(errors.empty());
}

// Assistive tools ---------------------------------------------------------------

QString AccessibleText(QObject* object, QAccessible::Text which) {
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(object);
  return item != nullptr ? item->text(which) : QString("(no interface)");
}

TEST_F(DesktopTest, FieldsAreNamedAndLabelledByTheirPrompts) {
  EXPECT_EQ(AccessibleText(form->Edit1, QAccessible::Name), "year");
  EXPECT_EQ(AccessibleText(form->Edit2, QAccessible::Name), "month");
  EXPECT_EQ(form->Label1->buddy(), form->Edit1);
  EXPECT_EQ(form->Label2->buddy(), form->Edit2);
}

TEST_F(DesktopTest, PagePictureNamesTheMonthItShows) {
  EXPECT_EQ(AccessibleText(form->Image1, QAccessible::Name), "calendar page");
  ShowPage("2008", "2");
  EXPECT_EQ(AccessibleText(form->Image1, QAccessible::Name), "calendar page");
  EXPECT_EQ(AccessibleText(form->Image1, QAccessible::Description), "calendar page, FEBRUARY 2008");
  form->new1->trigger();
  ShowPage("-44", "3");
  EXPECT_EQ(AccessibleText(form->Image1, QAccessible::Description), "calendar page, MARCH -44");
}

// The screen ----------------------------------------------------------------------

// The page state is wider and taller than the input state it grows from; it
// must not run past the screen's edge. The window moves just enough and no
// further, and stays there.
TEST_F(DesktopTest, PageStateStaysOnTheScreen) {
  const QRect available = form->screen()->availableGeometry();
  // Where the input state starts: centred.
  const QRect input = form->frameGeometry();
  ASSERT_TRUE(available.contains(input));
  ASSERT_GT(input.left() + 731, available.right()) << "the screen is too wide to show the fault";

  ShowPage("2008", "2");
  const QRect page = form->frameGeometry();
  EXPECT_TRUE(available.contains(page))
      << page.x() << "," << page.y() << " " << page.width() << "x" << page.height();
  EXPECT_EQ(page.right(), available.right());
  EXPECT_EQ(page.top(), input.top());

  form->new1->trigger();
  EXPECT_EQ(form->frameGeometry().topLeft(), page.topLeft());
}

TEST_F(DesktopTest, WindowCarriesTheProgramIcon) {
  ConfigureApplication();
  EXPECT_EQ(QApplication::applicationName(), "monthpage");
  EXPECT_EQ(QGuiApplication::desktopFileName(), kDesktopEntryId);
  const QIcon icon = form->windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_FALSE(icon.pixmap(48, 48).isNull());
  EXPECT_EQ(icon.pixmap(48, 48).size(), QSize(48, 48));
}

}  // namespace
