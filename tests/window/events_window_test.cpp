// SPDX-License-Identifier: MIT
// The window with --events: the page of the month with its events, as the
// page code draws them from lines worked out by hand, and how many the
// picture's description names; calendars read off the window's thread (a
// FIFO that is slow to come, or never does), once, and again when changed;
// a bad file told in the message box, and the window carrying on without
// events; events with a bad line told once, and the rest shown.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "page_image.h"
#include "window_fixture.h"

namespace {

const std::string kHolidays = MONTHPAGE_EVENTS_DATA "/holidays.ics";

class EventsWindowTest : public WindowTest {
 protected:
  std::string Description() const {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form->Image1);
    return item ? item->text(QAccessible::Description).toStdString() : std::string();
  }

  // Waits for the calendars to be read, as long as a reading may take.
  void WaitForEvents() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->EventsLoading(); }, 30000));
  }

  QString Write(const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  // Whether the window shows the page of month with these days' lines.
  bool Shows(int32_t year, int month, const std::vector<DayEventLines>& days) const {
    ImageCanvas canvas(561, 353);
    DrawMonth({year, month, {}, days}, canvas);
    return form->Image1->Picture().convertToFormat(QImage::Format_RGB32) ==
           canvas.Image().convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir dir;
};

// May 2027 in the holiday list: 1 May, and two on 9 May, by name.
std::vector<DayEventLines> HolidaysOfMay() {
  std::vector<DayEventLines> days(31);
  days[0] = {{"Labour Day"}, 1};
  days[8] = {{"Europe Day", "Mother's Day"}, 2};
  return days;
}

TEST_F(EventsWindowTest, PageShowsTheMonthsEventsAndSaysHowMany) {
  form->LoadEvents({kHolidays}, "UTC");
  WaitForEvents();
  ASSERT_TRUE(errors.empty());
  ShowPage("2027", "5");

  EXPECT_TRUE(Shows(2027, 5, HolidaysOfMay()));
  EXPECT_FALSE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(2027, 5));
  EXPECT_EQ(Description(), "calendar page, MAY 2027, 3 events");

  // A month without any: the plain page, and "0 events".
  form->new1->trigger();
  ShowPage("2027", "2");
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(2027, 2));
  EXPECT_EQ(Description(), "calendar page, FEBRUARY 2027, 0 events");
}

TEST_F(EventsWindowTest, BadFileIsToldAndTheWindowGoesOnWithoutEvents) {
  const QString path = Write("letter.ics", "Dear Ada,\n");
  form->LoadEvents({path.toStdString()}, "UTC");
  WaitForEvents();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(
      errors[0].toStdString(),
      path.toStdString() + ":1: not an iCalendar file (it does not begin with BEGIN:VCALENDAR)");
  ShowPage("2027", "5");
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(2027, 5));
  EXPECT_EQ(Description(), "calendar page, MAY 2027");
}

// A line of a description that lost its fold cost the whole calendar.
TEST_F(EventsWindowTest, SkippedEventIsToldOnceAndTheRestShown) {
  const QString path =
      Write("feed.ics",
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270503\nSUMMARY:Party\n"
            "DESCRIPTION:Bring food\nand drinks\nEND:VEVENT\nBEGIN:VEVENT\n"
            "DTSTART;VALUE=DATE:20270504\nSUMMARY:Dentist\nEND:VEVENT\nEND:VCALENDAR\n");
  form->LoadEvents({path.toStdString()}, "UTC");
  WaitForEvents();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].toStdString(),
            path.toStdString() + ":6: not a NAME:VALUE line: 'and drinks' (event skipped)");
  std::vector<DayEventLines> days(31);
  days[3] = {{"Dentist"}, 1};
  ShowPage("2027", "5");
  EXPECT_TRUE(Shows(2027, 5, days));
  form->new1->trigger();
  ShowPage("2027", "5");
  EXPECT_EQ(errors.size(), 1u);
}

// The window's thread never waits for a calendar: the page is there while
// a FIFO's writer has not written yet, without events, and gets them when
// the calendar comes. The reading used to run before the window's first
// paint, and on every page again.
TEST_F(EventsWindowTest, PageIsShownWhileTheCalendarIsStillComing) {
  const std::string fifo = dir.filePath("slow.ics").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  form->LoadEvents({fifo}, "UTC");
  EXPECT_TRUE(form->EventsLoading());
  ShowPage("2027", "5");
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(2027, 5));

  QFile holidays(QString::fromStdString(kHolidays));
  ASSERT_TRUE(holidays.open(QIODevice::ReadOnly));
  const QByteArray text = holidays.readAll();
  const int writer = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, text.data(), static_cast<std::size_t>(text.size())), text.size());
  close(writer);
  WaitForEvents();
  EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_TRUE(Shows(2027, 5, HolidaysOfMay()));
  EXPECT_EQ(Description(), "calendar page, MAY 2027, 3 events");
}

// A FIFO nobody writes: after the wait the window tells it and goes on
// without events; and a window closed while it waits does not wait on.
TEST_F(EventsWindowTest, CalendarThatNeverComesIsToldAfterTheWait) {
  const std::string fifo = dir.filePath("never.ics").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  form->LoadEvents({fifo}, "UTC", 1);
  ShowPage("2027", "5");
  WaitForEvents();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].toStdString(), fifo + ": not read whole after waiting 1 second for it");
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(2027, 5));

  form->LoadEvents({fifo}, "UTC", 3600);
  EXPECT_TRUE(form->EventsLoading());
  form.reset();
}

// A month whose events take long to work out (here 20,000 weekly rules)
// is shown at once without them, and gets them when they are ready: May
// 2027's five Mondays, each with the first eight of its 20,000 lines. The
// window used to work every page out before it painted again.
TEST_F(EventsWindowTest, PageIsShownAtOnceWhileItsEventsAreWorkedOut) {
  QByteArray text = "BEGIN:VCALENDAR\n";
  for (int i = 0; i < 20000; ++i) {
    text += "BEGIN:VEVENT\nUID:" + QByteArray::number(i) +
            "\nDTSTART:20270104T090000Z\nRRULE:FREQ=WEEKLY\nSUMMARY:Weekly\nEND:VEVENT\n";
  }
  text += "END:VCALENDAR\n";
  form->LoadEvents({Write("busy.ics", text).toStdString()}, "UTC");
  WaitForEvents();
  ShowPage("2027", "5");
  EXPECT_TRUE(form->MonthWorking());
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(2027, 5));
  EXPECT_EQ(Description(), "calendar page, MAY 2027");

  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->MonthWorking(); }, 60000));
  std::vector<DayEventLines> days(31);
  for (int monday : {3, 10, 17, 24, 31}) {
    days[static_cast<std::size_t>(monday - 1)] = {std::vector<std::string>(8, "09:00 Weekly"), 20000};
  }
  EXPECT_TRUE(Shows(2027, 5, days));
  EXPECT_EQ(Description(), "calendar page, MAY 2027, 100000 events");

  // A moment later the months before and after are worked out, while the
  // window is idle: June (Mondays 7, 14, 21 and 28) then comes with its
  // events at once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->MonthWorking(); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->MonthWorking(); }, 60000));
  form->new1->trigger();
  ShowPage("2027", "6");
  days.assign(31, {});
  for (int monday : {7, 14, 21, 28}) {
    days[static_cast<std::size_t>(monday - 1)] = {std::vector<std::string>(8, "09:00 Weekly"), 20000};
  }
  EXPECT_TRUE(Shows(2027, 6, days));
  EXPECT_EQ(Description(), "calendar page, JUNE 2027, 80000 events");
  EXPECT_TRUE(errors.empty());
}

// Each file is read once, and again when it has changed by the time a page
// is shown (an editor wrote it anew, or another program added to it).
TEST_F(EventsWindowTest, ChangedFileIsReadAgain) {
  const QByteArray first =
      "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270503\nSUMMARY:First\nEND:VEVENT\n"
      "END:VCALENDAR\n";
  const QString path = Write("edited.ics", first);
  form->LoadEvents({path.toStdString()}, "UTC");
  WaitForEvents();
  ShowPage("2027", "5");
  std::vector<DayEventLines> days(31);
  days[2] = {{"First"}, 1};
  EXPECT_TRUE(Shows(2027, 5, days));

  // Unchanged: the next page reads nothing.
  form->new1->trigger();
  ShowPage("2027", "5");
  EXPECT_FALSE(form->EventsLoading());

  QByteArray second = first;
  second.replace("First", "Second day");
  Write("edited.ics", second);
  form->new1->trigger();
  ShowPage("2027", "5");
  WaitForEvents();
  days[2] = {{"Second day"}, 1};
  EXPECT_TRUE(Shows(2027, 5, days));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
