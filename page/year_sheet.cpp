// SPDX-License-Identifier: MIT
// The year sheet, laid out from the canvas's size: margins, the title, a grid
// of month cells, each a small month with its events listed below it.
#include "year_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "calendar_engine.h"
#include "small_month.h"

namespace {

// In 96-dpi units. A quarter of an inch all round, the title's band above
// the months, and the gaps between month cells.
constexpr int kMargin = 24;
constexpr int kTitleBand = 32;
constexpr int kGutterAcross = 24;
constexpr int kGutterDown = 16;
// A month cell from the top: the name's line, the initials' line and six
// week rows, whatever the month needs, so that the months of a row line up.
constexpr int kNameHeight = 20;
constexpr int kHeaderHeight = 14;
constexpr int kRowHeight = 15;
constexpr int kWeekRows = 6;
constexpr int kBlockHeight = kNameHeight + kHeaderHeight + kWeekRows * kRowHeight;
constexpr int kWeekNumberWidth = 20;
// A day's column: two digits of the page's size and room around them at
// the least; on a large sheet no wider than this, and the cell's remaining
// width goes to the lists.
constexpr int kNarrowestColumn = 22;
constexpr int kWidestColumn = 40;
// The list of events starts this far below the week rows, and is drawn
// only when at least kFewestListed lines fit.
constexpr int kListGap = 6;
constexpr int kFewestListed = 3;
// Between a listed event's date and its summary.
constexpr int kDateGap = 4;

// The page's own two sizes, regular, as the month's page has them: every
// further size or weight is another font for Qt and FreeType to set up (and
// in a PDF a bold face is another font to embed), each costing about as much
// as drawing a month's page. Bold is for marked days only.
const TextStyle kTitleStyle{8.0, false};
const TextStyle kNameStyle{8.0, false};
const TextStyle kDayStyle{8.0, false};
const TextStyle kHeaderStyle{8.0, false};
const TextStyle kSmallStyle{kSmallTextPoints, false};

const char kEllipsis[] = "\xE2\x80\xA6";
const char kEnDash[] = "\xE2\x80\x93";

// The longest start of text, whole characters, that with "…" after it is at
// most width wide in the small size; text itself if it fits. A cell's width
// holds a few dozen small characters: a summary is measured for no more than
// kLongestMeasured.
constexpr std::size_t kLongestMeasured = 160;
std::string CutToWidth(const Canvas& canvas, const std::string& text, int width) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size() && starts.size() <= kLongestMeasured; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  if (starts.size() <= kLongestMeasured && canvas.SmallTextWidth(text) <= width) return text;
  // low always fits (nothing at all is accepted even when "…" alone does
  // not); the answer is below the whole text's count.
  std::size_t low = 0;
  std::size_t high = starts.size() - 1;
  while (low < high) {
    const std::size_t k = (low + high + 1) / 2;
    if (canvas.SmallTextWidth(text.substr(0, starts[k]) + kEllipsis) <= width) {
      low = k;
    } else {
      high = k - 1;
    }
  }
  return text.substr(0, starts[low]) + kEllipsis;
}

// An all-day line listed under its month: over consecutive days, once.
struct Listed {
  int firstDay;
  int lastDay;
  std::string text;
};

// The month's all-day lines in the order of their days, a line that
// continues from the day before joined to it.
std::vector<Listed> ListedLines(const std::vector<SheetDayLines>& days) {
  std::vector<Listed> listed;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const int day = static_cast<int>(i) + 1;
    const SheetDayLines& lines = days[i];
    const int allDay = std::clamp(lines.allDayLines, 0, static_cast<int>(lines.day.lines.size()));
    for (int k = 0; k < allDay; ++k) {
      const std::string& text = lines.day.lines[static_cast<std::size_t>(k)];
      const auto continued = std::find_if(listed.begin(), listed.end(), [&](const Listed& l) {
        return l.lastDay == day - 1 && l.text == text;
      });
      if (continued != listed.end()) {
        continued->lastDay = day;
      } else {
        listed.push_back({day, day, text});
      }
    }
  }
  return listed;
}

// The sheet's parts, worked out from the canvas's size.
struct Geometry {
  MonthGrid grid;
  int cellWidth = 0;
  int cellHeight = 0;
  int column = 0;       // a day's column in each small month
  int weekNumbers = 0;  // the width of the week numbers' column, or 0
};

int WeekNumberWidth(const PageOptions& options) {
  return options.weekNumbers == WeekNumbering::kNone ? 0 : kWeekNumberWidth;
}

int MonthCount(const YearSheet& sheet) {
  if (sheet.firstMonth < 1 || sheet.lastMonth > 12 || sheet.firstMonth > sheet.lastMonth) {
    throw std::out_of_range("months " + std::to_string(sheet.firstMonth) + ".." +
                            std::to_string(sheet.lastMonth) + " are not a range within 1..12");
  }
  return sheet.lastMonth - sheet.firstMonth + 1;
}

Geometry GeometryFor(const YearSheet& sheet, int width, int height) {
  Geometry g;
  g.grid = MonthGridFor(MonthCount(sheet), sheet.portrait);
  g.weekNumbers = WeekNumberWidth(sheet.options);
  const int across = width - 2 * kMargin - (g.grid.columns - 1) * kGutterAcross;
  const int down = height - 2 * kMargin - kTitleBand - (g.grid.rows - 1) * kGutterDown;
  g.cellWidth = std::max(1, across / g.grid.columns);
  g.cellHeight = std::max(1, down / g.grid.rows);
  g.column = std::clamp((g.cellWidth - g.weekNumbers) / 7, 1, kWidestColumn);
  return g;
}

// The events listed under a month, in the cell's width from its leading
// edge, from top down to bottom; the last line "+N" when not all fit.
void DrawList(Canvas& canvas, const std::vector<Listed>& listed, const PageOptions& options,
              int left, int width, int top, int bottom) {
  const int lineHeight = std::max(1, canvas.SmallLineHeight());
  const std::size_t room = static_cast<std::size_t>(std::max(0, (bottom - top) / lineHeight));
  if (listed.empty() || room < static_cast<std::size_t>(kFewestListed)) return;
  const std::size_t shown = listed.size() <= room ? listed.size() : room - 1;
  const bool rightToLeft = options.RightToLeft();

  std::vector<std::string> dates;
  int dateWidth = 0;
  for (std::size_t i = 0; i < shown; ++i) {
    std::string date = NumberText(listed[i].firstDay, options);
    if (listed[i].lastDay != listed[i].firstDay)
      date += kEnDash + NumberText(listed[i].lastDay, options);
    dateWidth = std::max(dateWidth, canvas.SmallTextWidth(date));
    dates.push_back(std::move(date));
  }
  // The dates in a column at the leading edge, aligned at its far side; the
  // summaries after it.
  const int textWidth = std::max(0, width - dateWidth - kDateGap);
  for (std::size_t i = 0; i < shown; ++i) {
    const int y = top + static_cast<int>(i) * lineHeight;
    const int dateLength = canvas.SmallTextWidth(dates[i]);
    const std::string text = CutToWidth(canvas, listed[i].text, textWidth);
    if (rightToLeft) {
      canvas.SmallTextOut(left + width - dateWidth, y, dates[i]);
      canvas.SmallTextOut(left + textWidth - canvas.SmallTextWidth(text), y, text);
    } else {
      canvas.SmallTextOut(left + dateWidth - dateLength, y, dates[i]);
      canvas.SmallTextOut(left + dateWidth + kDateGap, y, text);
    }
  }
  if (shown < listed.size()) {
    // Built in two steps: "+" + a temporary string trips a false -Wrestrict of g++ 12.
    std::string more = "+";
    more += NumberText(static_cast<int64_t>(listed.size() - shown), options);
    const int y = top + static_cast<int>(shown) * lineHeight;
    canvas.SmallTextOut(rightToLeft ? left + width - canvas.SmallTextWidth(more) : left, y, more);
  }
}

}  // namespace

MonthGrid MonthGridFor(int count, bool portrait) {
  // A month's cell, its small month over its list, is best a little taller
  // than wide; an empty cell costs as much as a quarter of the way from
  // that shape to twice or half of it.
  constexpr double kBestShape = 0.9;
  constexpr double kEmptyCell = 0.25;
  const double sheetShape = portrait ? 1 / std::sqrt(2.0) : std::sqrt(2.0);
  MonthGrid best;
  double bestCost = 1e9;
  for (int columns = 1; columns <= std::max(1, count); ++columns) {
    const int rows = (count + columns - 1) / columns;
    const double shape = sheetShape * rows / columns;
    const double cost =
        std::abs(std::log(shape / kBestShape)) + kEmptyCell * (columns * rows - count);
    if (cost < bestCost) {
      bestCost = cost;
      best = {columns, rows};
    }
  }
  return best;
}

SheetSize YearSheetPictureSize(const YearSheet& sheet) {
  const MonthGrid grid = MonthGridFor(MonthCount(sheet), sheet.portrait);
  const int cellWidth = WeekNumberWidth(sheet.options) + 7 * kNarrowestColumn;
  return {2 * kMargin + grid.columns * cellWidth + (grid.columns - 1) * kGutterAcross,
          2 * kMargin + kTitleBand + grid.rows * kBlockHeight + (grid.rows - 1) * kGutterDown};
}

void DrawYearSheet(const YearSheet& sheet, Canvas& canvas) {
  const Geometry g = GeometryFor(sheet, canvas.Width(), canvas.Height());
  const PageOptions& options = sheet.options;
  const bool rightToLeft = options.RightToLeft();
  canvas.Clear();

  const std::string title = NumberText(sheet.year, options);
  canvas.StyledTextOut((canvas.Width() - canvas.StyledTextWidth(title, kTitleStyle)) / 2, kMargin,
                       title, kTitleStyle);

  const int gridWidth = g.weekNumbers + 7 * g.column;
  for (int month = sheet.firstMonth; month <= sheet.lastMonth; ++month) {
    const int i = month - sheet.firstMonth;
    // Reading order: along the row from its leading side.
    const int column = rightToLeft ? g.grid.columns - 1 - i % g.grid.columns : i % g.grid.columns;
    const int cellLeft = kMargin + column * (g.cellWidth + kGutterAcross);
    const int cellTop = kMargin + kTitleBand + i / g.grid.columns * (g.cellHeight + kGutterDown);
    // The small month at the cell's leading edge.
    const int left = rightToLeft ? cellLeft + g.cellWidth - gridWidth : cellLeft;

    const std::string name = SmallMonthName(month, options);
    canvas.StyledTextOut(
        rightToLeft ? left + gridWidth - canvas.StyledTextWidth(name, kNameStyle) : left, cellTop,
        name, kNameStyle);

    const std::vector<SheetDayLines>* days = static_cast<std::size_t>(i) < sheet.months.size()
                                                 ? &sheet.months[static_cast<std::size_t>(i)]
                                                 : nullptr;
    uint32_t marked = 0;
    if (days) {
      for (std::size_t d = 0; d < days->size() && d < 31; ++d) {
        if ((*days)[d].day.count > 0) marked |= 1u << (d + 1);
      }
    }
    SmallMonthGrid grid;
    grid.left = left;
    grid.top = cellTop + kNameHeight;
    grid.columnWidth = g.column;
    grid.headerHeight = kHeaderHeight;
    grid.rowHeight = kRowHeight;
    grid.weekNumberWidth = g.weekNumbers;
    grid.dayStyle = kDayStyle;
    grid.headerStyle = kHeaderStyle;
    grid.weekNumberStyle = kSmallStyle;
    DrawSmallMonth(canvas, sheet.year, month, options, grid, marked);

    if (days) {
      DrawList(canvas, ListedLines(*days), options, cellLeft, g.cellWidth,
               cellTop + kBlockHeight + kListGap, cellTop + g.cellHeight);
    }
  }
}
