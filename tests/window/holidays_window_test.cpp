// SPDX-License-Identifier: MIT
// The window with --holidays: the page of the month with its holidays
// before the calendar's events (a calendar's copy of one drawn once), the
// picture's description counting holidays apart from events, and a page
// before a region's first known year told once.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <string>
#include <vector>

#include "page_image.h"
#include "window_fixture.h"

namespace {

const std::string kHolidays = MONTHPAGE_EVENTS_DATA "/holidays.ics";

HolidayChoice Regions(const char* code) {
  return {{FindHolidayRegion(code)}, "en"};
}

class HolidaysWindowTest : public WindowTest {
 protected:
  std::string Description() const {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form->Image1);
    return item ? item->text(QAccessible::Description).toStdString() : std::string();
  }

  // Whether the window shows the page of month with these days' lines.
  bool Shows(int32_t year, int month, const std::vector<DayEventLines>& days) const {
    ImageCanvas canvas(561, 353);
    DrawMonth({year, month, {}, days}, canvas);
    return form->Image1->Picture().convertToFormat(QImage::Format_RGB32) ==
           canvas.Image().convertToFormat(QImage::Format_RGB32);
  }
};

struct MayCase {
  const char* name;
  const char* region;
  bool events;  // with the calendar of tests/events/data/holidays.ics
  std::vector<std::pair<int, DayEventLines>> days;
  const char* description;
};

void PrintTo(const MayCase& c, std::ostream* out) { *out << c.name; }

// May 2027: Memorial Day on the last Monday, the 31st; in Bavaria Labour
// Day, and (Easter being 28 March) Ascension on the 6th, Whit Monday on
// the 17th and Corpus Christi on the 27th. The calendar has Labour Day on
// the 1st, and Europe Day and Mother's Day on the 9th.
const MayCase kMays[] = {
    {"OneHolidayNoCalendar", "US", false, {{31, {{"Memorial Day"}, 1, 1, true}}},
     "calendar page, MAY 2027, 1 holiday"},
    {"OneHolidayThreeEvents", "US", true,
     {{1, {{"Labour Day"}, 1}},
      {9, {{"Europe Day", "Mother's Day"}, 2}},
      {31, {{"Memorial Day"}, 1, 1, true}}},
     "calendar page, MAY 2027, 1 holiday, 3 events"},
    // The calendar's Labour Day is Bavaria's: drawn once, as a holiday.
    {"CalendarsCopyDrawnOnce", "DE-BY", true,
     {{1, {{"Labour Day"}, 1, 1, true}},
      {6, {{"Ascension Day"}, 1, 1, true}},
      {9, {{"Europe Day", "Mother's Day"}, 2}},
      {17, {{"Whit Monday"}, 1, 1, true}},
      {27, {{"Corpus Christi"}, 1, 1, true}}},
     "calendar page, MAY 2027, 4 holidays, 2 events"},
};

class HolidaysInMay : public HolidaysWindowTest, public ::testing::WithParamInterface<MayCase> {};

TEST_P(HolidaysInMay, PageShowsThemAndSaysHowMany) {
  const MayCase& c = GetParam();
  form->SetHolidays(Regions(c.region));
  if (c.events) {
    form->LoadEvents({kHolidays}, "UTC");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->EventsLoading(); }, 30000));
  }
  ShowPage("2027", "5");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->MonthWorking(); }, 30000));
  QCoreApplication::processEvents();
  std::vector<DayEventLines> days(31);
  for (const auto& [day, lines] : c.days) days[static_cast<std::size_t>(day - 1)] = lines;
  EXPECT_TRUE(Shows(2027, 5, days));
  EXPECT_EQ(Description(), c.description);
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Window, HolidaysInMay, ::testing::ValuesIn(kMays),
                         [](const auto& info) { return std::string(info.param.name); });

// Bavaria's law is known from 1995: pages of 1990 and 1994 are drawn
// without its holidays, and that is said once.
TEST_F(HolidaysWindowTest, EarlierYearsAreToldOnce) {
  form->SetHolidays(Regions("DE-BY"));
  ShowPage("1990", "1");
  EXPECT_TRUE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == PageImage(1990, 1));
  EXPECT_EQ(Description(), "calendar page, JANUARY 1990, 0 holidays");
  form->new1->trigger();
  ShowPage("1994", "1");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].toStdString(),
            "holidays of DE-BY are known from 1995; earlier pages are drawn without them");
  form->new1->trigger();
  ShowPage("1995", "1");
  EXPECT_EQ(Description(), "calendar page, JANUARY 1995, 2 holidays");
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
