// SPDX-License-Identifier: MIT
// monthpage as a person uses it: on its own X server (Xvfb), type a month
// with keystrokes, press "ok", find the page on a screenshot, save it through
// the file dialog, print it on a private print scheduler, leave by the menu.
//
// Every step waits for something the X server shows (a window, its size, the
// keyboard focus, a file), never for a length of time, so a slow build (the
// sanitizers') only takes longer. Keys in particular are sent only to a window
// that holds the keyboard focus: Qt hands a key to the window it last heard
// was focused, so keys sent earlier go elsewhere.
#include <gtest/gtest.h>

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <functional>
#include <string>

#include "page_cells.h"
#include "pdf_pages.h"
#include "private_cups.h"
#include "private_x_server.h"
#include "window_layout.h"

namespace {

using namespace std::chrono_literals;

// Long enough for the slowest build on a loaded machine; only a fault waits
// this long.
constexpr std::chrono::milliseconds kDeadline = 30s;

// The fields' and the button's centres in the client area.
constexpr QPoint kYearField(70 + 121 / 2, 34 + 24 / 2);
constexpr QPoint kMonthField(206 + 121 / 2, 34 + 24 / 2);
constexpr QPoint kOkButton(158 + 89 / 2, 74 + 33 / 2);

bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QThread::msleep(20);
  }
  return true;
}

class CalendarEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
          << tool << " is missing: scripts/install-deps.sh installs it";
    }
    ASSERT_TRUE(folder_.isValid());
    // First: it points this process's environment, which the program
    // inherits, at the private scheduler.
    cups_ = std::make_unique<PrivateCups>();
    x_ = std::make_unique<PrivateXServer>(ScreenSize());
    ASSERT_FALSE(x_->Display().empty()) << x_->Error();

    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("DISPLAY", QString::fromStdString(x_->Display()));
    env_.insert("QT_QPA_PLATFORM", "xcb");
    env_.remove("WAYLAND_DISPLAY");
    for (const char* dir : {"home", "home/config", "home/runtime"})
      QDir(folder_.path()).mkpath(dir);
    QFile::setPermissions(folder_.path() + "/home/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env_.insert("HOME", folder_.path() + "/home");
    env_.insert("XDG_CONFIG_HOME", folder_.path() + "/home/config");
    env_.insert("XDG_RUNTIME_DIR", folder_.path() + "/home/runtime");
  }

  void TearDown() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.terminate();
      if (!program_.waitForFinished(5000)) {
        program_.kill();
        program_.waitForFinished(5000);
      }
    }
    x_.reset();
    cups_.reset();
  }

  // Runs a tool on the private display to its end; its standard output.
  QString Run(const QString& program, const QStringList& args) {
    QProcess tool;
    tool.setProcessEnvironment(env_);
    tool.start(program, args);
    if (!tool.waitForFinished(15000)) {
      tool.kill();
      tool.waitForFinished();
      ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString()
                    << " did not finish";
      return {};
    }
    EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << " " << args.join(' ').toStdString()
                                  << ": " << tool.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
  }

  QRect WindowGeometry() {
    QRect r;
    for (const QString& line :
         Run("xdotool", {"getwindowgeometry", "--shell", window_}).split('\n')) {
      const QString value = line.section('=', 1);
      if (line.startsWith("X=")) r.moveLeft(value.toInt());
      if (line.startsWith("Y=")) r.moveTop(value.toInt());
      if (line.startsWith("WIDTH=")) r.setWidth(value.toInt());
      if (line.startsWith("HEIGHT=")) r.setHeight(value.toInt());
    }
    return r;
  }

  // A point of the client area in window coordinates: the menu bar is the
  // part of the window above a client area of the given size.
  QPoint InWindow(QPoint client, QSize clientSize) {
    return client + QPoint(0, WindowGeometry().height() - clientSize.height());
  }

  // The window holding the keyboard focus, as the X server reports it; empty
  // while none does.
  QString FocusedWindow() {
    QProcess tool;
    tool.setProcessEnvironment(env_);
    tool.start("xdotool", {"getwindowfocus"});
    if (!tool.waitForFinished(15000)) {
      tool.kill();
      tool.waitForFinished();
      return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
  }

  // Gives `window` the keyboard focus, clicking `at` (window coordinates) when
  // it does not have it; with no window manager a click is what moves it.
  bool Focus(const QString& window, QPoint at) {
    if (FocusedWindow() == window) return true;
    Run("xdotool", {"mousemove", "--window", window, QString::number(at.x()),
                    QString::number(at.y()), "click", "1"});
    return PollUntil([&] { return FocusedWindow() == window; }, kDeadline);
  }

  void ClickAt(QPoint p) {
    Run("xdotool", {"mousemove", "--window", window_, QString::number(p.x()),
                    QString::number(p.y()), "click", "1"});
  }

  void TypeInto(QPoint field, const QString& text) {
    ClickAt(InWindow(field, kInputClient));
    ASSERT_TRUE(PollUntil([&] { return FocusedWindow() == window_; }, kDeadline))
        << "the window did not take the keyboard focus";
    Run("xdotool", {"key", "ctrl+a"});
    Run("xdotool", {"type", "--delay", "20", text});
  }

  QImage Screenshot() {
    const QString file = folder_.path() + "/screen.png";
    QFile::remove(file);
    Run("import", {"-window", "root", file});
    return QImage(file);
  }

  // The visible named windows' ids, the program's window among them. A window
  // closing while xdotool looks makes it fail; it then looks again.
  QStringList VisibleWindows() {
    for (int attempt = 0; attempt < 20; ++attempt) {
      QProcess search;
      search.setProcessEnvironment(env_);
      search.start("xdotool", {"search", "--onlyvisible", "--name", "."});
      if (search.waitForFinished(15000) && search.exitStatus() == QProcess::NormalExit &&
          search.exitCode() == 0) {
        return QString::fromLocal8Bit(search.readAllStandardOutput())
            .split('\n', Qt::SkipEmptyParts);
      }
      QThread::msleep(50);
    }
    ADD_FAILURE() << "xdotool could not list the windows";
    return {};
  }

  // Opens "main" with Alt and its letter and chooses an item by its letter.
  // Qt opens the menu while it handles the first key, so the second reaches
  // the open menu however slowly the program runs.
  void ChooseFromMain(const QString& letter) {
    ASSERT_TRUE(Focus(window_, {5, WindowGeometry().height() - 5}));
    Run("xdotool", {"key", "alt+m", letter});
  }

  // Properties of a window as X holds them, as xprop lists them.
  QString Properties(const QString& window, const QStringList& names) {
    return Run("xprop", QStringList{"-id", window} + names);
  }

  // The X screen's size.
  virtual std::string ScreenSize() const { return "1024x768"; }

  // Starts the program and waits for its window; false if it did not appear.
  bool StartProgram() {
    program_.setProcessEnvironment(env_);
    program_.start(MONTHPAGE_EXE, {});
    if (!program_.waitForStarted(5000)) return false;
    window_ = Run("timeout", {"30", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "^monthpage calendar$"})
                  .section('\n', 0, 0);
    return !window_.isEmpty();
  }

  QTemporaryDir folder_;
  std::unique_ptr<PrivateCups> cups_;
  std::unique_ptr<PrivateXServer> x_;
  QProcessEnvironment env_;
  QProcess program_;
  QString window_;
};

TEST_F(CalendarEndToEnd, TypedMonthIsShownSavedPrintedAndExitEndsTheProgram) {
  ASSERT_TRUE(StartProgram()) << "the window did not appear";
  ASSERT_TRUE(
      PollUntil([&] { return WindowGeometry().width() == kInputClient.width(); }, kDeadline));

  // The window carries the program's icon and names its class, which desktop
  // entries match it by.
  const QString properties = Properties(window_, {"WM_CLASS", "_NET_WM_ICON"});
  EXPECT_TRUE(properties.contains("WM_CLASS(STRING) = \"monthpage\", \"monthpage\""))
      << properties.toStdString();
  EXPECT_TRUE(properties.contains("_NET_WM_ICON(CARDINAL) = ")) << properties.toStdString();

  TypeInto(kYearField, "2008");
  TypeInto(kMonthField, "2");
  ClickAt(InWindow(kOkButton, kInputClient));

  ASSERT_TRUE(PollUntil([&] { return WindowGeometry().width() == kPageClient.width(); }, kDeadline))
      << "no page after ok";
  // Grown from the centred input state, the page state still fits the
  // 1024 x 768 screen.
  QRect window;
  ASSERT_TRUE(PollUntil([&] { return QRect(0, 0, 1024, 768).contains(window = WindowGeometry()); },
                        kDeadline))
      << "the page runs off the screen: " << window.x() << "," << window.y() << " "
      << window.width() << "x" << window.height();
  const QPoint page =
      window.topLeft() + QPoint(0, window.height() - kPageClient.height()) + kPageOrigin;

  // The page is painted shortly after the window has grown.
  QImage screen;
  PollUntil([&] { return page_cells::GridDrawn(screen = Screenshot(), page); }, kDeadline);
  ASSERT_FALSE(screen.isNull());
  EXPECT_TRUE(page_cells::GridDrawn(screen, page));
  // 1 February 2008 was a Friday, and 2008 a leap year.
  EXPECT_EQ(page_cells::WrongDayCells(screen, 6, 29, page), "");

  // main > save image: the file dialog comes up with the focus in its name
  // field; type a name with no extension and press Enter.
  const QStringList before = VisibleWindows();
  ChooseFromMain("s");
  QString dialog;
  ASSERT_TRUE(PollUntil(
      [&] {
        for (const QString& id : VisibleWindows()) {
          if (!before.contains(id)) dialog = id;
        }
        return !dialog.isEmpty();
      },
      kDeadline))
      << "no save dialog";
  const QString saved = folder_.path() + "/february";
  // Qt gives a new dialog the focus itself once it is on screen.
  ASSERT_TRUE(PollUntil([&] { return FocusedWindow() == dialog; }, kDeadline))
      << "the save dialog did not take the keyboard focus";
  Run("xdotool", {"type", "--delay", "20", saved});
  Run("xdotool", {"key", "Return"});
  ASSERT_TRUE(PollUntil(
      [&] { return QFileInfo(saved).size() > 0 && !VisibleWindows().contains(dialog); }, kDeadline))
      << "the page was not saved";
  const QImage file(saved, "BMP");
  ASSERT_EQ(file.size(), QSize(561, 353));
  EXPECT_TRUE(page_cells::GridDrawn(file));
  EXPECT_EQ(page_cells::WrongDayCells(file, 6, 29), "");

  // Print by its shortcut: one sheet arrives on the default queue, carrying
  // the page where the client area shows it, drawn as lines and text.
  ASSERT_TRUE(Focus(window_, {5, window.height() - 5}));
  Run("xdotool", {"key", "ctrl+p"});
  ASSERT_TRUE(cups_->WaitForJob("monthpage", kDeadline)) << cups_->Diagnostics();
  const std::vector<QImage> sheets = RenderPdfPages(cups_->OutputFile("monthpage"));
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_TRUE(page_cells::GridDrawn(sheets.front(), kPageOrigin));
  EXPECT_EQ(page_cells::WrongDayCells(sheets.front(), 6, 29, kPageOrigin), "");
  EXPECT_TRUE(TextInPdf(cups_->OutputFile("monthpage")).contains("FEBRUARY 2008"));
  EXPECT_TRUE(PicturesInPdf(cups_->OutputFile("monthpage")).empty());

  // main > exit.
  ChooseFromMain("x");
  ASSERT_TRUE(program_.waitForFinished(static_cast<int>(kDeadline.count())))
      << "exit did not end the program";
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
}

// The window on a screen at 200 % and 150 % (Qt's scale factor): the page
// on the screen is, pixel for pixel, the picture monthpage-render draws at
// that scale.
class ScaledScreen : public CalendarEndToEnd, public ::testing::WithParamInterface<const char*> {
 protected:
  // Large enough that the window at 200 % fits whole.
  std::string ScreenSize() const override { return "2600x1800"; }
};

TEST_P(ScaledScreen, PageOnScreenIsTheRenderersPictureAtThatScale) {
  const QString factor = GetParam();
  const double scale = factor.toDouble();
  env_.insert("QT_SCALE_FACTOR", factor);
  ASSERT_TRUE(StartProgram()) << "the window did not appear";
  ASSERT_TRUE(PollUntil(
      [&] { return WindowGeometry().width() >= kInputClient.width() * scale - 1; }, kDeadline));
  // "ok" on the fields as they start (year 20, month 1): the focus starts in
  // the year field, and "ok" is two Tabs on.
  ASSERT_TRUE(Focus(window_, {5, WindowGeometry().height() - 5}));
  Run("xdotool", {"key", "Tab", "Tab", "space"});
  ASSERT_TRUE(PollUntil([&] { return WindowGeometry().width() >= kPageClient.width() * scale - 1; },
                        kDeadline))
      << "no page after ok";

  const QString file = folder_.path() + "/rendered.png";
  QProcess render;
  render.setProcessEnvironment(env_);
  render.start(MONTHPAGE_RENDER, {"--scale", factor, "20", "1", file});
  ASSERT_TRUE(render.waitForFinished(30000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  const QImage rendered = QImage(file).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(rendered.size(),
            QSize(static_cast<int>(561 * scale + 0.5), static_cast<int>(353 * scale + 0.5)));

  // The picture box covers 561 x 353 window pixels, 841.5 x 529.5 device
  // pixels at 150 %: the screen shows the whole device pixels of that, and
  // the picture's last half-covered row and column (white, beyond the rules)
  // fall to the window around it.
  const QImage covered =
      rendered.copy(0, 0, static_cast<int>(561 * scale), static_cast<int>(353 * scale));

  // Where the page should be: the client area's bottom-left corner is the
  // window's, and the page stands 70 and 10 window pixels into it. Qt rounds
  // the window's parts to device pixels its own way, so the page is looked
  // for within a pixel or two of that.
  const QRect window = WindowGeometry();
  const QPoint expected(
      window.x() + static_cast<int>(kPageOrigin.x() * scale),
      window.bottom() + 1 - static_cast<int>((kPageClient.height() - kPageOrigin.y()) * scale));
  bool found = false;
  PollUntil(
      [&] {
        QImage shot = Screenshot().convertToFormat(QImage::Format_RGB32);
        shot.setColorSpace(QColorSpace());
        for (int dy = -3; dy <= 3 && !found; ++dy) {
          for (int dx = -3; dx <= 3 && !found; ++dx) {
            found = shot.copy(QRect(expected + QPoint(dx, dy), covered.size())) == covered;
          }
        }
        return found;
      },
      kDeadline);
  EXPECT_TRUE(found) << "the page on the screen near " << expected.x() << "," << expected.y()
                     << " is not monthpage-render --scale " << factor.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledScreen, ::testing::Values("2", "1.5"),
                         [](const auto& info) {
                           return std::string(info.param) == "2" ? "TwoHundredPercent"
                                                                 : "OneHundredFiftyPercent";
                         });

}  // namespace
