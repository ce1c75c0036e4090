// The program's entry: one window and the event loop.
#include <QApplication>
#include <cstdio>

#include "main_window.h"

namespace {

// Without a display Qt would abort with a screenful of plugin errors; one
// line says more. A platform chosen by the user (offscreen, say) is trusted.
bool DisplayAvailable() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fputs("monthpage: no display found (monthpage-render draws a page without one)\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("monthpage");

  TForm1 form;
  Form1 = &form;
  form.show();
  const int status = QApplication::exec();
  Form1 = nullptr;
  return status;
}
