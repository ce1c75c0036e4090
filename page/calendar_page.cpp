// SPDX-License-Identifier: MIT
// The calendar page, drawn step by step from the canvas size and the engine's fields.
#include "calendar_page.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Where the day number stands in its cell, and the room it takes: two digits
// of the page's font are under 16 units wide, so event lines level with the
// number start kBesideNumber units into the cell.
constexpr int kNumberTop = 20;
constexpr int kBesideNumber = 37;
// Event text starts this far right of the cell's left rule and ends as far
// left of its right one (a line's box then ends one unit short of it).
constexpr int kInset = 2;
// A cell holds a few dozen small characters at most; a summary is measured
// for no more than this many.
constexpr std::size_t kLongestMeasured = 160;
const char kEllipsis[] = "\xE2\x80\xA6";

// The byte offsets at which a UTF-8 text's characters begin, and its end.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  starts.push_back(text.size());
  return starts;
}

}  // namespace

CalendarPage::CalendarPage(const CalendarEngine& calendar, Canvas& canvas)
    : calendar_(calendar), canvas_(canvas) {}

void CalendarPage::SetEvents(std::span<const DayEventLines> days) { events_ = days; }

int64_t CalendarPage::EventCount() const {
  const int days = calendar_.TargetMonth >= 1 && calendar_.TargetMonth <= 12
                       ? calendar_.MonthDays.at(calendar_.TargetMonth)
                       : 0;
  int64_t count = 0;
  for (int n = 0; n < days && n < static_cast<int>(events_.size()); ++n) count += events_[n].count;
  return count;
}

void CalendarPage::DrawPage() {
  const int month = calendar_.TargetMonth;
  if (month < 1 || month > 12) {
    throw std::out_of_range("month " + std::to_string(month) + " is outside 1..12");
  }

  canvas_.Clear();
  const int W = canvas_.Width();
  const int H = canvas_.Height();

  // A ninth of each side, to the nearest integer with ties to even (the
  // default floating-point rounding mode): 561 / 9 = 62.33 -> 62, 353 / 9 = 39.2 -> 39.
  const int ColumnWidth = static_cast<int>(std::nearbyint(W / 9.0));
  const int RowHeight = static_cast<int>(std::nearbyint(H / 9.0));

  // The header goes first, so the rules drawn next cross the texts' white backgrounds.
  DrawWeekdayHeader(ColumnWidth, ColumnWidth, RowHeight + 10);

  // Horizontal rules run one column past the last vertical rule's start
  // (to W - ColumnWidth = 499, the last vertical rule stands at 496).
  for (int y = RowHeight; y < H - RowHeight; y += RowHeight) {
    canvas_.MoveTo(ColumnWidth, y);
    canvas_.LineTo(W - ColumnWidth, y);
  }

  // Eight vertical rules, down to H - RowHeight = 314 (the last horizontal one is at 312).
  int counter = 1;
  for (int x = ColumnWidth; x < W && counter < 9; x += ColumnWidth) {
    ++counter;
    canvas_.MoveTo(x, RowHeight);
    canvas_.LineTo(x, H - RowHeight);
  }

  canvas_.TextOut(ColumnWidth + 150, RowHeight - 20, Title());

  DrawDayNumbers(ColumnWidth, RowHeight);
}

std::string CalendarPage::Title() const {
  return std::string(calendar_.MonthNames.at(calendar_.TargetMonth)) + " " +
         std::to_string(calendar_.TargetYear);
}

void CalendarPage::DrawWeekdayHeader(int x, int dx, int y) {
  for (int i = 1; i <= 7; ++i) {
    canvas_.TextOut(x, y, "  " + WeekdayAbbreviation(i));
    x += dx;
  }
}

std::string CalendarPage::WeekdayAbbreviation(int i) {
  switch (i) {
    case 1:
      return "SUN";
    case 2:
      return "MON";
    case 3:
      return "TUE";
    case 4:
      return "WED";
    case 5:
      return "THUR";
    case 6:
      return "FRI";
    case 7:
      return "SAT";
    default:
      return "";
  }
}

void CalendarPage::DrawDayNumbers(int ColumnWidth, int RowHeight) {
  const int count = calendar_.MonthDays.at(calendar_.TargetMonth);
  int n = 0;

  // The first week row needs no end test: every month has more than seven days.
  for (int c = calendar_.Weekday; c <= 7; ++c) {
    ++n;
    DayNumberText(n);
    canvas_.TextOut(ColumnWidth * c + 20, RowHeight * 2 + 20, DayText);
    DrawDayEvents(n, ColumnWidth * c, RowHeight * 2, ColumnWidth, RowHeight);
  }

  // Rows 2..7; a 31-day month beginning on Saturday, the longest case, ends in row 6.
  for (int r = 2; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      ++n;
      DayNumberText(n);
      canvas_.TextOut(ColumnWidth * c + 20, RowHeight * (r + 1) + 20, DayText);
      DrawDayEvents(n, ColumnWidth * c, RowHeight * (r + 1), ColumnWidth, RowHeight);
      if (n == count) return;
    }
  }
}

void CalendarPage::DayNumberText(int n) {
  if (n >= 1 && n <= 31) DayText = std::to_string(n);
}

void CalendarPage::DrawDayEvents(int n, int x, int y, int ColumnWidth, int RowHeight) {
  if (n < 1 || n > static_cast<int>(events_.size())) return;
  const DayEventLines& day = events_[static_cast<std::size_t>(n - 1)];
  if (day.count <= 0 || day.lines.empty()) return;

  // The lines that fit: from just below the top rule down to just above the
  // bottom one; a line whose box would reach the number's top goes beside it.
  const int height = std::max(1, canvas_.SmallLineHeight());
  struct Place {
    int x, y, width;
  };
  std::vector<Place> places;
  for (int top = y + 1; top + height <= y + RowHeight; top += height) {
    const bool above = top + height <= y + kNumberTop;
    const int left = x + (above ? kInset : kBesideNumber);
    places.push_back({left, top, x + ColumnWidth - kInset + 1 - left});
  }
  if (places.empty()) return;

  const int64_t count = day.count;
  const std::size_t fit = places.size();
  // All of them, or all but the last place's worth, whose line counts the rest.
  const std::size_t shown =
      std::min(count <= static_cast<int64_t>(fit) ? static_cast<std::size_t>(count) : fit - 1,
               day.lines.size());
  for (std::size_t i = 0; i < shown; ++i) {
    canvas_.SmallTextOut(places[i].x, places[i].y, CutToWidth(day.lines[i], places[i].width));
  }
  if (shown < static_cast<std::size_t>(count)) {
    const Place& last = places[shown];
    std::string more = "+";
    // Four digits at most, which fit beside the day number.
    more += std::to_string(std::min<int64_t>(count - static_cast<int64_t>(shown), 9999));
    canvas_.SmallTextOut(last.x, last.y, CutToWidth(more, last.width));
  }
}

std::string CalendarPage::CutToWidth(const std::string& text, int width) const {
  std::vector<std::size_t> starts = CharacterStarts(text);
  const bool long_ = starts.size() - 1 > kLongestMeasured;
  if (long_) starts.resize(kLongestMeasured + 1);
  const std::size_t count = starts.size() - 1;
  const int whole = canvas_.SmallTextWidth(text.substr(0, starts[count]));
  if (!long_ && whole <= width) return text;

  // The most characters whose text with "…" fits; the width grows with every
  // character added. low always fits (none at all is accepted even if the
  // "…" alone does not), high is the most that might.
  std::size_t low = 0;
  std::size_t high = count;
  const auto probe = [&](std::size_t k) {
    if (canvas_.SmallTextWidth(text.substr(0, starts[k]) + kEllipsis) <= width) {
      low = k;
    } else {
      high = k - 1;
    }
  };
  // Characters are of similar widths, so the share of the text that fits is
  // nearly the answer: that guess and its neighbour first, then halving.
  const std::size_t guess =
      whole > 0 ? static_cast<std::size_t>(static_cast<int64_t>(count) * width / whole) : 0;
  if (guess > low && guess <= high) {
    probe(guess);
    if (low == guess && guess < high) {
      probe(guess + 1);
    } else if (high + 1 == guess && high > low) {
      probe(high);
    }
  }
  while (low < high) probe((low + high + 1) / 2);
  return text.substr(0, starts[low]) + kEllipsis;
}
