// SPDX-License-Identifier: MIT
// The main window: layout, menu, the calendar command and the page commands.
#include "main_window.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QFileDialog>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

#include "bmp_file.h"
#include "day_lines.h"
#include "event_files.h"
#include "painter_canvas.h"
#include "printing.h"
#include "text_to_integer.h"

namespace {

// Space kept around the visible controls: left, top, right, bottom.
constexpr QMargins kMargins(70, 10, 100, 10);

// Where the controls were designed, in client coordinates; AutoSize then
// moves the visible ones together to the margin.
constexpr QRect kLabel2Rect(273, 69, 77, 16);
constexpr QRect kLabel1Rect(137, 69, 66, 16);
constexpr QRect kLabel3Rect(233, 205, 4, 16);
constexpr QRect kImage1Rect(70, 10, kPageWidth, kPageHeight);
constexpr QRect kEdit1Rect(105, 93, 121, 24);
constexpr QRect kEdit2Rect(241, 93, 121, 24);
constexpr QRect kButton1Rect(193, 133, 89, 33);

// What assistive tools call the page picture; its description adds the month.
const QString kPageAccessibleName = QStringLiteral("calendar page");

// The window's text: 13 pixels, a 16-pixel line, in the desktop's own family.
constexpr int kFontPixelSize = 13;

AutoSizeLabel* MakeLabel(const char* name, const QString& caption, const QRect& design,
                         QWidget* parent) {
  auto* label = new AutoSizeLabel(caption, design.size(), parent);
  label->setObjectName(name);
  label->move(design.topLeft());
  return label;
}

QLineEdit* MakeEdit(const char* name, const QString& text, const QRect& design,
                    const QString& accessibleName, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setGeometry(design);
  // The field keeps all that is typed or pasted, so the number read is the
  // number given: Qt's default limit would cut a long paste at 32,767
  // characters and read another number without a word.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setAccessibleName(accessibleName);
  return edit;
}

// Where a window's frame goes so that it lies within `available`: moved left
// or up just as far as it runs past the right or bottom edge, and otherwise
// left where it is. A frame larger than the screen keeps its top-left corner
// (title bar and menu) on the screen.
QPoint FitOnScreen(const QRect& frame, const QRect& available) {
  QPoint corner = frame.topLeft();
  corner.rx() -= std::max(0, frame.right() - available.right());
  corner.ry() -= std::max(0, frame.bottom() - available.bottom());
  corner.rx() = std::max(corner.x(), available.left());
  corner.ry() = std::max(corner.y(), available.top());
  return corner;
}

// Reads one field as the calendar command does: an empty field becomes "1",
// which the user then sees; anything else must convert whole.
int32_t ReadField(QLineEdit& field) {
  if (field.text().isEmpty()) field.setText("1");
  return StrToInt(field.text().toStdString());
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      pageCanvas_(kPageWidth, kPageHeight) {
  setObjectName("Form1");
  setWindowTitle("monthpage calendar");
  // System menu, minimize and close; no maximize, and the size is fixed.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  QFont font(QApplication::font().family());
  font.setPixelSize(kFontPixelSize);
  setFont(font);

  neighboursTimer_.setSingleShot(true);
  neighboursTimer_.setInterval(kNeighboursDelayMilliseconds);
  connect(&neighboursTimer_, &QTimer::timeout, this, &TForm1::PrepareNeighbours);

  CreateMenu();
  CreateControls();
  // Last: the first layout needs the controls and the menu bar in place.
  new AutoSize(*this, kMargins);  // a child of the window, which owns it
}

TForm1::~TForm1() {
  StopMonthWork();
  StopEventsLoad();
}

void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);
  client->installEventFilter(this);

  // Creation order is stacking order: later controls are painted above.
  Label2 = MakeLabel("Label2", "enter month", kLabel2Rect, client);
  Label1 = MakeLabel("Label1", "enter year", kLabel1Rect, client);
  Label3 = MakeLabel("Label3", "", kLabel3Rect, client);

  Image1 = new PictureBox(client);
  Image1->setObjectName("Image1");
  Image1->setGeometry(kImage1Rect);
  Image1->setAccessibleName(kPageAccessibleName);
  Image1->SetRedraw([this] { RedrawPage(); });
  Image1->hide();

  Edit1 = MakeEdit("Edit1", "20", kEdit1Rect, "year", client);
  Edit2 = MakeEdit("Edit2", "1", kEdit2Rect, "month", client);
  // Each prompt labels its field for assistive tools.
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Edit2->installEventFilter(this);

  Button1 = new QPushButton("ok", client);
  Button1->setObjectName("Button1");
  Button1->setGeometry(kButton1Rect);
  // Not a default button: Enter in a field does not run the command.
  Button1->setAutoDefault(false);
  Button1->setDefault(false);
  connect(Button1, &QPushButton::clicked, this,
          [this] { RunCommand(&TForm1::Button1Click, Button1); });

  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Button1);
  Edit1->setFocus();
}

void TForm1::CreateMenu() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  // Menus keep the desktop's own font; the window's font is for its controls.
  MainMenu1->setFont(QApplication::font());

  // '&' marks the letter that opens an entry with Alt (on the menu bar) or
  // chooses it in its open menu; the captions read without it. Shortcuts are
  // shown beside the captions and work from anywhere in the window.
  main1 = MainMenu1->addMenu("&main");
  main1->setObjectName("main1");
  new1 = AddCommand(main1, "new1", "&new", &TForm1::new1Click, Qt::CTRL | Qt::Key_N);
  print1 = AddCommand(main1, "print1", "&print", &TForm1::print1Click, Qt::CTRL | Qt::Key_P);
  saveimage1 = AddCommand(main1, "saveimage1", "&save image", &TForm1::saveimage1Click,
                          Qt::CTRL | Qt::Key_S);
  exit1 = AddCommand(main1, "exit1", "e&xit", &TForm1::exit1Click, Qt::CTRL | Qt::Key_Q);

  // A command on the menu bar itself, with no menu under it.
  printoptions1 =
      AddCommand(MainMenu1, "printoptions1", "print &options", &TForm1::printoptions1Click);

  // These only show text; choosing one does nothing.
  about1 = MainMenu1->addMenu("&about");
  about1->setObjectName("about1");
  author1 = AddCaption(about1, "author1", "Author: the monthpage developers");
  homepage1 = AddCaption(about1, "homepage1", "https://monthpage.example/");
  email1 = AddCaption(about1, "email1", "monthpage@monthpage.example");
  Created199809171 = AddCaption(about1, "Created199809171", "version 7.0");
}

QAction* TForm1::AddCaption(QWidget* menu, const char* name, const QString& text) {
  auto* item = new QAction(text, menu);
  item->setObjectName(name);
  menu->addAction(item);
  return item;
}

QAction* TForm1::AddCommand(QWidget* menu, const char* name, const QString& text,
                            void (TForm1::*command)(QObject*), const QKeySequence& shortcut) {
  QAction* item = AddCaption(menu, name, text);
  item->setShortcut(shortcut);
  connect(item, &QAction::triggered, this, [this, item, command] { RunCommand(command, item); });
  return item;
}

void TForm1::SetErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

void TForm1::HandleError(const QString& message) {
  if (errorHandler_) {
    errorHandler_(message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, this);
  box.exec();
}

void TForm1::RunCommand(void (TForm1::*command)(QObject*), QObject* sender) {
  try {
    (this->*command)(sender);
  } catch (const std::exception& error) {
    HandleError(QString::fromStdString(error.what()));
  } catch (...) {
    HandleError("unknown error");
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit2 && event->type() == QEvent::MouseButtonDblClick) {
    RunCommand(&TForm1::Button1Click, Edit2);
  }
  // Once the window is on the screen, and not before, so start-up is as
  // quick as ever: the work runs after this paint has reached the screen.
  if (watched == centralWidget() && event->type() == QEvent::Paint && !pagePrepared_) {
    pagePrepared_ = true;
    QTimer::singleShot(0, this, &TForm1::PreparePage);
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placed_) return;
  placed_ = true;
  // Centred on the screen the first time only; later the size changes with
  // the state and the top-left corner stays put.
  if (const QScreen* s = screen(); s != nullptr) {
    const QRect available = s->availableGeometry();
    const QSize frame = frameGeometry().size();
    move(available.x() + (available.width() - frame.width()) / 2,
         available.y() + (available.height() - frame.height()) / 2);
  }
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The page state is larger than the input state it grows from, and a
  // window centred for the one can run past the screen's edge with the other.
  if (!placed_ || !isVisible()) return;
  const QScreen* s = screen();
  if (s == nullptr) return;
  const QRect frame = frameGeometry();
  const QPoint corner = FitOnScreen(frame, s->availableGeometry());
  if (corner != frame.topLeft()) move(pos() + (corner - frame.topLeft()));
}

void TForm1::PreparePage() {
  // A throwaway page, drawn and painted as the window will paint a real one.
  // The first use of the page's font (finding it, opening it, rendering its
  // glyphs) and of painting a picture of the page's size would otherwise fall
  // on the user's first calendar command and make it about twice as slow as
  // the later ones.
  {
    const double ratio = devicePixelRatioF();
    ImageCanvas canvas(kPageWidth, kPageHeight, ratio);
    DrawMonth({2008, 2, pageOptions_}, canvas);
    // With calendars, the events' text too: it has fonts of its own, in two
    // sizes, drawn with grey edges, and the glyphs a page of events uses most.
    if (!eventFiles_.empty()) {
      const std::string sample =
          "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789:+-.,'()\u2026";
      for (const EventSize size : {EventSize::kLarge, EventSize::kSmall}) {
        canvas.EventTextOut({0, 0, kPageWidth}, 0, size, sample);
        canvas.EventTextWidth(size, sample);
      }
    }
    QImage window(DevicePixel(kMargins.left() + kPageWidth + kMargins.right(), ratio),
                  DevicePixel(kMargins.top() + kPageHeight + kMargins.bottom(), ratio),
                  QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&window);
    painter.drawImage(DevicePixel(kMargins.left(), ratio), DevicePixel(kMargins.top(), ratio),
                      canvas.Image());
  }
  // After the throwaway images are given back, not before: see below.
  WarmPageMemory();
}

void TForm1::WarmPageMemory() {
  // Every command draws on a new page image while the picture still holds the
  // last one, so the program uses two page-sized blocks in turn. The C
  // library hands out blocks this large as fresh memory from the system until
  // one of that size has been given back (as the throwaway page's just was);
  // from then on it serves them from memory it keeps. Two blocks taken and
  // written now, while the window is idle, are that kept memory, and the
  // first two commands no longer pay for fresh pages (about 3 ms of drawing
  // each, against 0.4 ms later).
  const QSize page(DevicePixel(kPageWidth, devicePixelRatioF()),
                   DevicePixel(kPageHeight, devicePixelRatioF()));
  QImage first(page, QImage::Format_RGB32);
  QImage second(page, QImage::Format_RGB32);
  first.fill(Qt::white);
  second.fill(Qt::white);
}

void TForm1::ReadYear() { TargetYear = ReadField(*Edit1); }

void TForm1::ReadInputs() {
  ReadYear();
  TargetMonth = ReadField(*Edit2);
}

void TForm1::BuildCalendar() {
  SetReferenceDate();
  FillMonthTables();
  FindFirstWeekday();
  ShowMonthPage();
}

void TForm1::SetPageOptions(const PageOptions& options) { pageOptions_ = options; }

void TForm1::SetHolidays(const HolidayChoice& holidays) {
  holidayLines_ = DayLines(holidays);
  toldRegions_.clear();
}

// Waits for a thread's work to finish, as long as it is worth waiting when
// the window goes: the work looks at its stop between its steps, and a wait
// for a file's bytes ends with it; only a read the system itself holds up (a
// disk that does not answer) can keep it longer, and it is then left to end
// with the program.
template <class Work>
void EndThread(const std::shared_ptr<Work>& work) {
  std::unique_lock<std::mutex> lock(work->mutex);
  if (work->done.wait_for(lock, std::chrono::seconds(2), [&] { return work->finished; })) {
    lock.unlock();
    work->thread.join();
  } else {
    lock.unlock();
    work->thread.detach();
  }
}

// A reading of the events files under way, shared by the window and the
// thread that reads: the window may go (and stop it) before it ends.
struct TForm1::EventsLoad {
  ReadingStop stop;
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool abandoned = false;  // the window has gone: nothing is handed back
  std::thread thread;
};

// A month's events being worked out, shared the same way: the month a page
// asked for, or the neighbours of the page shown (their lines are kept by
// DayLines, and their faults told only when a page asks for them).
struct TForm1::MonthWork {
  std::vector<CivilDay> months;  // the first one's lines are handed back
  bool asked;
  std::shared_ptr<DayLines> lines;
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool abandoned = false;
  std::vector<DayEventLines> days;
  std::string error;
  std::thread thread;
};

void TForm1::LoadEvents(const std::vector<std::string>& files, const std::string& zone,
                        double waitSeconds) {
  StopMonthWork();
  StopEventsLoad();
  eventFiles_ = files;
  eventZone_ = zone;
  eventsWait_ = waitSeconds;
  dayLines_.reset();
  StartEventsLoad();
}

void TForm1::StartEventsLoad() {
  eventStamps_ = FileStamps(eventFiles_);
  auto load = std::make_shared<EventsLoad>();
  load->thread =
      std::thread([this, load, files = eventFiles_, zone = eventZone_, wait = eventsWait_,
                   holidays = holidayLines_.Holidays()] {
        auto lines = std::make_shared<DayLines>();
        std::string error;
        try {
          *lines = DayLines::Read(files, zone, {std::nullopt, {wait, &load->stop}, holidays});
        } catch (const std::exception& e) {
          error = e.what();
        }
        const std::lock_guard<std::mutex> lock(load->mutex);
        load->finished = true;
        load->done.notify_all();
        if (load->abandoned) return;
        // Handed to the window's thread; Qt drops the call if the window goes first.
        QMetaObject::invokeMethod(
            this, [this, lines, error] { EventsLoaded(std::move(*lines), error); },
            Qt::QueuedConnection);
      });
  eventsLoad_ = std::move(load);
}

void TForm1::EventsLoaded(DayLines lines, const std::string& error) {
  eventsLoad_->thread.join();
  eventsLoad_.reset();
  dayLines_ = std::make_shared<DayLines>(std::move(lines));
  std::string told = error;
  for (const std::string& skipped : dayLines_->Skipped())
    told += (told.empty() ? "" : "\n") + skipped;
  if (!told.empty()) HandleError(QString::fromStdString(told));
  // A page shown while the files were read gets their events now.
  // (Called from Qt's event loop, which must not see an exception.)
  if (PageShown()) {
    try {
      shown_.days = EventDays(shown_.year, shown_.month);
      DrawShownPage();
      neighboursTimer_.start();
    } catch (const std::exception& drawing) {
      HandleError(QString::fromStdString(drawing.what()));
    }
  } else if (dayLines_->HasCalendars() && !monthWork_) {
    // Meanwhile the month of today, the one most often asked for first: the
    // first month worked out also readies what the events module needs for
    // any (about 10 ms that the first page would otherwise wait for).
    const QDate today = QDate::currentDate();
    StartMonthWork({{today.year(), today.month(), 1}}, false);
  }
}

void TForm1::StopEventsLoad() {
  if (!eventsLoad_) return;
  const std::shared_ptr<EventsLoad> load = std::move(eventsLoad_);
  {
    const std::lock_guard<std::mutex> lock(load->mutex);
    load->abandoned = true;
  }
  load->stop.Stop();
  EndThread(load);
}

bool TForm1::PageShown() const {
  return Image1->isVisibleTo(this) && !Image1->Picture().isNull();
}

std::vector<DayEventLines> TForm1::EventDays(int32_t year, int month) {
  std::vector<DayEventLines> days = CalendarDays(year, month);
  if (holidayLines_.HasLines()) {
    TellEarlierYears(year);
    // Holidays cost microseconds a month: shown at once, without calendars
    // or while their events are still being worked out.
    if (days.empty()) days = holidayLines_.Month(year, month);
  }
  return days;
}

void TForm1::TellEarlierYears(int32_t year) {
  std::string told;
  for (const RegionInfo* region : holidayLines_.Holidays().regions) {
    if (year >= region->firstYear || !toldRegions_.insert(region).second) continue;
    if (!told.empty()) told += '\n';
    told += EarlierYearsNote(*region);
  }
  if (!told.empty()) HandleError(QString::fromStdString(told));
}

std::vector<DayEventLines> TForm1::CalendarDays(int32_t year, int month) {
  eventsPending_ = false;
  // A file changed since it was read is read again, off the window's thread;
  // until then the page shows what was read before.
  if (!eventFiles_.empty() && !eventsLoad_ && FileStamps(eventFiles_) != eventStamps_) {
    StartEventsLoad();
  }
  if (!dayLines_ || !dayLines_->HasCalendars()) return {};
  // Work under way (most often the neighbours of the last page) is waited
  // for as a page's own would be.
  if (monthWork_) {
    if (!AwaitMonthWork()) {
      eventsPending_ = true;
      return {};
    }
    const CivilDay worked = monthWork_->months.front();
    std::vector<DayEventLines> days = TakeMonthWork();
    if (worked.year == year && worked.month == month) return days;
  }
  if (std::optional<std::vector<DayEventLines>> kept = dayLines_->Kept(year, month)) return *kept;
  StartMonthWork({{year, month, 1}}, true);
  if (!AwaitMonthWork()) {
    eventsPending_ = true;
    return {};
  }
  return TakeMonthWork();
}

bool TForm1::AwaitMonthWork() {
  std::unique_lock<std::mutex> lock(monthWork_->mutex);
  return monthWork_->done.wait_for(lock, std::chrono::milliseconds(kMonthWaitMilliseconds),
                                   [&] { return monthWork_->finished; });
}

void TForm1::StartMonthWork(std::vector<CivilDay> months, bool asked) {
  auto work = std::make_shared<MonthWork>();
  work->months = std::move(months);
  work->asked = asked;
  work->lines = dayLines_;
  // Only this thread uses the calendars until the window has taken its work.
  work->thread = std::thread([this, work] {
    std::vector<DayEventLines> days;
    std::string error;
    try {
      for (const CivilDay& month : work->months) {
        std::vector<DayEventLines> lines = work->lines->Month(month.year, month.month, &work->stop);
        if (days.empty()) days = std::move(lines);
      }
    } catch (const std::exception& e) {
      if (work->asked) error = e.what();
    }
    const std::lock_guard<std::mutex> lock(work->mutex);
    work->days = std::move(days);
    work->error = error;
    work->finished = true;
    work->done.notify_all();
    if (work->abandoned) return;
    QMetaObject::invokeMethod(
        this, [this, work] { MonthWorkedOut(work); }, Qt::QueuedConnection);
  });
  monthWork_ = std::move(work);
}

void TForm1::PrepareNeighbours() {
  if (!dayLines_ || !dayLines_->HasCalendars() || monthWork_ || eventsLoad_) return;
  const int32_t year = shown_.year;
  const int month = shown_.month;
  std::vector<CivilDay> months;
  // Not past the years a page can show.
  if (month < 12) {
    months.push_back({year, month + 1, 1});
  } else if (year < std::numeric_limits<int32_t>::max()) {
    months.push_back({year + 1, 1, 1});
  }
  if (month > 1) {
    months.push_back({year, month - 1, 1});
  } else if (year > std::numeric_limits<int32_t>::min()) {
    months.push_back({year - 1, 12, 1});
  }
  std::erase_if(months, [&](const CivilDay& m) { return dayLines_->Kept(m.year, m.month).has_value(); });
  if (!months.empty()) StartMonthWork(std::move(months), false);
}

std::vector<DayEventLines> TForm1::TakeMonthWork() {
  const std::shared_ptr<MonthWork> work = std::move(monthWork_);
  work->thread.join();
  if (!work->error.empty()) HandleError(QString::fromStdString(work->error));
  return std::move(work->days);
}

void TForm1::MonthWorkedOut(const std::shared_ptr<MonthWork>& work) {
  if (work != monthWork_) return;  // taken already, by the page that waited for it
  // (Called from Qt's event loop, which must not see an exception.)
  try {
    std::vector<DayEventLines> days = TakeMonthWork();
    if (!PageShown()) return;
    // The page gets its events; or, if it has changed meanwhile (another
    // month, or calendars read again), the events of the one it shows now.
    const CivilDay worked = work->months.front();
    const bool current = work->asked && work->lines == dayLines_ && shown_.year == worked.year &&
                         shown_.month == worked.month;
    if (!current && !eventsPending_) return;
    shown_.days = current ? std::move(days) : EventDays(shown_.year, shown_.month);
    if (current) eventsPending_ = false;
    DrawShownPage();
    neighboursTimer_.start();
  } catch (const std::exception& drawing) {
    HandleError(QString::fromStdString(drawing.what()));
  }
}

void TForm1::StopMonthWork() {
  if (!monthWork_) return;
  const std::shared_ptr<MonthWork> work = std::move(monthWork_);
  {
    const std::lock_guard<std::mutex> lock(work->mutex);
    work->abandoned = true;
  }
  work->stop = true;
  EndThread(work);
}

void TForm1::ShowMonthPage() {
  // For the screen the window is on: one pixel of the picture to each of the
  // screen's, so the page is as sharp as the text around it.
  pageCanvas_.SetScale(Image1->devicePixelRatioF());
  shown_ = MonthPage{TargetYear, TargetMonth, pageOptions_};
  shown_.days = EventDays(TargetYear, TargetMonth);
  DrawShownPage();
  neighboursTimer_.start();
}

void TForm1::DrawShownPage() {
  const DrawnPage drawn = DrawMonth(shown_, pageCanvas_);
  ShowCanvas();
  // The title as the page shows it, for those who cannot see the page, and
  // with holidays and events how many it shows.
  QString description =
      QStringLiteral("%1, %2").arg(kPageAccessibleName, QString::fromStdString(drawn.title));
  if (holidayLines_.HasLines()) {
    description += drawn.holidayCount == 1
                       ? QStringLiteral(", 1 holiday")
                       : QStringLiteral(", %1 holidays").arg(drawn.holidayCount);
  }
  if (dayLines_ && dayLines_->HasCalendars() && !eventsPending_) {
    description += drawn.eventCount == 1 ? QStringLiteral(", 1 event")
                                         : QStringLiteral(", %1 events").arg(drawn.eventCount);
  }
  Image1->setAccessibleDescription(description);
}

void TForm1::RedrawPage() {
  pageCanvas_.SetScale(Image1->devicePixelRatioF());
  DrawMonth(shown_, pageCanvas_);
  ShowCanvas();
}

void TForm1::ShowCanvas() {
  QImage picture = pageCanvas_.Image();
  picture.setDevicePixelRatio(pageCanvas_.Scale());
  Image1->SetPicture(picture);
}

QImage TForm1::SavedPage() const {
  const QImage& shown = Image1->Picture();
  if (shown.isNull() || shown.devicePixelRatio() == 1.0) return shown;
  ImageCanvas canvas(kPageWidth, kPageHeight);
  DrawMonth(shown_, canvas);
  return canvas.Image();
}

void TForm1::Button1Click(QObject*) {
  ReadInputs();
  // A month out of range ends the command without a word.
  if (TargetMonth < 1 || TargetMonth > 12) return;

  // One at a time: each is a layout of its own, which is what leaves the two
  // prompt labels at the left margin once the fields have gone.
  Button1->hide();
  Edit2->hide();
  Edit1->hide();
  // Qt leaves the keyboard focus on a hidden field when nothing else can take
  // it, and keys typed on the page would then rewrite the field unseen.
  if (const QWidget* focus = QApplication::focusWidget(); focus != nullptr && focus->isHidden()) {
    centralWidget()->setFocus();
  }
  Label3->show();
  Label3->SetCaption("busy working");
  // Said aloud by a screen reader: the window is about to change.
  QAccessibleEvent busy(Label3, QAccessible::Alert);
  QAccessible::updateAccessibility(&busy);

  BuildCalendar();

  Label3->SetCaption("");
  Label3->hide();
  Image1->show();
  show();
  raise();
}

void TForm1::new1Click(QObject*) {
  Image1->hide();
  Label1->show();
  Label2->show();
  Edit1->show();
  Edit2->show();
  Button1->show();
  Label3->show();
  Label3->SetCaption("");
  // Ready for the next year, as at start.
  Edit1->setFocus();
}

QPrinter& TForm1::CurrentPrinter() {
  // A printer made while the print system listed none is Qt's stand-in, PDF
  // output to no file; once a queue exists, the default queue takes its place.
  // (A PDF file chosen in print options is a real choice and stays.)
  const bool standIn = printer_ != nullptr && printer_->outputFormat() == QPrinter::PdfFormat &&
                       printer_->outputFileName().isEmpty();
  if (printer_ == nullptr || (standIn && PrinterAvailable())) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  }
  return *printer_;
}

void TForm1::print1Click(QObject*) {
  // The client area as it is on screen now, below the menu bar: the page in
  // its margins, or the input controls. Each is drawn for the printer, not
  // copied from the screen.
  PrintPages(CurrentPrinter(), 1, [this](int, QPainter& painter) {
    QWidget* client = centralWidget();
    if (!Image1->isVisibleTo(this) || Image1->Picture().isNull()) {
      // The controls paint themselves at the printer's resolution (Qt does
      // that through a bitmap of the printer's dots, kept lossless here).
      painter.setRenderHint(QPainter::LosslessImageRendering);
      client->render(&painter, QPoint(), QRegion(),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
      return;
    }
    // The page covers everything else the window shows in this state (the
    // prompt labels lie beneath it): the margins, then the page drawn again
    // as lines and text.
    painter.fillRect(client->rect(), client->palette().window());
    painter.translate(Image1->pos());
    PainterCanvas canvas(painter, kPageWidth, kPageHeight);
    DrawMonth(shown_, canvas);
  });
}

void TForm1::CreateSaveDialog() {
  SaveDialog1 = new QFileDialog(this);
  SaveDialog1->setObjectName("SaveDialog1");
  SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog1->setFileMode(QFileDialog::AnyFile);
  // "other" offers every file, so any name can be typed and is kept as typed:
  // no suffix is added, whatever filter is chosen.
  SaveDialog1->setNameFilters({"bitmap (*.bmp)", "other (*)"});
  SaveDialog1->selectNameFilter("bitmap (*.bmp)");
  // The choices read "bitmap" and "other"; the patterns still filter.
  SaveDialog1->setOption(QFileDialog::HideNameFilterDetails);
  SaveDialog1->setDefaultSuffix(QString());
  // Replacing an existing file is what the user asked for; no question.
  SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
  // Qt's own dialog on every desktop, so it looks and behaves the same
  // wherever the program runs, tests and plain X servers included.
  SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
  SaveDialog1->setSizeGripEnabled(true);
}

void TForm1::saveimage1Click(QObject*) {
  if (SaveDialog1 == nullptr) CreateSaveDialog();
  if (SaveDialog1->exec() != QDialog::Accepted) return;
  const QStringList chosen = SaveDialog1->selectedFiles();
  if (chosen.isEmpty()) return;
  // No page since start: there is nothing to save, and nothing is said.
  // A page drawn for a high-resolution screen is saved as drawn for 96 dpi.
  const QImage page = SavedPage();
  if (page.isNull()) return;
  // The page is saved even while hidden after new: it is still the last one.
  SaveBmpFile(page, NativeFileName(chosen.first()));
}

void TForm1::printoptions1Click(QObject*) {
  // Confirmed, the printer and settings chosen serve every later print;
  // cancelled, the current printer is left exactly as it was.
  std::unique_ptr<QPrinter> chosen = RunPrintOptions(CurrentPrinter(), this);
  if (chosen != nullptr) printer_ = std::move(chosen);
}

void TForm1::exit1Click(QObject*) { QApplication::quit(); }

void ConfigureApplication() {
  QApplication::setApplicationName("monthpage");
  QGuiApplication::setDesktopFileName(kDesktopEntryId);
  // Built into the program, so the window has its icon wherever it runs from.
  QApplication::setWindowIcon(QIcon(":/icons/monthpage-48.png"));
}
