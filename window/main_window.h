// SPDX-License-Identifier: MIT
// The main window: the year and month fields, the calendar command, the page
// picture and the menu around it.
//
// Data flow of the calendar command: the fields' text -> StrToInt -> the
// engine's TargetYear/TargetMonth -> FindFirstWeekday -> the page drawn on an
// ImageCanvas -> Image1 shows the picture.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QTimer>
#include <QString>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "auto_size.h"
#include "calendar_engine.h"
#include "day_lines.h"
#include "image_canvas.h"
#include "month_page.h"
#include "picture_box.h"

class QAction;
class QFileDialog;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;

// The window carries the calendar fields itself (the engine is a private
// base), so the engine's steps and the page read and write one state.
//
// Two states: input (fields, button, prompts and status line visible, picture
// hidden) and page (picture visible, fields, button and status line hidden).
// Every control's visibility change re-lays out the window (AutoSize).
class TForm1 : public QMainWindow, private CalendarEngine {
  Q_OBJECT

 public:
  // What a command's error turns into: by default a modal message box.
  using ErrorHandler = std::function<void(const QString& message)>;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Controls, created in stacking order: the labels and the picture are
  // beneath, the fields and the button above them.
  AutoSizeLabel* Label2;
  AutoSizeLabel* Label1;
  AutoSizeLabel* Label3;  // the status line ("busy working" while a page is made)
  PictureBox* Image1;
  QLineEdit* Edit1;  // year
  QLineEdit* Edit2;  // month
  QPushButton* Button1;

  // MainMenu1 is the window's menu bar.
  QMenu* main1;
  QAction* new1;
  QAction* print1;
  QAction* saveimage1;
  QAction* exit1;
  QAction* printoptions1;
  QMenu* about1;
  QAction* author1;
  QAction* homepage1;
  QAction* email1;
  QAction* Created199809171;

  // Made by save image the first time it runs; owned by the window, so it
  // keeps its folder and filter from one save to the next.
  QFileDialog* SaveDialog1 = nullptr;
  // The print dialog has no member: print options makes it for each run, with
  // the window as its parent, on a copy of the current printer (Qt's dialog
  // changes the printer it runs on even when cancelled).

  // The printer print uses and print options changes. Made on the print
  // system's default queue the first time it is needed.
  QPrinter& CurrentPrinter();

  // The calendar fields as the last command left them, for reading.
  const CalendarEngine& Calendar() const { return *this; }

  // Replaces the message box; an empty handler restores it.
  void SetErrorHandler(ErrorHandler handler);
  // Hands a message to the error handler.
  void HandleError(const QString& message);

  // How every page the window draws from now on looks (the shared options:
  // first weekday, week numbers, language).
  void SetPageOptions(const PageOptions& options);
  // The public holidays every page the window draws from now on shows
  // (--holidays), before the events of its calendars, if any. A page of a
  // year before a region's first known one is drawn without them, and the
  // error handler told once for the region. Before LoadEvents, whose
  // calendars' lines take them in.
  void SetHolidays(const HolidayChoice& holidays);

  // How long the window waits for its calendar files' bytes (a FIFO nobody
  // writes, a slow writer) before it goes on without them; working their
  // events out has its own bound (kMaxReadSeconds).
  static constexpr double kEventsWaitSeconds = 10;
  // How long a page waits for its month's events to be worked out; a month
  // that takes longer (a calendar of many thousand rules) is shown at once
  // without them, and gets them when they are ready.
  static constexpr int kMonthWaitMilliseconds = 50;

  // Reads the events files (--events) for the pages the window draws, times
  // shown in zone: off the window's thread, so that it answers and paints
  // meanwhile; pages shown before the reading ends get their events when it
  // does. Each file is read and indexed once, and again only when it has
  // changed by the time a page is shown. A file that cannot be read (or not
  // within waitSeconds), or is not iCalendar, goes to the error handler, and
  // the window carries on without events; events left out for a bad line are
  // told there once, and the rest shown.
  void LoadEvents(const std::vector<std::string>& files, const std::string& zone,
                  double waitSeconds = kEventsWaitSeconds);
  // Whether the events files are being read, or a month's events worked out.
  bool EventsLoading() const { return eventsLoad_ != nullptr; }
  bool MonthWorking() const { return monthWork_ != nullptr; }

  // Runs one command; an exception it throws ends the command and its
  // message goes to the error handler. Qt's event loop must not see it.
  void RunCommand(void (TForm1::*command)(QObject*), QObject* sender);

 public slots:
  // The calendar command: "ok", or a double-click in the month field.
  void Button1Click(QObject* Sender);
  // Page commands.
  void new1Click(QObject* Sender);
  void print1Click(QObject* Sender);
  void saveimage1Click(QObject* Sender);
  void printoptions1Click(QObject* Sender);
  void exit1Click(QObject* Sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  // A menu item that only shows its caption, named after its control.
  QAction* AddCaption(QWidget* menu, const char* name, const QString& text);
  // A menu command: the item, its name and shortcut, bound to its handler
  // through RunCommand.
  QAction* AddCommand(QWidget* menu, const char* name, const QString& text,
                      void (TForm1::*command)(QObject*), const QKeySequence& shortcut = {});
  void CreateSaveDialog();
  // Gets the page's font and painting ready before the first calendar command.
  void PreparePage();
  // Readies memory for the first two page images; part of PreparePage.
  void WarmPageMemory();

  void ReadYear();
  void ReadInputs();
  void BuildCalendar();
  // The month the engine has worked out, drawn with its events and shown.
  void ShowMonthPage();
  // shown_ drawn and handed to the picture box, and described.
  void DrawShownPage();
  // The events' lines of month of year, the calendars read again first if
  // they have changed: as soon as they are worked out, within
  // kMonthWaitMilliseconds; else none for now (eventsPending_), and the page
  // gets them when they are ready. None when they cannot be worked out (told).
  std::vector<DayEventLines> EventDays(int32_t year, int month);
  // The same from the calendars alone (with the holidays when they are
  // read): none when there are none, or not yet.
  std::vector<DayEventLines> CalendarDays(int32_t year, int month);
  // Tells, once a region, that a page of year is drawn without its holidays.
  void TellEarlierYears(int32_t year);
  // Whether the window shows a page (not the fields).
  bool PageShown() const;
  // Reading the events files off the window's thread, its end, and stopping it.
  struct EventsLoad;
  void StartEventsLoad();
  void EventsLoaded(DayLines lines, const std::string& error);
  void StopEventsLoad();
  // Working a month's events out off the window's thread, taking what it
  // found (its fault told), its end, and stopping it.
  struct MonthWork;
  void StartMonthWork(std::vector<CivilDay> months, bool asked);
  // Whether the month work under way finishes within kMonthWaitMilliseconds.
  bool AwaitMonthWork();
  std::vector<DayEventLines> TakeMonthWork();
  // The months before and after the page shown, worked out while the window
  // is idle: paging through a calendar finds them ready. Started a moment
  // after the page (neighboursTimer_), so that their work does not take the
  // processor from the page's own painting.
  void PrepareNeighbours();
  void MonthWorkedOut(const std::shared_ptr<MonthWork>& work);
  void StopMonthWork();
  // The shown page drawn again for the picture box's current device-pixel ratio.
  void RedrawPage();
  // The canvas's page, handed to the picture box at the ratio it was drawn for.
  void ShowCanvas();
  // The shown page as save image writes it: 561 x 353 whatever the screen.
  QImage SavedPage() const;

  ImageCanvas pageCanvas_;
  // The page shown, which later commands may no longer hold in the fields
  // (a month out of range ends a command without a page): drawn again for a
  // new screen ratio, the saved picture and the printer.
  MonthPage shown_;
  PageOptions pageOptions_;
  ErrorHandler errorHandler_;
  std::unique_ptr<QPrinter> printer_;
  bool placed_ = false;
  bool pagePrepared_ = false;
  static constexpr int kNeighboursDelayMilliseconds = 100;
  QTimer neighboursTimer_;
  // The events files, their zone and stamps when last read; empty without
  // --events. Their lines, once read.
  std::vector<std::string> eventFiles_;
  std::string eventZone_;
  double eventsWait_ = kEventsWaitSeconds;
  std::vector<FileStamp> eventStamps_;
  std::shared_ptr<DayLines> dayLines_;     // shared with a month being worked out
  std::shared_ptr<EventsLoad> eventsLoad_;  // while the files are read
  std::shared_ptr<MonthWork> monthWork_;    // while a month's events are worked out
  bool eventsPending_ = false;              // the page shown waits for its events
  // The holidays alone, for pages without calendars or waiting for them;
  // the regions already told of a page before their first year.
  DayLines holidayLines_;
  std::set<const RegionInfo*> toldRegions_;
};

// The desktop entry the program is installed under; the window system ties
// the running window to it (its name and icon in docks and task lists).
inline constexpr char kDesktopEntryId[] = "example.monthpage.Monthpage";

// The application's name, desktop entry and icon, for every window it shows.
// Call once the application object exists.
void ConfigureApplication();
