// SPDX-License-Identifier: MIT
// What monthpage-render is asked to do, read from its command line, and the
// file name each page gets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "file_formats.h"
#include "shared_options.h"
#include "user_error.h"
#include "year_sheet.h"

// The most pages one run draws.
inline constexpr int64_t kMaxPages = 10000;

struct RenderRequest {
  enum class Action { kRender, kPrint, kHelp, kVersion, kListHolidays };
  Action action = Action::kRender;
  // What a page of the run holds: a month, or the months of a year on one sheet.
  enum class Sheet { kMonth, kYear };
  Sheet sheet = Sheet::kMonth;

  // Every month from firstMonth to lastMonth of every year from firstYear to
  // lastYear, year by year.
  int32_t firstYear = 1;
  int32_t lastYear = 1;
  int firstMonth = 1;
  int lastMonth = 1;

  const FileFormat* format = &FileFormats()[0];  // a row of the format table
  SheetLayout layout;
  std::string file;     // the name as given, placeholders and all; "-" is standard output
  std::string printer;  // empty: the default queue
  SharedSettings shared;  // events, their zone and the page's options
  double scale = 1.0;  // BMP and PNG: device pixels per pixel of the page's layout

  int64_t YearCount() const { return int64_t{lastYear} - firstYear + 1; }
  int64_t MonthCount() const { return lastMonth - firstMonth + 1; }
  // A page a month, or a sheet a year.
  int64_t PageCount() const {
    return sheet == Sheet::kYear ? YearCount() : YearCount() * MonthCount();
  }
};

// The most pixels one page's picture may have: 2^28, a gigabyte at 4 bytes a pixel.
inline constexpr int64_t kMaxPagePixels = int64_t{1} << 28;

// Reads the value of --scale: a decimal number greater than 0 ("2", "1.5",
// "3.125"), small enough that the page's picture keeps within kMaxPagePixels
// and large enough that it has a pixel each way. Throws UsageError.
double ReadScale(const std::string& text);

// Reads the arguments after the program's name. Throws UsageError.
RenderRequest ParseArguments(const std::vector<std::string>& arguments);

// The sheet of year as the request draws it, without its events.
YearSheet SheetOf(const RenderRequest& request, int32_t year);

// The file name for the page of year and month: FILE with %y (the year, at
// least four digits, "-" before a negative one: "2027", "0044", "-0044"),
// %m (the month in two digits), %n (the month without padding) and %% (one
// "%") replaced. Any other "%" stays as it is.
std::string FileNameFor(const std::string& pattern, int32_t year, int month);
