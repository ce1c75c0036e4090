// SPDX-License-Identifier: MIT
// Save image when the system refuses the file in ways that could end or
// freeze the whole program: a file size limit (SIGXFSZ) and a FIFO that no
// one reads. The window shows the reason in its message box, returns, and
// the next save works.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <vector>

#include "fifo_rescue.h"
#include "main_window.h"
#include "modal_dialog.h"

namespace {

class SaveFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    form = std::make_unique<TForm1>();
    form->show();
    form->Edit1->setText("2008");
    form->Edit2->setText("2");
    form->Button1->click();
    ASSERT_TRUE(form->Image1->isVisibleTo(form.get()));
  }

  QString PathOf(const QString& name) const { return dir.filePath(name); }

  // Chooses save image, confirms fileName and accepts the message box that
  // may follow. The window's own error handler shows the box.
  std::vector<SeenDialog> SaveAs(const QString& fileName) {
    ModalDialogDriver driver({AcceptFile(fileName, "other (*)"), AcceptDialog});
    form->saveimage1->trigger();
    EXPECT_FALSE(driver.TimedOut());
    return driver.Seen();
  }

  void ExpectReported(const std::vector<SeenDialog>& seen, const QString& fileName, int error) {
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, "QFileDialog");
    EXPECT_EQ(seen[1].type, "QMessageBox");
    EXPECT_EQ(seen[1].text, QString("Cannot write \"%1\": %2")
                                .arg(fileName, QString::fromLocal8Bit(std::strerror(error))));
    EXPECT_TRUE(form->Image1->isVisibleTo(form.get()));
  }

  void ExpectNextSaveWorks() {
    const std::vector<SeenDialog> seen = SaveAs(PathOf("after.bmp"));
    ASSERT_EQ(seen.size(), 1u) << "a message came up: " << seen.back().text.toStdString();
    QImageReader reader(PathOf("after.bmp"));
    EXPECT_EQ(reader.read().size(), QSize(561, 353)) << reader.errorString().toStdString();
  }

  QTemporaryDir dir;
  std::unique_ptr<TForm1> form;
};

TEST_F(SaveFaults, FileSizeLimitIsReportedNotFatal) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 64 * 1024;  // well under a page
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::vector<SeenDialog> seen = SaveAs(PathOf("page.bmp"));
  setrlimit(RLIMIT_FSIZE, &saved);

  ExpectReported(seen, PathOf("page.bmp"), EFBIG);
  EXPECT_FALSE(QFileInfo::exists(PathOf("page.bmp")));
  ExpectNextSaveWorks();
}

TEST_F(SaveFaults, FifoWithoutReaderIsReportedAtOnce) {
  const QString fifo = PathOf("pipe");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  FifoRescue rescue(fifo.toStdString());
  const std::vector<SeenDialog> seen = SaveAs(fifo);
  EXPECT_FALSE(rescue.Stop()) << "the save waited for a reader";

  ExpectReported(seen, fifo, ENXIO);
  ExpectNextSaveWorks();
}

}  // namespace
