// monthpage-render: draws one month's calendar page as a BMP, without a display.
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "calendar_engine.h"
#include "calendar_page.h"
#include "image_canvas.h"
#include "text_to_integer.h"

namespace {

constexpr int kPageWidth = 561;
constexpr int kPageHeight = 353;

constexpr int kExitOk = 0;
constexpr int kExitWriteFailed = 1;
constexpr int kExitBadArguments = 2;

const char* const kUsage =
    "Usage: monthpage-render [--] YEAR MONTH FILE\n"
    "Draws the calendar page of MONTH (1..12) of YEAR as a 561 x 353 BMP picture\n"
    "and writes it to FILE, or to standard output when FILE is \"-\".\n"
    "YEAR is any signed 32-bit year. YEAR and MONTH are decimal, or hexadecimal\n"
    "after \"$\", \"x\" or \"0x\" (so \"$C\" is 12).\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be written, 2 bad arguments.\n";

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

// Writes all of bytes to standard output; false with errno set on failure.
bool WriteStandardOutput(const QByteArray& bytes) {
  const char* data = bytes.constData();
  std::size_t left = static_cast<std::size_t>(bytes.size());
  while (left > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Qt's start-up notes about the environment, such as "XDG_RUNTIME_DIR not
// set", say nothing about the page; on a machine without a session they would
// fill the standard error of every successful run. Errors still get through.
void DropStartupNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const StandardStreams streams = ParkClosedStandardStreams();
  // Options come before the operands; "--" ends them, though a negative YEAR
  // such as "-5" needs no "--" since no option looks like a number.
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--help") {
      std::fputs(kUsage, stdout);
      return kExitOk;
    } else if (!optionsEnded && arg == "--version") {
      std::printf("monthpage-render %s\n", MONTHPAGE_VERSION);
      return kExitOk;
    } else {
      operands.push_back(arg);
    }
  }
  if (operands.size() != 3) {
    std::fputs(kUsage, stderr);
    return kExitBadArguments;
  }

  int32_t year = 0;
  int32_t month = 0;
  try {
    year = StrToInt(operands[0]);
    month = StrToInt(operands[1]);
  } catch (const ConvertError& error) {
    Complain(error.what());
    return kExitBadArguments;
  }
  if (month < 1 || month > 12) {
    Complain("month " + std::to_string(month) + " is outside the range 1..12");
    return kExitBadArguments;
  }
  const std::string& fileName = operands[2];

  // Past a file size limit, write() should fail with "File too large" and be
  // reported, instead of the signal ending the process without a word.
  std::signal(SIGXFSZ, SIG_IGN);

  // Fonts need a QGuiApplication, and the page needs no screen: always the
  // offscreen platform, since any other one (wayland, xcb, eglfs without a
  // display, or a name Qt does not know) would abort the run at start-up. Qt
  // sees no arguments of ours, so a file named like a Qt option ("-style")
  // stays a file name.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  const QtMessageHandler previousHandler = qInstallMessageHandler(DropStartupNotes);
  QGuiApplication app(qtArgc, qtArgv);
  qInstallMessageHandler(previousHandler);

  try {
    const CalendarEngine calendar = CalendarEngine::ForMonth(year, month);
    ImageCanvas canvas(kPageWidth, kPageHeight);
    CalendarPage(calendar, canvas).DrawPage();

    if (fileName == "-") {
      if (streams.outputClosed) errno = EBADF;
      if (streams.outputClosed || !WriteStandardOutput(EncodeBmp(canvas.Image()))) {
        Complain(std::string("Cannot write standard output: ") + std::strerror(errno));
        return kExitWriteFailed;
      }
    } else {
      SaveBmpFile(canvas.Image(), fileName);
    }
  } catch (const std::exception& error) {
    Complain(error.what());
    return kExitWriteFailed;
  }
  return kExitOk;
}
