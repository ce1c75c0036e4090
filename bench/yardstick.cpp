// SPDX-License-Identifier: MIT
// The yardstick for one page: the smallest Qt program that does what
// `monthpage-render 2008 2 FILE` does. It draws February 2008 (29 days from a
// Friday) on a 561 x 353 white picture at 96 dpi, the same rules and texts at
// the same places in the same font, each text on its white cell, saves it
// with QImage::save as BMP and flushes the file and its folder to the disk,
// as the renderer's save does. It is built for bench/yardstick.sh, never
// installed.
//   monthpage-yardstick FILE
#include <fcntl.h>
#include <unistd.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <string>

namespace {

bool Flush(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  return ::close(fd) == 0 && flushed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: monthpage-yardstick FILE\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);

  constexpr int kWidth = 561, kHeight = 353, kColumn = 62, kRow = 39;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);

  QFont font(QGuiApplication::font().family());
  font.setPointSize(8);
  font.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetrics metrics = painter.fontMetrics();
  const auto text = [&](int x, int y, const QString& s) {
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), Qt::white);
    painter.drawText(QPoint(x, y + metrics.ascent()), s);
  };

  const char* const days[] = {"SUN", "MON", "TUE", "WED", "THUR", "FRI", "SAT"};
  for (int i = 0; i < 7; ++i) text(kColumn * (i + 1), kRow + 10, QString("  ") + days[i]);
  for (int y = kRow; y < kHeight - kRow; y += kRow)
    painter.drawLine(kColumn, y, kWidth - kColumn, y);
  for (int i = 1; i <= 8; ++i) painter.drawLine(kColumn * i, kRow, kColumn * i, kHeight - kRow);
  text(kColumn + 150, kRow - 20, "FEBRUARY 2008");
  for (int day = 1, cell = 5; day <= 29; ++day, ++cell) {
    text(kColumn * (cell % 7 + 1) + 20, kRow * (cell / 7 + 2) + 20, QString::number(day));
  }
  painter.end();

  const std::string file = argv[1];
  const std::string::size_type slash = file.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : file.substr(0, slash + 1);
  if (!image.save(QString::fromStdString(file), "BMP") || !Flush(file, O_RDONLY) ||
      !Flush(folder, O_RDONLY | O_DIRECTORY)) {
    std::fprintf(stderr, "monthpage-yardstick: cannot save %s\n", file.c_str());
    return 1;
  }
  return 0;
}
