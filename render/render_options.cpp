// SPDX-License-Identifier: MIT
// Reading monthpage-render's command line.
#include "render_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "calendar_page.h"
#include "canvas.h"
#include "text_to_integer.h"
#include "year_sheet.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A number as the window's fields read one; with emptyIsOne, an empty text is
// 1, as the window turns an empty field into 1.
int32_t Number(const std::string& text, bool emptyIsOne = false) {
  if (emptyIsOne && text.empty()) return 1;
  return StrToInt(text);
}

void CheckMonth(int32_t month) {
  if (month < 1 || month > 12) {
    throw UsageError("month " + std::to_string(month) + " is outside the range 1..12");
  }
}

// "Y" or "A:B". A negative year ("-5", "-5:-1") has its minus before the
// digits, so the colon alone tells a range.
void ReadYears(const std::string& text, RenderRequest& request) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) {
    request.firstYear = request.lastYear = Number(text, true);
    return;
  }
  request.firstYear = Number(text.substr(0, colon));
  request.lastYear = Number(text.substr(colon + 1));
  if (request.firstYear > request.lastYear) {
    throw UsageError("the year range '" + text + "' runs backwards");
  }
}

// "M", "A-B" or "all". The range's dash comes after the first number's
// digits; a dash before them is that number's sign (a month out of range).
void ReadMonths(const std::string& text, RenderRequest& request) {
  if (Lower(text) == "all") {
    request.firstMonth = 1;
    request.lastMonth = 12;
    return;
  }
  std::size_t start = text.find_first_not_of(' ');
  if (start != std::string::npos && (text[start] == '-' || text[start] == '+')) ++start;
  const std::size_t dash = start == std::string::npos ? start : text.find('-', start + 1);
  if (dash == std::string::npos) {
    const int32_t month = Number(text, true);
    CheckMonth(month);
    request.firstMonth = request.lastMonth = month;
    return;
  }
  const int32_t first = Number(text.substr(0, dash));
  const int32_t last = Number(text.substr(dash + 1));
  CheckMonth(first);
  CheckMonth(last);
  if (first > last) throw UsageError("the month range '" + text + "' runs backwards");
  request.firstMonth = first;
  request.lastMonth = last;
}

// The names of the formats that are vector formats (or are not), as a
// message lists them: "bmp, png, pdf or svg", "PDF and SVG".
std::string FormatNames(bool upper, const char* last, bool (*which)(const FileFormat&)) {
  std::vector<std::string> names;
  for (const FileFormat& format : FileFormats()) {
    if (!which(format)) continue;
    names.push_back(format.name);
    if (upper) {
      std::transform(names.back().begin(), names.back().end(), names.back().begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
  }
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? last : ", ";
    list += names[i];
  }
  return list;
}

bool AnyFormat(const FileFormat&) { return true; }
bool VectorFormat(const FileFormat& format) { return format.Vector(); }
bool RasterFormat(const FileFormat& format) { return !format.Vector(); }

Paper PaperNamed(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "page") return Paper::kPage;
  if (lower == "a4") return Paper::kA4;
  if (lower == "letter") return Paper::kLetter;
  if (lower == "a3") return Paper::kA3;
  throw UsageError("unknown paper '" + name + "' (page, a4, letter or a3)", true);
}

RenderRequest::Sheet SheetNamed(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "month") return RenderRequest::Sheet::kMonth;
  if (lower == "year") return RenderRequest::Sheet::kYear;
  throw UsageError("unknown sheet '" + name + "' (month or year)", true);
}

bool LandscapeNamed(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "landscape") return true;
  if (lower == "portrait") return false;
  throw UsageError("unknown orientation '" + name + "' (landscape or portrait)", true);
}

struct Placeholders {
  bool year = false;
  bool month = false;
};

// Which placeholders a name holds, read by FileNameFor itself: a name holds a
// year placeholder when two years give it two names, and so for the month.
Placeholders PlaceholdersIn(const std::string& pattern) {
  const std::string first = FileNameFor(pattern, 1, 1);
  return {FileNameFor(pattern, 2, 1) != first, FileNameFor(pattern, 1, 2) != first};
}

// The first month placeholder of a name that has one, as written: "%m" or "%n".
std::string MonthPlaceholderIn(const std::string& pattern) {
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    if (pattern[i + 1] == 'm' || pattern[i + 1] == 'n') return pattern.substr(i, 2);
    ++i;  // "%%" and the other placeholders
  }
  return "%m";
}

// Every page needs a file of its own, and no name may claim to vary when it
// does not: either would quietly lose pages or name them wrongly.
void CheckPlaceholders(const RenderRequest& request) {
  const Placeholders found = PlaceholdersIn(request.file);
  if (request.sheet == RenderRequest::Sheet::kYear && found.month) {
    throw UsageError("the file name has " + MonthPlaceholderIn(request.file) +
                     ", but --sheet year draws one sheet a year");
  }
  if (request.format->allPagesInOneFile) {
    if (found.year || found.month) {
      std::string name = request.format->name;
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      throw UsageError("a " + name +
                       " holds every page in one file; its name takes no %y, %m or %n");
    }
    return;
  }
  if (request.YearCount() > 1 && !found.year) {
    throw UsageError("more than one year needs %y in the file name, one file per page");
  }
  if (request.sheet == RenderRequest::Sheet::kYear) return;
  if (request.MonthCount() > 1 && !found.month) {
    throw UsageError("more than one month needs %m or %n in the file name, one file per page");
  }
  if (request.YearCount() == 1 && found.year) {
    throw UsageError("the file name has %y, but only one year is drawn");
  }
  if (request.MonthCount() == 1 && found.month) {
    throw UsageError("the file name has a month placeholder, but only one month is drawn");
  }
}

}  // namespace

double ReadScale(const std::string& text) {
  double scale = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, scale, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(scale)) {
    throw UsageError("'" + text + "' is not a valid scale (a decimal number such as 2 or 1.5)");
  }
  if (scale <= 0) throw UsageError("the scale must be greater than 0, not " + text);
  // Compared as doubles first: a huge scale would overflow the pixel count.
  const double width = std::floor(kPageWidth * scale + 0.5);
  const double height = std::floor(kPageHeight * scale + 0.5);
  if (width * height > static_cast<double>(kMaxPagePixels)) {
    throw UsageError("scale " + text + " makes a page of more than 2^28 pixels");
  }
  if (DevicePixel(kPageWidth, scale) < 1 || DevicePixel(kPageHeight, scale) < 1) {
    throw UsageError("scale " + text + " leaves the page without a pixel");
  }
  return scale;
}

namespace {

// monthpage-render's own options, one row each, beside the options both
// programs take (shared_options.h). Options are words starting with "--"; a
// value follows after "=" or as the next argument.
enum class OptionId {
  kFormat,
  kPaper,
  kFit,
  kScale,
  kPrint,
  kPrinter,
  kSheet,
  kOrientation,
  kHelp,
  kVersion
};

struct Option {
  const char* name;
  bool takesValue;
  OptionId id;
};

constexpr Option kOptions[] = {
    {"--format", true, OptionId::kFormat}, {"--paper", true, OptionId::kPaper},
    {"--fit", false, OptionId::kFit},      {"--scale", true, OptionId::kScale},
    {"--print", false, OptionId::kPrint},  {"--printer", true, OptionId::kPrinter},
    {"--sheet", true, OptionId::kSheet},   {"--orientation", true, OptionId::kOrientation},
    {"--help", false, OptionId::kHelp},    {"--version", false, OptionId::kVersion},
};

const Option* FindOption(const std::string& name) {
  for (const Option& option : kOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// What the options said, before the checks across options.
struct Given {
  const FileFormat* format = nullptr;
  std::optional<Paper> paper;
  bool fit = false;
  std::string scale;  // as written; empty without --scale
  bool printerNamed = false;
  std::optional<bool> landscape;
};

}  // namespace

RenderRequest ParseArguments(const std::vector<std::string>& arguments) {
  RenderRequest request;
  Given given;
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // A negative year ("-5") and a file named "-" or "-style" are operands,
    // and so is everything after "--".
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (const SharedOption* shared = FindSharedOption(name)) {
      if (!shared->value && equals != std::string::npos) {
        throw UsageError("option '" + name + "' doesn't allow an argument", true);
      }
      shared->read(shared->value ? OptionValue(arguments, i, name) : std::string(), request.shared);
      continue;
    }
    const Option* option = FindOption(name);
    if (option == nullptr) throw UsageError("unrecognized option '" + arg + "'", true);
    if (!option->takesValue && equals != std::string::npos) {
      throw UsageError("option '" + name + "' doesn't allow an argument", true);
    }
    const std::string value = option->takesValue ? OptionValue(arguments, i, name) : std::string();
    switch (option->id) {
      case OptionId::kHelp:
        request.action = RenderRequest::Action::kHelp;
        return request;
      case OptionId::kVersion:
        request.action = RenderRequest::Action::kVersion;
        return request;
      case OptionId::kFormat:
        given.format = FindFileFormat(value);
        if (!given.format) {
          throw UsageError(
              "unknown format '" + value + "' (" + FormatNames(false, " or ", AnyFormat) + ")",
              true);
        }
        break;
      case OptionId::kPaper:
        given.paper = PaperNamed(value);
        break;
      case OptionId::kFit:
        given.fit = true;
        break;
      case OptionId::kScale:
        request.scale = ReadScale(value);
        given.scale = value;
        break;
      case OptionId::kPrint:
        request.action = RenderRequest::Action::kPrint;
        break;
      case OptionId::kPrinter:
        request.printer = value;
        given.printerNamed = true;
        break;
      case OptionId::kSheet:
        request.sheet = SheetNamed(value);
        break;
      case OptionId::kOrientation:
        given.landscape = LandscapeNamed(value);
        break;
    }
  }

  // The regions listed, nothing drawn: no operands needed.
  if (request.shared.listHolidays) {
    request.action = RenderRequest::Action::kListHolidays;
    return request;
  }

  // The checks across options and operands.
  const bool print = request.action == RenderRequest::Action::kPrint;
  const bool yearSheet = request.sheet == RenderRequest::Sheet::kYear;
  const std::size_t wanted = print ? 2 : 3;
  if (operands.size() != wanted) {
    throw UsageError(operands.size() < wanted ? "missing operand" : "too many operands", true);
  }
  if (given.printerNamed && !print) throw UsageError("--printer goes with --print", true);
  FinishSharedSettings(request.shared);
  if (given.printerNamed && request.printer.empty()) {
    throw UsageError("the printer's name is empty");
  }
  if (print && (given.format || given.fit || (given.paper && !yearSheet))) {
    throw UsageError("--print prints as the window does; --format, --paper and --fit are for files",
                     true);
  }
  if (yearSheet && request.shared.page.miniMonths) {
    throw UsageError("--mini-months is for month pages; --sheet year draws every month itself",
                     true);
  }
  if (yearSheet && given.fit) {
    throw UsageError("--fit is for month pages; a year sheet fills its sheet", true);
  }
  if (print && yearSheet && given.paper == Paper::kPage) {
    throw UsageError("--print puts a year sheet on paper: --paper a4, letter or a3", true);
  }
  // A month page turns with its sheet of paper; a year sheet has a shape of
  // its own even as a picture.
  if (given.landscape && !yearSheet && given.paper.value_or(Paper::kPage) == Paper::kPage) {
    throw UsageError("--orientation turns a sheet of paper: it needs --paper a4, letter or a3",
                     true);
  }

  const std::string raster = FormatNames(true, " and ", RasterFormat);
  const std::string vector = FormatNames(true, " and ", VectorFormat);
  if (print && !given.scale.empty()) throw UsageError("--scale is for " + raster + " files", true);

  ReadYears(operands[0], request);
  ReadMonths(operands[1], request);
  if (request.PageCount() > kMaxPages) {
    throw UsageError(std::to_string(request.PageCount()) +
                     " pages asked for; one run draws at most " + std::to_string(kMaxPages));
  }
  // A year sheet lies on A4 on its side unless asked otherwise: printed, as
  // PDF or SVG; a picture has a size of its own.
  request.layout.landscape = given.landscape.value_or(yearSheet);
  if (print) {
    request.layout.paper = given.paper.value_or(Paper::kA4);
    return request;
  }

  request.file = operands[2];
  request.format = given.format ? given.format : &FileFormatOf(request.file);
  if ((given.paper || given.fit) && !request.format->Vector()) {
    throw UsageError("--paper and --fit are for " + vector + " files", true);
  }
  if (!given.scale.empty() && request.format->Vector()) {
    throw UsageError("--scale is for " + raster + " files; " + vector + " are drawn as vectors",
                     true);
  }
  const Paper defaultPaper = yearSheet && request.format->Vector() ? Paper::kA4 : Paper::kPage;
  request.layout.paper = given.paper.value_or(defaultPaper);
  request.layout.fit = given.fit;
  if (yearSheet && !request.format->Vector()) {
    // The sheet's own picture is larger than a month's page: its scale has a
    // limit of its own.
    const SheetSize size = YearSheetPictureSize(SheetOf(request, request.firstYear));
    const double pixels = static_cast<double>(DevicePixel(size.width, request.scale)) *
                          DevicePixel(size.height, request.scale);
    if (pixels > static_cast<double>(kMaxPagePixels)) {
      throw UsageError("scale " + given.scale + " makes a sheet of more than 2^28 pixels");
    }
  }
  CheckPlaceholders(request);
  return request;
}

YearSheet SheetOf(const RenderRequest& request, int32_t year) {
  YearSheet sheet;
  sheet.year = year;
  sheet.firstMonth = request.firstMonth;
  sheet.lastMonth = request.lastMonth;
  sheet.portrait = !request.layout.landscape;
  sheet.options = request.shared.page;
  return sheet;
}

std::string FileNameFor(const std::string& pattern, int32_t year, int month) {
  std::string name;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] != '%' || (next != 'y' && next != 'm' && next != 'n' && next != '%')) {
      name += pattern[i];
      continue;
    }
    ++i;
    if (next == '%') {
      name += '%';
    } else if (next == 'n') {
      name += std::to_string(month);
    } else if (next == 'm') {
      if (month < 10) name += '0';
      name += std::to_string(month);
    } else {
      const std::string digits = std::to_string(year < 0 ? -int64_t{year} : int64_t{year});
      if (year < 0) name += '-';
      if (digits.size() < 4) name.append(4 - digits.size(), '0');
      name += digits;
    }
  }
  return name;
}
