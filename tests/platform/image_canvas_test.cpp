// SPDX-License-Identifier: MIT
// Pixels of the real page: rules on their rows and columns, inked day cells,
// text placed by its top-left corner on an opaque background, and a new page
// that keeps nothing of the one before.
#include "image_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "page_image.h"

namespace {

constexpr int kRuleRows[] = {39, 78, 117, 156, 195, 234, 273, 312};
constexpr int kRuleColumns[] = {62, 124, 186, 248, 310, 372, 434, 496};

bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

int BlackPixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += IsBlack(image, x, y);
  }
  return count;
}

// The inside of the grid cell in column 1..7 and band 0..7 (band 0 is the
// header, bands 1..6 the weeks), without its rules.
QRect CellInside(int column, int band) {
  return QRect(62 * column + 1, 39 * (band + 1) + 1, 61, 38);
}

TEST(ImageCanvasPage, IsBlackAndWhiteAtTheControlSize) {
  ImageCanvas canvas(561, 353);
  DrawMonth({2008, 2}, canvas);
  const QImage& image = canvas.Image();
  ASSERT_EQ(image.size(), QSize(561, 353));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;
    }
  }
}

// Only event text has grey edges: a page without events stays black and
// white with everything else the small size draws (week numbers, weekday
// names too long for their column), and with events it has greys but no
// colour.
TEST(ImageCanvasPage, GreyOnlyWithEvents) {
  const auto colours = [](const QImage& image) {
    bool grey = false, colour = false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        colour = colour || qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        grey = grey || (p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255));
      }
    }
    return std::pair(grey, colour);
  };
  auto texts = std::make_shared<PageTexts>();
  texts->weekdayNames = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                         "THURSDAY", "FRIDAY", "SATURDAY"};
  texts->rightToLeft = true;
  MonthPage page{2008, 2};
  page.options.weekNumbers = WeekNumbering::kIso;
  page.options.texts = texts;
  page.days.resize(29);
  ImageCanvas canvas(561, 353);
  DrawMonth(page, canvas);
  EXPECT_EQ(colours(canvas.Image()), std::pair(false, false));
  page.days[0] = {{"09:30 Dentist", "ראש השנה", "عيد الفطر"}, 3};
  DrawMonth(page, canvas);
  EXPECT_EQ(colours(canvas.Image()), std::pair(true, false));
}

TEST(ImageCanvasPage, RulesStandOnTheirRowsAndColumns) {
  ImageCanvas canvas(561, 353);
  DrawMonth({2008, 2}, canvas);
  const QImage& image = canvas.Image();

  // Rules are unbroken, across the header texts too; Qt may or may not set
  // each rule's last pixel, so the checks stop one short of it.
  for (int y : kRuleRows) {
    for (int x = 62; x < 499; ++x) ASSERT_TRUE(IsBlack(image, x, y)) << x << "," << y;
  }
  for (int x : kRuleColumns) {
    for (int y = 39; y < 314; ++y) ASSERT_TRUE(IsBlack(image, x, y)) << x << "," << y;
  }
  // Nothing but the title outside the grid.
  EXPECT_EQ(BlackPixels(image, QRect(0, 0, 561, 39).adjusted(0, 0, 0, -1)),
            BlackPixels(image, QRect(212, 19, 120, 19)));
  EXPECT_EQ(BlackPixels(image, QRect(0, 39, 62, 314)), 0);
  EXPECT_EQ(BlackPixels(image, QRect(500, 0, 61, 353)), 0);
  EXPECT_EQ(BlackPixels(image, QRect(0, 315, 561, 38)), 0);
}

TEST(ImageCanvasPage, DayCellsAreInkedFromTheFirstWeekday) {
  // 1 February 2008 was a Friday (column 6); the month has 29 days, the 29th
  // also a Friday, in week 5.
  ImageCanvas canvas(561, 353);
  DrawMonth({2008, 2}, canvas);
  const QImage& image = canvas.Image();
  EXPECT_GT(BlackPixels(image, CellInside(6, 1)), 0) << "day 1";
  EXPECT_GT(BlackPixels(image, CellInside(7, 1)), 0) << "day 2";
  EXPECT_EQ(BlackPixels(image, CellInside(5, 1)), 0) << "Thursday before the 1st";
  EXPECT_GT(BlackPixels(image, CellInside(6, 5)), 0) << "day 29";
  EXPECT_EQ(BlackPixels(image, CellInside(7, 5)), 0) << "after the 29th";
  for (int column = 1; column <= 7; ++column) {
    EXPECT_GT(BlackPixels(image, CellInside(column, 0)), 0) << "header " << column;
    EXPECT_EQ(BlackPixels(image, CellInside(column, 6)), 0) << "week 6, column " << column;
  }
}

TEST(ImageCanvasPage, TextHangsFromItsTopLeftCorner) {
  ImageCanvas canvas(561, 353);
  DrawMonth({2008, 2}, canvas);
  const QImage& image = canvas.Image();
  // The title "FEBRUARY 2008" is set at (212, 19): its ink starts just right
  // of and below that point, and ends well before the first rule.
  QRect ink;
  for (int y = 0; y < 39; ++y) {
    for (int x = 0; x < 561; ++x) {
      if (IsBlack(image, x, y)) ink |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_GE(ink.left(), 212);
  EXPECT_LE(ink.left(), 215);
  EXPECT_GE(ink.top(), 19);
  EXPECT_LE(ink.top(), 24);
  EXPECT_LT(ink.bottom(), 19 + 16);
}

TEST(ImageCanvas, TextBackgroundIsOpaqueWhite) {
  ImageCanvas canvas(100, 40);
  for (int y = 0; y < 40; ++y) {
    canvas.MoveTo(0, y);
    canvas.LineTo(99, y);
  }
  canvas.TextOut(10, 5, "    ");  // blanks: all background, no ink
  const QImage& image = canvas.Image();
  EXPECT_FALSE(IsBlack(image, 10, 5));
  EXPECT_FALSE(IsBlack(image, 12, 12));
  EXPECT_TRUE(IsBlack(image, 9, 5)) << "left of the text";
  EXPECT_TRUE(IsBlack(image, 10, 4)) << "above the text";
}

TEST(ImageCanvas, LineStartsWhereThePenStands) {
  ImageCanvas canvas(40, 40);
  canvas.MoveTo(10, 10);
  canvas.LineTo(20, 10);
  canvas.LineTo(20, 30);
  const QImage& image = canvas.Image();
  EXPECT_TRUE(IsBlack(image, 15, 10));
  EXPECT_TRUE(IsBlack(image, 20, 20));
  EXPECT_FALSE(IsBlack(image, 15, 20)) << "no line from the origin or the MoveTo point";
  EXPECT_FALSE(IsBlack(image, 5, 5));
}

TEST(ImageCanvasPage, NewPageKeepsNothingOfThePreviousOne) {
  // March 2014 (31 days from a Saturday) fills week 6; February 2015 (28 days
  // from a Sunday) leaves weeks 5 and 6 empty.
  ImageCanvas reused(561, 353);
  DrawMonth({2014, 3}, reused);
  ASSERT_GT(BlackPixels(reused.Image(), CellInside(1, 6)), 0);
  DrawMonth({2015, 2}, reused);

  ImageCanvas fresh(561, 353);
  DrawMonth({2015, 2}, fresh);
  EXPECT_EQ(BlackPixels(reused.Image(), CellInside(1, 6)), 0);
  EXPECT_EQ(BlackPixels(reused.Image(), CellInside(7, 1)),
            BlackPixels(fresh.Image(), CellInside(7, 1)));
  EXPECT_TRUE(reused.Image() == fresh.Image());
}

// The window shows a copy of the picture; drawing the next page must not
// change that copy, whether the canvas repaints in place or not.
TEST(ImageCanvasPage, CopyOfThePictureKeepsItsPage) {
  ImageCanvas canvas(561, 353);
  DrawMonth({2014, 3}, canvas);
  const QImage shown = canvas.Image();
  DrawMonth({2015, 2}, canvas);

  ImageCanvas march(561, 353);
  DrawMonth({2014, 3}, march);
  EXPECT_TRUE(shown == march.Image());
  EXPECT_EQ(BlackPixels(canvas.Image(), CellInside(1, 6)), 0);
}

}  // namespace

// Text in a style of its own: at the page's size and weight it is TextOut's
// text, wherever it stands (each text is drawn once and then copied), over
// what is there; bold is the same text with heavier strokes; at another
// scale it is drawn larger but measured as at scale 1, as the page's two
// sizes are.
TEST(ImageCanvasStyledText, IsThePageFontInThatSizeAndWeight) {
  const std::string text = "2027 SEPTEMBER";
  for (const double scale : {1.0, 1.5, 2.0}) {
    ImageCanvas plain(200, 40, scale);
    ImageCanvas styled(200, 40, scale);
    // Whole and odd places, one cut by the picture's edges.
    for (const auto& [x, y] : {std::pair(10, 10), std::pair(3, 21), std::pair(131, 27)}) {
      plain.TextOut(x, y, text);
      styled.StyledTextOut(x, y, text, TextStyle{8.0, false});
      styled.StyledTextOut(x + 1, y, "", TextStyle{8.0, false});
    }
    EXPECT_TRUE(styled.Image() == plain.Image()) << "scale " << scale;
    EXPECT_EQ(styled.StyledTextWidth(text, TextStyle{8.0, false}), plain.TextWidth(text));
  }
  ImageCanvas plain(200, 40);
  plain.TextOut(10, 10, text);

  // Over a rule, the rule stays where the text has no ink: its row is black
  // all along.
  ImageCanvas ruled(200, 40);
  ruled.MoveTo(0, 15);
  ruled.LineTo(199, 15);
  ruled.StyledTextOut(10, 10, text, TextStyle{8.0, false});
  EXPECT_EQ(BlackPixels(ruled.Image(), QRect(0, 15, 200, 1)), 200);

  ImageCanvas bold(200, 40);
  bold.StyledTextOut(10, 10, text, TextStyle{8.0, true});
  const QRect all(0, 0, 200, 40);
  EXPECT_GT(BlackPixels(bold.Image(), all), BlackPixels(plain.Image(), all) * 5 / 4);
  EXPECT_GT(bold.StyledTextWidth(text, TextStyle{8.0, true}), plain.TextWidth(text));

  // Three quarters of the size: three quarters of the width, give or take
  // the rounding of each letter.
  const TextStyle small{6.0, false};
  EXPECT_NEAR(plain.StyledTextWidth(text, small), plain.TextWidth(text) * 3 / 4, 6);
  EXPECT_LT(plain.StyledLineHeight(small), plain.StyledLineHeight(TextStyle{}));

  ImageCanvas doubled(200, 40, 2.0);
  EXPECT_EQ(doubled.StyledTextWidth(text, small), plain.StyledTextWidth(text, small));
  ImageCanvas single(200, 40);
  single.StyledTextOut(10, 10, text, small);
  doubled.StyledTextOut(10, 10, text, small);
  const auto inkHeight = [](const QImage& image) {
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (IsBlack(image, x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    return bottom - top + 1;
  };
  EXPECT_NEAR(inkHeight(doubled.Image()), 2 * inkHeight(single.Image()), 2);
}
