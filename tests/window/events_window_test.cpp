// SPDX-License-Identifier: MIT
// The window with --events: the page of the month with its events, as the
// page code draws them from lines worked out by hand, and how many the
// picture's description names; a bad file told in the message box, and the
// window carrying on without events.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "page_image.h"
#include "window_fixture.h"

namespace {

class EventsWindowTest : public WindowTest {
 protected:
  std::string Description() const {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form->Image1);
    return item ? item->text(QAccessible::Description).toStdString() : std::string();
  }
};

TEST_F(EventsWindowTest, PageShowsTheMonthsEventsAndSaysHowMany) {
  form->LoadEvents({MONTHPAGE_EVENTS_DATA "/holidays.ics"}, "UTC");
  ASSERT_TRUE(errors.empty());
  ShowPage("2027", "5");

  // May 2027 in the holiday list: 1 May, and two on 9 May, by name.
  std::vector<DayEventLines> days(31);
  days[0] = {{"Labour Day"}, 1};
  days[8] = {{"Europe Day", "Mother's Day"}, 2};
  ImageCanvas canvas(561, 353);
  DrawMonth({2027, 5, {}, days}, canvas);
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) ==
              canvas.Image().convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(2027, 5));
  EXPECT_EQ(Description(), "calendar page, MAY 2027, 3 events");

  // A month without any: the plain page, and "0 events".
  form->new1->trigger();
  ShowPage("2027", "2");
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(2027, 2));
  EXPECT_EQ(Description(), "calendar page, FEBRUARY 2027, 0 events");
}

TEST_F(EventsWindowTest, BadFileIsToldAndTheWindowGoesOnWithoutEvents) {
  QTemporaryDir dir;
  const QString path = dir.filePath("letter.ics");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Dear Ada,\n");
  file.close();
  form->LoadEvents({path.toStdString()}, "UTC");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].toStdString(),
            path.toStdString() + ":1: not an iCalendar file (it does not begin with BEGIN:VCALENDAR)");
  ShowPage("2027", "5");
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(2027, 5));
  EXPECT_EQ(Description(), "calendar page, MAY 2027");
}

}  // namespace
