// SPDX-License-Identifier: MIT
// The window on a screen at 200 %: the page is drawn for the screen's pixels,
// the window keeps its size and layout, and save image still writes the
// 561 x 353 page.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include "modal_dialog.h"
#include "page_image.h"
#include "window_fixture.h"

namespace {

// Before main() makes the application object: Qt reads the factor once, at start.
const bool kScreenAtTwoHundredPercent = qputenv("QT_SCALE_FACTOR", "2");

QImage PageAtScale(double scale) {
  ImageCanvas canvas(561, 353, scale);
  DrawMonth({2008, 2}, canvas);
  return canvas.Image().convertToFormat(QImage::Format_RGB32);
}

class ScaledWindow : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kScreenAtTwoHundredPercent);
    ASSERT_TRUE(dir.isValid());
    WindowTest::SetUp();
    ASSERT_EQ(form->devicePixelRatioF(), 2.0);
    Enter("2008", "2");
    form->Button1->click();
  }

  // The client area as the screen shows it, one pixel per device pixel.
  QImage Shown() {
    return form->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir dir;
};

TEST_F(ScaledWindow, PageIsDrawnForTheScreensPixels) {
  EXPECT_EQ(form->centralWidget()->size(), kPageClient) << "the layout is the same as at 100 %";
  EXPECT_EQ(form->Image1->geometry(), QRect(kPageOrigin, QSize(561, 353)));
  const QImage& picture = form->Image1->Picture();
  EXPECT_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_TRUE(picture.convertToFormat(QImage::Format_RGB32) == PageAtScale(2));
  // Painted one for one, not stretched.
  const QImage shown = Shown();
  ASSERT_EQ(shown.size(), kPageClient * 2);
  EXPECT_TRUE(shown.copy(QRect(kPageOrigin * 2, QSize(1122, 706))) == PageAtScale(2));
}

TEST_F(ScaledWindow, SaveImageWritesThePageAsAt100Percent) {
  const QString file = dir.filePath("february.bmp");
  ModalDialogDriver driver(AcceptFile(file, "bitmap (*.bmp)"));
  form->saveimage1->trigger();
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_TRUE(errors.empty());
  const QImage saved(file, "BMP");
  ASSERT_EQ(saved.size(), QSize(561, 353));
  EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == PageImage(2008, 2));
}

TEST_F(ScaledWindow, PictureOfAnotherRatioIsDrawnAnewForTheScreen) {
  // What the box holds after the window moves from a screen at 100 %.
  form->Image1->SetPicture(PageImage(2008, 2));
  const QImage shown = Shown();
  EXPECT_EQ(form->Image1->Picture().devicePixelRatio(), 2.0);
  EXPECT_TRUE(shown.copy(QRect(kPageOrigin * 2, QSize(1122, 706))) == PageAtScale(2));
}

TEST_F(ScaledWindow, RedrawnPageIsTheOneShownNotTheFieldsNewMonth) {
  // A later command with a month out of range leaves the page as it was.
  form->new1->trigger();
  Enter("1999", "13");
  form->Button1->click();
  form->Image1->SetPicture(PageImage(1999, 12));
  EXPECT_TRUE(form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
              PageAtScale(2));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
