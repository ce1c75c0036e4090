// SPDX-License-Identifier: MIT
// One window under a long session: ten thousand calendar commands, each
// followed by new, for years spread over the whole 32-bit range (both ends
// and 0 among them), in the texts the fields accept. Every answer must be
// right, and afterwards the window must still draw a correct page.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMessageLogContext>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "page_image.h"
#include "window_fixture.h"

namespace {

constexpr int kCommands = 10000;

// Weekday of day 1 (1 = Sunday) by Sakamoto's method, worked apart from the
// engine, on the year with the same place in the 400-year cycle.
int32_t WeekdayOfFirst(int64_t year, int32_t month) {
  static constexpr int kMonthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  int64_t y = ((year % 400) + 400) % 400 + 2000;
  if (month < 3) --y;
  return static_cast<int32_t>((y + y / 4 - y / 100 + y / 400 + kMonthOffset[month - 1] + 1) % 7) +
         1;
}

int32_t LengthOf(int64_t year, int32_t month) {
  static constexpr int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == 2 && leap ? 29 : kLengths[month - 1];
}

// Year i of the session: evenly spread from -2147483648 to 2147483647, with 0
// in the middle.
int32_t YearOf(int i) {
  if (i == kCommands / 2) return 0;
  const int64_t span = int64_t{INT32_MAX} - INT32_MIN;
  return static_cast<int32_t>(INT32_MIN + span * i / (kCommands - 1));
}

// The year as a person might type it: plain, after blanks, with a plus sign,
// or as hexadecimal (the 32-bit pattern).
QString YearText(int i, int32_t year) {
  switch (i % 4) {
    case 0:
      return QString::number(year);
    case 1:
      return "  " + QString::number(year);
    case 2:
      return year >= 0 ? "+" + QString::number(year) : QString::number(year);
    default:
      return "$" + QString::number(static_cast<uint32_t>(year), 16).toUpper();
  }
}

// The offscreen platform says for every resize and raise that it cannot pass
// them on; ten thousand pages would bury everything else in those lines.
// Other messages pass as before; the old handler is back at the end.
class QuietOffscreenPlatform {
 public:
  QuietOffscreenPlatform() { previous_ = qInstallMessageHandler(Filter); }
  ~QuietOffscreenPlatform() { qInstallMessageHandler(previous_); }

 private:
  static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("This plugin does not support")) previous_(type, context, message);
  }
  static inline QtMessageHandler previous_ = nullptr;
};

// Quiet from before the window is made until after it is gone.
class WindowLoad : public WindowTest {
 protected:
  const QuietOffscreenPlatform quiet_;
};

TEST_F(WindowLoad, TenThousandCommandsAcrossTheYearRangeThenACorrectPage) {
  // Nothing may pile up in the window from one command to the next.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const qsizetype objectsBefore = form->findChildren<QObject*>().size();

  int wrong = 0;
  for (int i = 0; i < kCommands; ++i) {
    const int32_t year = YearOf(i);
    const int32_t month = 1 + i % 12;
    Enter(YearText(i, year),
          i % 5 == 0 ? "$" + QString::number(month, 16) : QString::number(month));
    form->RunCommand(&TForm1::Button1Click, form->Button1);

    const CalendarEngine& c = form->Calendar();
    const bool right =
        form->Image1->isVisibleTo(form.get()) && form->Edit1->isHidden() && c.TargetYear == year &&
        c.TargetMonth == month && c.WalkYear == year && c.WalkMonth == month && c.WalkDay == 1 &&
        c.Weekday == WeekdayOfFirst(year, month) && c.MonthDays[month] == LengthOf(year, month) &&
        c.MonthNames[month].size() > 0;
    if (!right && ++wrong <= 5) {
      ADD_FAILURE() << "command " << i << ": " << year << "/" << month << " gave weekday "
                    << c.Weekday << ", length " << c.MonthDays[month] << ", target " << c.TargetYear
                    << "/" << c.TargetMonth;
    }

    form->RunCommand(&TForm1::new1Click, form->new1);
    if (form->Image1->isVisibleTo(form.get()) || !form->Edit1->isVisibleTo(form.get())) {
      if (++wrong <= 5) ADD_FAILURE() << "new after command " << i << " left the page shown";
    }
    // What the event loop does between two clicks: Qt's main-window layout
    // animates each resize and deletes the finished animation later.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(form->findChildren<QObject*>().size(), objectsBefore);
  EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: "
                              << (errors.empty() ? QString() : errors.front()).toStdString();

  // Then a known month, by a click on "ok" as a person would.
  Enter("2008", "2");
  ClickOk();
  ASSERT_TRUE(form->Image1->isVisibleTo(form.get()));

  const CalendarEngine& c = form->Calendar();
  EXPECT_EQ(c.Weekday, 6);  // 1 February 2008 was a Friday
  EXPECT_EQ(c.MonthDays[2], 29);
  EXPECT_EQ(c.MonthNames[2], "FEBRUARY");
  EXPECT_EQ(c.MonthNames[12], "DESEMBER");
  EXPECT_EQ(c.WalkYear, 2008);
  EXPECT_EQ(c.WalkMonth, 2);
  EXPECT_EQ(c.WalkDay, 1);

  const QImage expected = PageImage(2008, 2);
  EXPECT_EQ(form->Image1->Picture().convertToFormat(QImage::Format_RGB32), expected);
  // And what the window shows of it, not only what it holds.
  const QImage shown = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.copy(0, 0, expected.width(), expected.height()), expected);
}

}  // namespace
