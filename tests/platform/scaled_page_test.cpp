// SPDX-License-Identifier: MIT
// The page drawn for a device with more pixels: every rule one width, on
// whole device pixels where the layout puts it, and the texts in their
// places, at whole and fractional scales. The expected positions are the
// layout's (rules at 39k and 62k, from 62 to 499 and from 39 to 314) times
// the scale, rounded by hand.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "image_canvas.h"
#include "page_image.h"

namespace {

struct ScaleCase {
  const char* name;
  double scale;
  QSize size;
  int ruleWidth;
  std::vector<int> rows;     // the horizontal rules' top pixel rows
  std::vector<int> columns;  // the vertical rules' left pixel columns
  int rowEnd;                // the horizontal rules' last pixel column
  int columnEnd;             // the vertical rules' last pixel row
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

const ScaleCase kScales[] = {
    {"Two",
     2,
     {1122, 706},
     2,
     {78, 156, 234, 312, 390, 468, 546, 624},
     {124, 248, 372, 496, 620, 744, 868, 992},
     998 + 1,
     628 + 1},
    // 58.5 -> 59, 175.5 -> 176 ...; rules 1.5 -> 2 pixels wide.
    {"OneAndAHalf",
     1.5,
     {842, 530},
     2,
     {59, 117, 176, 234, 293, 351, 410, 468},
     {93, 186, 279, 372, 465, 558, 651, 744},
     749 + 1,
     471 + 1},
    // 48.75 -> 49, 97.5 -> 98, 146.25 -> 146 ...; rules 1 pixel wide.
    {"OneAndAQuarter",
     1.25,
     {701, 441},
     1,
     {49, 98, 146, 195, 244, 293, 341, 390},
     {78, 155, 233, 310, 388, 465, 543, 620},
     624,
     393},
    // 300 dpi: 121.875 -> 122, 243.75 -> 244 ...; rules 3 pixels wide.
    {"ThreeHundredDpi",
     3.125,
     {1753, 1103},
     3,
     {122, 244, 366, 488, 609, 731, 853, 975},
     {194, 388, 581, 775, 969, 1163, 1356, 1550},
     1559 + 2,
     981 + 2},
};

bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

// The smallest rectangle holding every non-white pixel of `area`; empty if none.
QRect Ink(const QImage& image, const QRect& area) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

class ScaledPage : public ::testing::TestWithParam<ScaleCase> {
 protected:
  QImage Draw(int year, int month) {
    ImageCanvas canvas(561, 353, GetParam().scale);
    DrawMonth({year, month}, canvas);
    return canvas.Image();
  }
  // A layout position in device pixels, worked out the long way.
  int At(int p) const { return static_cast<int>(p * GetParam().scale + 0.5); }
};

TEST_P(ScaledPage, RulesHaveOneWidthAndStandWhereTheLayoutPutsThem) {
  const ScaleCase& c = GetParam();
  const QImage image = Draw(2008, 2);
  ASSERT_EQ(image.size(), c.size);
  const int w = c.ruleWidth;
  for (int y : c.rows) {
    // Unbroken over its whole length, across the header texts too, and no further.
    for (int x = c.columns.front(); x <= c.rowEnd; ++x) {
      for (int k = 0; k < w; ++k) ASSERT_TRUE(IsBlack(image, x, y + k)) << x << "," << y + k;
    }
    EXPECT_FALSE(IsBlack(image, c.columns.front() - 1, y));
    EXPECT_FALSE(IsBlack(image, c.rowEnd + 1, y));
    // Exactly w pixels thick, in the middle of every column.
    for (int column = 1; column <= 7; ++column) {
      const int x = At(62 * column + 31);
      EXPECT_FALSE(IsBlack(image, x, y - 1)) << "above the rule at " << y << ", x " << x;
      EXPECT_FALSE(IsBlack(image, x, y + w)) << "below the rule at " << y << ", x " << x;
    }
  }
  for (int x : c.columns) {
    for (int y = c.rows.front(); y <= c.columnEnd; ++y) {
      for (int k = 0; k < w; ++k) ASSERT_TRUE(IsBlack(image, x + k, y)) << x + k << "," << y;
    }
    EXPECT_FALSE(IsBlack(image, x, c.rows.front() - 1));
    EXPECT_FALSE(IsBlack(image, x, c.columnEnd + 1));
    for (int band = 1; band <= 7; ++band) {
      const int y = At(39 * band + 30);
      EXPECT_FALSE(IsBlack(image, x - 1, y)) << "left of the rule at " << x << ", y " << y;
      EXPECT_FALSE(IsBlack(image, x + w, y)) << "right of the rule at " << x << ", y " << y;
    }
  }
}

TEST_P(ScaledPage, TitleHangsFromItsScaledCorner) {
  const double s = GetParam().scale;
  const QImage image = Draw(2008, 2);
  // "FEBRUARY 2008" at (212, 19): its ink starts just right of and below that
  // point, as at scale 1 (within 3 and 5 layout pixels), and ends above the
  // first rule.
  const QRect ink = Ink(image, QRect(0, 0, image.width(), At(39)));
  EXPECT_GE(ink.left(), At(212));
  EXPECT_LE(ink.left(), At(212) + 3 * s);
  EXPECT_GE(ink.top(), At(19));
  EXPECT_LE(ink.top(), At(19) + 5 * s);
  // As wide as the title at scale 1, s times over, give or take a pixel a letter.
  const QRect once = Ink(PageImage(2008, 2), QRect(0, 0, 561, 39));
  EXPECT_NEAR(ink.width(), once.width() * s, 13 * s);
}

TEST_P(ScaledPage, DayNumbersStandInTheirCells) {
  // 1 February 2008 was a Friday (column 6); 29 days, the 29th a Friday too.
  const QImage image = Draw(2008, 2);
  const int w = GetParam().ruleWidth;
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) {
      const int day = (row - 1) * 7 + column - 6 + 1;
      // The cell inside its rules, and the part of it from the number's corner on.
      const QRect cell(QPoint(At(62 * column) + w, At(39 * (row + 1)) + w),
                       QPoint(At(62 * (column + 1)) - 1, At(39 * (row + 2)) - 1));
      const QRect number(QPoint(At(62 * column + 20), At(39 * (row + 1) + 20)), cell.bottomRight());
      const QRect ink = Ink(image, cell);
      if (day < 1 || day > 29) {
        EXPECT_TRUE(ink.isEmpty()) << "row " << row << " column " << column;
        continue;
      }
      EXPECT_FALSE(ink.isEmpty()) << "day " << day;
      EXPECT_TRUE(number.contains(ink)) << "day " << day;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPage, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

// Every day of March 2014 full of lines that run to both ends of their
// places (a "j" reaches left of its start, a cut line ends in "…"), in
// Latin, Hebrew and Arabic, both ways round: at each scale, inside every
// week cell the pixels along its four rules stay white, and the lines are
// there.
struct MarginCase {
  const char* name;
  double scale;
  bool rightToLeft;
};

void PrintTo(const MarginCase& c, std::ostream* out) { *out << c.name; }

class EventMargins : public ::testing::TestWithParam<MarginCase> {};

TEST_P(EventMargins, EventTextLeavesAWhitePixelBesideEveryRule) {
  const MarginCase& c = GetParam();
  const std::vector<DayEventLines> days(
      31, DayEventLines{{"jjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjj", "ראש השנה לאילנות שמח",
                         "عيد الفطر المبارك", "W", "WWWWWWWWW"},
                        9});
  MonthPage page{2014, 3, {}, days};
  if (c.rightToLeft) {
    auto texts = std::make_shared<PageTexts>();
    texts->rightToLeft = true;
    page.options.texts = texts;
  }
  ImageCanvas canvas(561, 353, c.scale);
  DrawMonth(page, canvas);
  const QImage& image = canvas.Image();
  const auto at = [&](int p) { return DevicePixel(p, c.scale); };
  const int w = RuleWidth(c.scale);
  int inked = 0;
  // March 2014 fills six week rows from a Saturday: 31 cells.
  for (int cell = 6; cell < 6 + 31; ++cell) {
    const int column = c.rightToLeft ? 7 - cell % 7 : cell % 7 + 1, row = cell / 7 + 1;
    const QRect inside(QPoint(at(62 * column) + w, at(39 * (row + 1)) + w),
                       QPoint(at(62 * (column + 1)) - 1, at(39 * (row + 2)) - 1));
    for (int x = inside.left(); x <= inside.right(); ++x) {
      ASSERT_EQ(image.pixel(x, inside.top()), qRgb(255, 255, 255)) << x << "," << inside.top();
      ASSERT_EQ(image.pixel(x, inside.bottom()), qRgb(255, 255, 255))
          << x << "," << inside.bottom();
    }
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      ASSERT_EQ(image.pixel(inside.left(), y), qRgb(255, 255, 255)) << inside.left() << "," << y;
      ASSERT_EQ(image.pixel(inside.right(), y), qRgb(255, 255, 255)) << inside.right() << "," << y;
    }
    // Ink above the number: the two lines across the cell.
    inked += !Ink(image, QRect(inside.topLeft(), QPoint(inside.right(), at(39 * (row + 1) + 20))))
                  .isEmpty();
  }
  EXPECT_EQ(inked, 31);
}

const MarginCase kMargins[] = {
    {"One", 1, false},
    {"OneRightToLeft", 1, true},
    {"OneAndAHalf", 1.5, false},
    {"OneAndAHalfRightToLeft", 1.5, true},
    {"Two", 2, false},
    {"TwoRightToLeft", 2, true},
    // Below scale 1 a layout unit is less than a pixel.
    {"Half", 0.5, false},
    {"HalfRightToLeft", 0.5, true},
};

INSTANTIATE_TEST_SUITE_P(Scales, EventMargins, ::testing::ValuesIn(kMargins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScaledPage, CanvasSetToAnotherScaleDrawsAsANewOne) {
  // The window's canvas follows its screen from one ratio to another.
  ImageCanvas canvas(561, 353);
  DrawMonth({2008, 2}, canvas);
  for (double scale : {2.0, 1.5, 1.0}) {
    canvas.SetScale(scale);
    DrawMonth({2008, 2}, canvas);
    ImageCanvas fresh(561, 353, scale);
    DrawMonth({2008, 2}, fresh);
    EXPECT_EQ(canvas.Width(), 561);
    EXPECT_EQ(canvas.Height(), 353);
    EXPECT_TRUE(canvas.Image() == fresh.Image()) << scale;
  }
}

}  // namespace
