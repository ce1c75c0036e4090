// SPDX-License-Identifier: MIT
// monthpage-render: draws months' calendar pages as pictures or PDF, or prints
// them, without a display.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "civil_day.h"
#include "calendar_page.h"
#include "month_page.h"
#include "event_files.h"
#include "day_lines.h"
#include "image_canvas.h"
#include "module_loader.h"
#include "file_formats.h"
#include "font_coverage.h"
#include "print_module.h"
#include "render_options.h"
#include "save_file.h"
#include "year_sheet.h"

namespace {

// Encoded pages are saved in batches of about this many bytes: one wait for
// the disk per batch, and a year of BMPs or thousands of PNGs never all in
// memory at once.
constexpr qsizetype kBatchBytes = 32 << 20;

const char* const kSynopsis =
    "Usage: monthpage-render [OPTION]... [--] YEAR MONTH FILE\n"
    "  or:  monthpage-render --print [--printer NAME] [--] YEAR MONTH\n"
    "  or:  monthpage-render --sheet year [OPTION]... [--] YEAR MONTHS FILE\n";

// The text of --help, after the synopsis.
std::string Help() {
  return std::string(
    "Draws the calendar page of MONTH of YEAR, 561 x 353 pixels, and writes it to\n"
    "FILE (\"-\" is standard output), or prints it. YEAR and MONTH are decimal,\n"
    "or hexadecimal after \"$\", \"x\" or \"0x\" (\"$C\" is 12); YEAR is any\n"
    "signed 32-bit year; an empty YEAR or MONTH counts as 1.\n"
    "\n"
    "Many pages in one run (at most 10000):\n"
    "  YEAR   Y, or A:B for every year from A to B (\"-5:-1\")\n"
    "  MONTH  M (1..12), A-B for every month from A to B (\"3-5\"), or \"all\"\n"
    "A PDF holds all pages, one per page, in order. Other formats write a file\n"
    "per page, named by placeholders in FILE: %m the month in two digits, %n the\n"
    "month without padding, %y the year in at least four digits (\"-0044\"),\n"
    "%% one percent sign. FILE needs %y for more than one year and %m or %n for\n"
    "more than one month, and takes neither when there is only one.\n"
    "\n"
    "With --sheet year, each year is one sheet holding its months of MONTHS small,\n"
    "in reading order, four across on a landscape sheet and three on a portrait\n"
    "one; days with events are marked and, on paper, the all-day events listed\n"
    "under each month. A PDF holds a sheet a year; other formats write a file a\n"
    "year, named with %y (not %m or %n).\n"
    "\n"
    "Options:\n"
    "  --format bmp|png|pdf|svg  the file's format; without it the extension of\n"
    "                      FILE (.bmp .png .pdf .svg, any case) tells, and BMP\n"
    "                      for any other name and for \"-\"\n"
    "  --paper page|a4|letter|a3  PDF and SVG, and a printed year sheet: the sheet;\n"
    "                      \"page\" is the size of the picture (a month's default);\n"
    "                      on a4, letter and a3 a month's page stands at its\n"
    "                      on-screen size at the top-left of the printable area,\n"
    "                      as the window prints it, and a year sheet fills the\n"
    "                      paper (a4 unless given)\n"
    "  --orientation landscape|portrait  the paper upright (a month's default) or\n"
    "                      on its side (a year sheet's); a year sheet's picture\n"
    "                      takes the shape too\n"
    "  --fit               PDF and SVG: scale the page to the sheet's width\n"
    "  --sheet month|year  a page for each month (the default), or a sheet for\n"
    "                      each year with its months small\n"
    "  --scale S           BMP and PNG: draw the page S times as large, sharp at\n"
    "                      that size (S a decimal: 2 gives 1122 x 706 pixels,\n"
    "                      3.125 the page at 300 dpi); default 1\n"
    "  --print             print the pages on a printer instead, one job, as the\n"
    "                      window prints\n"
    "  --printer NAME      the print queue (default: the default queue)\n") +
    SharedOptionsHelp(22) +
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Examples:\n"
    "  monthpage-render 2008 2 feb.bmp                 one page as BMP\n"
    "  monthpage-render -- -44 3 - > march-44.bmp      a negative year, to standard output\n"
    "  monthpage-render 2027 all cal-%m.png            a year of PNGs, cal-01 .. cal-12\n"
    "  monthpage-render 2027 all year.pdf              a year in one PDF, a month a page\n"
    "  monthpage-render --paper a4 --fit 2027 1-6 half.pdf   six A4 pages, page-wide\n"
    "  monthpage-render --scale 2 2008 2 feb@2x.png    for a screen at 200 %\n"
    "  monthpage-render 2020:2029 12 dec-%y.svg        ten Decembers as SVG\n"
    "  monthpage-render --print 2027 5                 May 2027 on the default printer\n"
    "  monthpage-render --print --printer office 2027 all    a year on the queue \"office\"\n"
    "  monthpage-render --events holidays.ics 2027 all year.pdf   a year with its holidays\n"
    "  monthpage-render --sheet year 2027 all 2027.pdf   the year on one A4 sheet\n"
    "  monthpage-render --sheet year --orientation portrait --scale 2 2027 1-6 half.png\n"
    "                   the first half of 2027 as a picture, three months across\n"
    "  monthpage-render --mini-months 2026 2 feb.pdf   January and March small on\n"
    "                   February's page\n"
    "  monthpage-render --locale de_DE --week-start locale --week-numbers iso 2027 all\n"
    "                   kalender.pdf   a German year from Monday, with ISO week numbers\n"
    "  monthpage-render --holidays DE-BY --locale de_DE 2027 all kalender.pdf\n"
    "                   a German year with Bavaria's public holidays\n"
    "\n"
    "Unlike the window, monthpage-render reads no settings file: the same command\n"
    "draws the same pages anywhere.\n"
    "\n"
    "Exit status: 0 done, 1 a page could not be written or printed (pages written\n"
    "before it stay whole; a PDF is written whole or not at all), 2 bad arguments\n"
    "(an unknown holiday region among them) or an events file that cannot be read\n"
    "(nothing is written then).\n";
}

void Complain(const std::string& message) {
  std::fprintf(stderr, "monthpage-render: %s\n", message.c_str());
}

struct StandardStreams {
  bool outputClosed = false;
};

// A descriptor among 0..2 that the caller closed would be taken by the next
// file anyone opens (Qt opens several at start-up), and writing the page to
// "standard output" would then go into that file. /dev/null is parked on each
// closed one instead, and the closing remembered.
StandardStreams ParkClosedStandardStreams() {
  StandardStreams streams;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) streams.outputClosed = true;
    const int parked = ::open("/dev/null", O_RDWR);
    if (parked != fd && parked >= 0) {
      ::dup2(parked, fd);
      ::close(parked);
    }
  }
  return streams;
}

[[noreturn]] void FailStandardOutput(int error) {
  throw WriteError(std::string("Cannot write standard output: ") + std::strerror(error));
}

// Writes all of bytes to standard output; throws WriteError with the reason.
void WriteStandardOutput(const QByteArray& bytes, const StandardStreams& streams) {
  if (streams.outputClosed) FailStandardOutput(EBADF);
  if (const int error = WriteAll(STDOUT_FILENO, bytes)) FailStandardOutput(error);
}

// Qt's start-up notes about the environment, such as "XDG_RUNTIME_DIR not
// set", say nothing about the page; on a machine without a session they would
// fill the standard error of every successful run. Errors still get through.
void DropStartupNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

struct Month {
  int32_t year;
  int month;
};

// The pages of the run, year by year, a month at a time; with year sheets a
// page a year (its first month standing for it).
std::vector<Month> MonthsOf(const RenderRequest& request) {
  std::vector<Month> months;
  months.reserve(static_cast<std::size_t>(request.PageCount()));
  for (int64_t year = request.firstYear; year <= request.lastYear; ++year) {
    if (request.sheet == RenderRequest::Sheet::kYear) {
      months.push_back({static_cast<int32_t>(year), request.firstMonth});
      continue;
    }
    for (int month = request.firstMonth; month <= request.lastMonth; ++month) {
      months.push_back({static_cast<int32_t>(year), month});
    }
  }
  return months;
}

// The days' lines the pages show: none without --events and --holidays.
DayLines runLines;
// How every page of the run looks.
PageOptions runOptions;

// What the run's page of month shows.
MonthPage PageFor(const Month& month) {
  MonthPage page{month.year, month.month, runOptions};
  page.days = runLines.Month(month.year, month.month);
  return page;
}

// What the run's sheet of year shows.
YearSheet YearSheetFor(const RenderRequest& request, int32_t year) {
  YearSheet sheet = SheetOf(request, year);
  if (runLines.HasLines()) {
    for (int month = sheet.firstMonth; month <= sheet.lastMonth; ++month) {
      sheet.months.push_back(runLines.SheetMonth(year, month));
    }
  }
  return sheet;
}

// Draws a page of the run on canvas: a month's, or a year's sheet.
void DrawPageOf(const RenderRequest& request, const Month& page, Canvas& canvas) {
  if (request.sheet == RenderRequest::Sheet::kYear) {
    DrawYearSheet(YearSheetFor(request, page.year), canvas);
  } else {
    DrawMonth(PageFor(page), canvas);
  }
}

// The size of a page's picture in 96-dpi pixels: a month's page, or a year
// sheet the size of its paper or, as a picture, of its own.
QSize PictureSize(const RenderRequest& request) {
  if (request.sheet == RenderRequest::Sheet::kMonth) return QSize(kPageWidth, kPageHeight);
  if (request.format->Vector() && request.layout.paper != Paper::kPage) {
    return SheetPixels(request.layout);
  }
  const SheetSize size = YearSheetPictureSize(SheetOf(request, request.firstYear));
  return QSize(size.width, size.height);
}

// The bytes of page i of the run's file or files.
using EncodePage = std::function<QByteArray(std::size_t page)>;

// A file a page, saved in batches; "-" takes the first page only (the
// command line allows one page there).
void WritePages(const RenderRequest& request, const std::vector<Month>& months,
                const StandardStreams& streams, const EncodePage& encode) {
  if (request.file == "-") {
    WriteStandardOutput(encode(0), streams);
    return;
  }
  std::vector<FileToSave> batch;
  qsizetype batchBytes = 0;
  for (std::size_t i = 0; i < months.size(); ++i) {
    batch.push_back({FileNameFor(request.file, months[i].year, months[i].month), encode(i)});
    batchBytes += batch.back().bytes.size();
    if (batchBytes >= kBatchBytes) {
      SaveFiles(batch);
      batch.clear();
      batchBytes = 0;
    }
  }
  SaveFiles(batch);
}

// Every page's file, checked before the first page is drawn: a name the
// folder cannot hold, or two pages that would land in one file, is a bad
// command line, not a failure half-way through the run.
void CheckPageFiles(const RenderRequest& request) {
  if (request.action != RenderRequest::Action::kRender || request.file == "-") return;
  std::vector<std::string> names;
  for (const Month& month : MonthsOf(request)) {
    names.push_back(FileNameFor(request.file, month.year, month.month));
    if (request.format->allPagesInOneFile) break;
  }
  try {
    CheckSavableNames(names);
  } catch (const WriteError& error) {
    throw UsageError(error.what());
  }
}

void WriteFiles(const RenderRequest& request, const StandardStreams& streams) {
  const std::vector<Month> months = MonthsOf(request);
  const FileFormat& format = *request.format;
  const QSize size = PictureSize(request);
  const auto drawMonth = [&](int page, Canvas& canvas) {
    DrawPageOf(request, months[static_cast<std::size_t>(page)], canvas);
  };
  // A document of all the pages (PDF) is made whole in memory first, so a
  // failure on any page writes nothing.
  if (format.allPagesInOneFile) {
    const int count = static_cast<int>(months.size());
    WritePages(request, {months.front()}, streams, [&](std::size_t) {
      return format.document(count, size.width(), size.height(), request.layout, drawMonth);
    });
    return;
  }
  if (format.Vector()) {
    WritePages(request, months, streams, [&](std::size_t i) {
      return format.document(1, size.width(), size.height(), request.layout,
                             [&](int, Canvas& canvas) { drawMonth(static_cast<int>(i), canvas); });
    });
    return;
  }
  // One picture, drawn over for each page.
  ImageCanvas picture(size.width(), size.height(), request.scale);
  WritePages(request, months, streams, [&](std::size_t i) {
    drawMonth(static_cast<int>(i), picture);
    return format.image(picture.Image());
  });
}

void Print(const RenderRequest& request) {
  const PrintModule& printing = LoadModule<PrintModule>();
  // Each page is drawn as the job reaches it, as lines and text at the
  // printer's own resolution: a long run holds one page at a time.
  const std::vector<Month> months = MonthsOf(request);
  const auto draw = [&](int page, Canvas& canvas) {
    DrawPageOf(request, months[static_cast<std::size_t>(page)], canvas);
  };
  const int count = static_cast<int>(months.size());
  if (request.sheet == RenderRequest::Sheet::kYear) {
    // A sheet fills the printer's paper.
    printing.printSheets(request.printer, count, SheetFor(request.layout, 0, 0), draw);
  } else {
    printing.print(request.printer, count, kPageWidth, kPageHeight, draw);
  }
}


// The run: reads the command line, then the calendars, checks every page's
// file, and draws and writes (or prints) the pages. Throws UserError for what
// cannot be done.
int Run(int argc, char** argv, const StandardStreams& streams) {
  const RenderRequest request = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (request.action == RenderRequest::Action::kHelp) {
    std::fputs(kSynopsis, stdout);
    std::fputs(Help().c_str(), stdout);
    return kExitOk;
  }
  if (request.action == RenderRequest::Action::kVersion) {
    std::printf("monthpage-render %s\n", MONTHPAGE_VERSION);
    return kExitOk;
  }
  if (request.action == RenderRequest::Action::kListHolidays) {
    std::fputs(HolidayRegionList().c_str(), stdout);
    return kExitOk;
  }

  // Events are read before anything is drawn: a bad file writes nothing.
  // Each event is worked out once, for all the pages of the run; the events
  // left out for a bad line are told, and the rest drawn.
  const SharedSettings& shared = request.shared;
  // A region's holidays before the first year of its known law are not
  // drawn; said once for the run, and the pages drawn.
  for (const RegionInfo* region : shared.holidays.regions) {
    if (request.firstYear < region->firstYear) Complain(EarlierYearsNote(*region));
  }
  runLines = DayLines(shared.holidays);
  if (!shared.eventFiles.empty()) {
    const CivilDay first{request.firstYear, request.firstMonth, 1};
    const CivilDay last{request.lastYear, request.lastMonth,
                        DaysInMonth(request.lastYear, request.lastMonth)};
    runLines = DayLines::Read(shared.eventFiles,
                              shared.timeZone.empty() ? LocalTimeZone() : shared.timeZone,
                              {DaySpan{first, last}, {}, shared.holidays});
    for (const std::string& skipped : runLines.Skipped()) Complain(skipped);
  }
  CheckPageFiles(request);

  // Past a file size limit, write() should fail with "File too large" and be
  // reported, instead of the signal ending the process without a word.
  std::signal(SIGXFSZ, SIG_IGN);

  // Fonts need a QGuiApplication, and the page needs no screen: always the
  // offscreen platform, since any other one (wayland, xcb, eglfs without a
  // display, or a name Qt does not know) would abort the run at start-up.
  // Printing goes through the print system, not the screen, so it works there
  // too. Qt sees no arguments of ours, so a file named like a Qt option
  // ("-style") stays a file name.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  const QtMessageHandler previousHandler = qInstallMessageHandler(DropStartupNotes);
  QGuiApplication app(qtArgc, qtArgv);
  qInstallMessageHandler(previousHandler);

  // Words no installed font can show are said once, and the pages still made.
  runOptions = shared.page;
  if (runOptions.texts) {
    QuietMissingScriptWarnings();
    const std::string notice = MissingFontNotice(AllTexts(*runOptions.texts));
    if (!notice.empty()) Complain(notice);
  }

  if (request.action == RenderRequest::Action::kPrint) {
    Print(request);
  } else {
    WriteFiles(request, streams);
  }
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  // A long run allocates and frees the same large blocks page after page (a
  // PDF's growing buffer, Qt's painting buffers). With glibc's defaults each
  // is mapped and unmapped again, and the top of the heap is handed back and
  // taken again, every time; kept in the heap instead, a 1,200-page PDF takes
  // about 40 % less time. Peak memory is not raised: nothing more is held at once.
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 64 << 20);

  const StandardStreams streams = ParkClosedStandardStreams();
  try {
    return Run(argc, argv, streams);
  } catch (const UserError& error) {
    Complain(error.what());
    if (error.ShowsUsage()) {
      std::fputs(kSynopsis, stderr);
      std::fputs("Try 'monthpage-render --help' for more information.\n", stderr);
    }
    return error.Status();
  } catch (const std::exception& error) {
    // What nobody asked for wrongly, such as memory running out: the pages
    // could not be made.
    Complain(error.what());
    return kExitFailed;
  }
}
