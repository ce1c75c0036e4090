// SPDX-License-Identifier: MIT
// Save image offscreen, through its file dialog: what is written, under which
// name, and what a failed write leaves behind.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "modal_dialog.h"
#include "page_cells.h"
#include "window_fixture.h"

namespace {

// A shown window, its errors recorded, and a folder to save into.
class SaveImage : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    WindowTest::SetUp();
  }

  QString PathOf(const QString& name) const { return dir.filePath(name); }
  QStringList Entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  // Chooses "save image" and confirms `fileName` under the given filter.
  // Returns whether the file dialog, and nothing else, came up and closed.
  bool SaveAs(const QString& fileName, const QString& filter = "other (*)") {
    ModalDialogDriver driver(AcceptFile(fileName, filter));
    form->saveimage1->trigger();
    return OnlyFileDialog(driver);
  }

  static bool OnlyFileDialog(const ModalDialogDriver& driver) {
    return !driver.TimedOut() && driver.Seen().size() == 1 &&
           driver.Seen()[0].type == "QFileDialog";
  }

  QTemporaryDir dir;
};

// A file that holds a BMP picture of February 2008's page.
void ExpectBmpOfFebruary2008(const QString& fileName, const QImage& shownPage) {
  QImageReader reader(fileName);
  reader.setDecideFormatFromContent(true);
  EXPECT_EQ(reader.format(), "bmp");
  const QImage saved = reader.read();
  ASSERT_EQ(saved.size(), QSize(561, 353)) << reader.errorString().toStdString();
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            shownPage.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(page_cells::GridDrawn(saved));
  EXPECT_EQ(page_cells::WrongDayCells(saved, 6, 29), "");
}

TEST_F(SaveImage, DialogOffersBitmapFirstAndEveryFileAndAddsNoSuffix) {
  QStringList filters;
  QString selected, suffix;
  bool confirmsOverwrite = true;
  bool showsPatterns = true;
  QWidget* parent = nullptr;
  QDialog* shown = nullptr;
  {
    ModalDialogDriver driver([&](QDialog& dialog) {
      shown = &dialog;
      parent = dialog.parentWidget();
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        filters = files->nameFilters();
        selected = files->selectedNameFilter();
        suffix = files->defaultSuffix();
        confirmsOverwrite = !files->testOption(QFileDialog::DontConfirmOverwrite);
        showsPatterns = !files->testOption(QFileDialog::HideNameFilterDetails);
      }
      dialog.reject();
    });
    form->saveimage1->trigger();
    EXPECT_TRUE(OnlyFileDialog(driver));
  }
  EXPECT_EQ(filters, QStringList({"bitmap (*.bmp)", "other (*)"}));
  // Shown without its pattern.
  EXPECT_EQ(selected, "bitmap");
  EXPECT_TRUE(suffix.isEmpty());
  EXPECT_FALSE(confirmsOverwrite);
  // The choices read "bitmap" and "other".
  EXPECT_FALSE(showsPatterns);
  EXPECT_EQ(parent, form.get());
  EXPECT_EQ(shown, static_cast<QDialog*>(form->SaveDialog1));
}

TEST_F(SaveImage, BeforeAnyPageWritesNothingAndSaysNothing) {
  EXPECT_TRUE(SaveAs(PathOf("page.bmp")));
  EXPECT_EQ(Entries(), QStringList());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveImage, CancelWritesNothing) {
  ShowFebruary2008();
  ModalDialogDriver driver([this](QDialog& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) files->selectFile(PathOf("page.bmp"));
    dialog.reject();
  });
  form->saveimage1->trigger();
  EXPECT_TRUE(OnlyFileDialog(driver));
  EXPECT_EQ(Entries(), QStringList());
  EXPECT_TRUE(errors.empty());
}

// The name is kept exactly as confirmed and the bytes are BMP, whatever the
// extension or the filter.
struct NameCase {
  const char* name;
  const char* typed;
  const char* filter;
};

const NameCase kNameCases[] = {
    {"NoExtensionOther", "february", "other (*)"},
    {"NoExtensionBitmap", "february", "bitmap (*.bmp)"},
    {"BmpExtension", "february.bmp", "bitmap (*.bmp)"},
    {"OtherExtension", "february.png", "other (*)"},
    {"BlanksInName", "my february page", "other (*)"},
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class SaveImageName : public SaveImage, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SaveImageName, WritesABmpUnderExactlyTheConfirmedName) {
  const NameCase& c = GetParam();
  ShowFebruary2008();
  ASSERT_TRUE(SaveAs(PathOf(c.typed), c.filter));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Entries(), QStringList{c.typed});
  ExpectBmpOfFebruary2008(PathOf(c.typed), form->Image1->Picture());
}

INSTANTIATE_TEST_SUITE_P(Names, SaveImageName, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveImage, AfterNewStillSavesTheLastPage) {
  ShowFebruary2008();
  const QImage page = form->Image1->Picture();
  form->new1->trigger();
  ASSERT_TRUE(form->Image1->isHidden());
  ASSERT_TRUE(SaveAs(PathOf("last")));
  EXPECT_TRUE(errors.empty());
  ExpectBmpOfFebruary2008(PathOf("last"), page);
  // Saving changed nothing on screen.
  EXPECT_TRUE(form->Image1->isHidden());
  EXPECT_EQ(form->centralWidget()->size(), kInputClient);
}

TEST_F(SaveImage, ReplacesAnExistingFileWithoutAsking) {
  // Larger than a page: what was there must not survive past the new end.
  WriteFile(PathOf("page.bmp"), QByteArray(2 * 1024 * 1024, 'x'));
  ShowFebruary2008();
  // Any question box would be the modal widget the helper sees and rejects.
  ASSERT_TRUE(SaveAs(PathOf("page.bmp"), "bitmap (*.bmp)"));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Entries(), QStringList{"page.bmp"});
  ExpectBmpOfFebruary2008(PathOf("page.bmp"), form->Image1->Picture());
  // The file ends where the BMP header says it does.
  const QByteArray bytes = ReadAll(PathOf("page.bmp"));
  ASSERT_GE(bytes.size(), 6);
  const auto byteAt = [&](int i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
  EXPECT_EQ(byteAt(2) | byteAt(3) << 8 | byteAt(4) << 16 | byteAt(5) << 24,
            static_cast<uint32_t>(bytes.size()));
}

// A failed save: the message names the file and the system's reason, the
// old file (or device node) is left as it was, and so is the window.
class SaveImageFailure : public SaveImage {
 protected:
  void ExpectFailureReported(const QString& fileName, int errnoValue) {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(fileName)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QString::fromLocal8Bit(std::strerror(errnoValue))))
        << errors[0].toStdString();
    EXPECT_TRUE(form->Image1->isVisibleTo(form.get()));
    EXPECT_EQ(form->centralWidget()->size(), kPageClient);
  }
};

TEST_F(SaveImageFailure, ReadOnlyFolderKeepsTheOldFile) {
  const QByteArray oldBytes = "yesterday's page";
  WriteFile(PathOf("page.bmp"), oldBytes);
  ShowFebruary2008();
  ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
  // Root writes into any folder: as root, this thread checks files as the
  // unprivileged user while the save runs (the filesystem uid is per thread).
  const bool asRoot = geteuid() == 0;
  if (asRoot) setfsuid(65534);
  const bool dialogSeen = SaveAs(PathOf("page.bmp"), "bitmap (*.bmp)");
  if (asRoot) setfsuid(0);
  chmod(dir.path().toLocal8Bit().constData(), 0700);

  ASSERT_TRUE(dialogSeen);
  ExpectFailureReported(PathOf("page.bmp"), EACCES);
  EXPECT_EQ(ReadAll(PathOf("page.bmp")), oldBytes);
  EXPECT_EQ(Entries(), QStringList{"page.bmp"}) << "no temporary file left behind";
}

TEST_F(SaveImageFailure, FullDeviceStaysADevice) {
  // A private node for the "full" device (1, 7) in our own folder, never the system's node.
  const std::string node = PathOf("full").toStdString();
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "cannot make a device node here (needs root)";
  }
  ShowFebruary2008();
  ASSERT_TRUE(SaveAs(PathOf("full")));
  ExpectFailureReported(PathOf("full"), ENOSPC);
  struct stat after {};
  ASSERT_EQ(stat(node.c_str(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode)) << "the node was replaced";
  EXPECT_EQ(Entries(), QStringList{"full"});
}

}  // namespace
