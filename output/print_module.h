// The renderer's printing, a module (see module_loader.h): Qt's print support
// and widgets are loaded only by a run that prints.
#pragma once

#include <QImage>
#include <functional>
#include <string>

struct PrintModule {
  static constexpr char kName[] = "print";
  static constexpr char kEntry[] = "monthpage_print_module";

  // Prints count pictures, made one at a time by picture(i), as one job on
  // the queue named printer (the default queue when it is empty), as the
  // window prints. Throws PrintError (printing.h) with the message for the user.
  void (*print)(const std::string& printer, int count, const std::function<QImage(int)>& picture);
};

extern "C" const PrintModule* monthpage_print_module();
