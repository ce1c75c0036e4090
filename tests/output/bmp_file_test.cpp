// SPDX-License-Identifier: MIT
// BMP encoding and the atomic save: the bytes read back as the same picture,
// a replaced file is replaced whole, a failed save leaves the old file (or the
// device node) as it was and says which file failed and why.
#include "bmp_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <string>

#include "file_bytes.h"
#include "image_canvas.h"
#include "page_image.h"

namespace {

// Throws if the save succeeds; otherwise the WriteError's message.
std::string FailureOf(const QImage& image, const QString& fileName) {
  try {
    SaveBmpFile(image, fileName.toStdString());
  } catch (const WriteError& error) {
    return error.what();
  }
  ADD_FAILURE() << "saving to " << fileName.toStdString() << " succeeded";
  return {};
}

class BmpFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString PathOf(const char* name) const { return dir.filePath(name); }
  QStringList Entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  }

  QTemporaryDir dir;
};

TEST(BmpEncoding, IsAWindowsBitmapOfThePagePixels) {
  const QImage page = PageImage(2008, 2);
  const QByteArray bytes = EncodeBmp(page);
  ASSERT_GE(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  const QImage decoded = QImage::fromData(bytes, "BMP");
  ASSERT_EQ(decoded.size(), QSize(561, 353));
  EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) ==
              page.convertToFormat(QImage::Format_RGB32));
}

// The encoder writes the file itself, from a buffer of the file's size; Qt's
// own BMP writer is the reference, byte for byte: the header fields, the
// bottom-up rows in blue-green-red order and the padding of each row to four
// bytes.
QImage Pattern(int width, int height, int dotsPerMeter) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter + 7);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 37 + y, y * 11 + 3, x ^ y));
  }
  return image;
}

QByteArray QtBmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(QImageWriter(&buffer, "bmp").write(image));
  return bytes;
}

TEST(BmpEncoding, SameBytesAsQtsOwnWriter) {
  const struct {
    const char* name;
    QImage image;
  } cases[] = {
      {"page", PageImage(2008, 2)},
      {"rows need no padding", Pattern(4, 3, 3780)},
      {"rows padded by one to three bytes", Pattern(5, 2, 3780)},
      {"one pixel", Pattern(1, 1, 3780)},
      {"the default resolution", Pattern(7, 5, 0)},
      {"odd resolution", Pattern(9, 4, 1234)},
  };
  for (const auto& c : cases) {
    const QByteArray expected = QtBmp(c.image);
    const QByteArray bytes = EncodeBmp(c.image);
    EXPECT_EQ(bytes.size(), expected.size()) << c.name;
    EXPECT_TRUE(bytes == expected) << c.name;
  }
}

TEST(BmpEncoding, NullImageIsAnError) { EXPECT_THROW(EncodeBmp(QImage()), WriteError); }

TEST_F(BmpFile, NewFileHoldsThePictureAndNothingIsLeftBeside) {
  const QImage page = PageImage(2008, 2);
  SaveBmpFile(page, PathOf("feb.bmp").toStdString());
  EXPECT_EQ(ReadAll(PathOf("feb.bmp")), EncodeBmp(page));
  EXPECT_EQ(Entries(), QStringList{"feb.bmp"});
}

TEST_F(BmpFile, ExistingFileIsReplacedWhole) {
  {
    QFile old(PathOf("page.bmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than a page, so a write without truncation would leave a tail.
    old.write(QByteArray(2 * 1024 * 1024, 'x'));
  }
  const QImage page = PageImage(2015, 2);
  SaveBmpFile(page, PathOf("page.bmp").toStdString());
  EXPECT_EQ(ReadAll(PathOf("page.bmp")), EncodeBmp(page));
  EXPECT_EQ(Entries(), QStringList{"page.bmp"});
}

TEST_F(BmpFile, FailedWriteLeavesTheOldFileAndNamesTheReason) {
  // A file size limit smaller than a page makes the write fail for root too,
  // much as a full disk would. SIGXFSZ keeps its default action (ending the
  // process): the save must keep the signal to itself and report the reason.
  const QByteArray oldBytes = "the old file, kept intact";
  {
    QFile old(PathOf("keep.bmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(oldBytes);
  }
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string message = FailureOf(PageImage(2008, 2), PathOf("keep.bmp"));
  setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_NE(message.find(PathOf("keep.bmp").toStdString()), std::string::npos) << message;
  EXPECT_NE(message.find("File too large"), std::string::npos) << message;
  EXPECT_EQ(ReadAll(PathOf("keep.bmp")), oldBytes);
  EXPECT_EQ(Entries(), QStringList{"keep.bmp"}) << "no temporary file left behind";
}

TEST_F(BmpFile, MissingFolderNamesTheFileAndTheReason) {
  const QString fileName = PathOf("no-such-folder/page.bmp");
  const std::string message = FailureOf(PageImage(2008, 2), fileName);
  EXPECT_NE(message.find(fileName.toStdString()), std::string::npos) << message;
  EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
}

TEST_F(BmpFile, FolderAsTargetIsRefusedAndKept) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  FailureOf(PageImage(2008, 2), PathOf("folder"));
  EXPECT_TRUE(QFileInfo(PathOf("folder")).isDir());
}

TEST_F(BmpFile, FullDeviceIsWrittenInPlaceAndStaysADevice) {
  // A private node for the "full" device (1, 7): every write fails with ENOSPC.
  const std::string node = PathOf("full").toStdString();
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "cannot make a device node here (needs root)";
  }
  const std::string message = FailureOf(PageImage(2008, 2), PathOf("full"));
  EXPECT_NE(message.find(node), std::string::npos) << message;
  EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
  struct stat after {};
  ASSERT_EQ(stat(node.c_str(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode)) << "the node was replaced";
  EXPECT_EQ(Entries(), QStringList{"full"});
}

TEST_F(BmpFile, FifoIsWrittenInPlace) {
  const std::string fifo = PathOf("pipe").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A reader end opened first, non-blocking, so the save's open does not wait.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const QImage page = PageImage(2008, 2);
  const QByteArray expected = EncodeBmp(page);
  ASSERT_GT(fcntl(reader, F_SETPIPE_SZ, expected.size()), 0) << "room for a whole page in the pipe";
  SaveBmpFile(page, PathOf("pipe").toStdString());
  QByteArray received;
  char chunk[65536];
  ssize_t got = 0;
  while ((got = ::read(reader, chunk, sizeof chunk)) > 0) received.append(chunk, got);
  ::close(reader);
  EXPECT_EQ(received, expected);
  struct stat after {};
  ASSERT_EQ(stat(fifo.c_str(), &after), 0);
  EXPECT_TRUE(S_ISFIFO(after.st_mode));
}

}  // namespace
