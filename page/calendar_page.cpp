// SPDX-License-Identifier: MIT
// The calendar page, drawn step by step from the canvas size and the engine's fields.
#include "calendar_page.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "civil_day.h"
#include "mini_months.h"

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
// The gap between the grid's outer rule and a week number beside a row.
constexpr int kWeekNumberGap = 4;
// How much lower small text stands than the page's size so that their lines
// of digits share a baseline: the week numbers beside the day numbers, and
// small weekday names in the header.
constexpr int kSmallDrop = 3;
// What stands before a weekday's name in the header, as the page has always
// written it: the name keeps this far from the column's leading rule.
const char kHeaderGap[] = "  ";

const PageOptions kPlainPage{};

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
    : options_(&kPlainPage), calendar_(calendar), canvas_(canvas) {}

void CalendarPage::SetEvents(std::span<const DayEventLines> days) { events_ = days; }

void CalendarPage::SetOptions(const PageOptions& options) {
  options_ = &options;
  rightToLeft_ = options.texts && options.texts->rightToLeft;
}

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

  // Right to left, the title ends where it would start, mirrored about the
  // grid's middle.
  const std::string title = Title();
  const int titleX = ColumnWidth + 150;
  canvas_.TextOut(rightToLeft_ ? 9 * ColumnWidth - titleX - canvas_.TextWidth(title) : titleX,
                  RowHeight - 20, title);

  DrawDayNumbers(ColumnWidth, RowHeight);
  DrawWeekNumbers(ColumnWidth, RowHeight);
  if (options_->miniMonths) {
    DrawMiniMonths(canvas_, calendar_.TargetYear, month, *options_, ColumnWidth, RowHeight);
  }
}

std::string CalendarPage::Title() const {
  if (options_->texts) {
    return TitleText(*options_->texts, calendar_.TargetYear, calendar_.TargetMonth);
  }
  return std::string(calendar_.MonthNames.at(calendar_.TargetMonth)) + " " +
         std::to_string(calendar_.TargetYear);
}

int CalendarPage::FirstColumn() const {
  return ((calendar_.Weekday - options_->firstWeekday) % 7 + 7) % 7 + 1;
}

int CalendarPage::CellLeft(int c, int ColumnWidth) const {
  return ColumnWidth * (rightToLeft_ ? 8 - c : c);
}

int CalendarPage::Lead(int left, int room, int inset, int width) const {
  return rightToLeft_ ? left + room - inset - width : left + inset;
}

void CalendarPage::DrawWeekdayHeader(int x, int dx, int y) {
  const PageTexts* texts = options_->texts.get();
  // The weekday of column c, and the left edge of the column's place.
  const auto weekday = [&](int c) { return (options_->firstWeekday - 1 + c - 1) % 7 + 1; };
  const auto left = [&](int c) { return x + dx * (rightToLeft_ ? 7 - c : c - 1); };
  if (texts == nullptr) {
    for (int c = 1; c <= 7; ++c) {
      canvas_.TextOut(left(c), y, kHeaderGap + WeekdayAbbreviation(weekday(c)));
    }
    return;
  }

  // The short names at the page's size if all seven fit their column (short
  // of its far rule), else in the small size, else the initials: one form
  // and one size for the whole row.
  const int inset = canvas_.TextWidth(kHeaderGap);
  const int room = dx - 1 - inset;
  const auto fits = [&](const std::array<std::string, 7>& names, bool small) {
    return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
      return (small ? canvas_.SmallTextWidth(name) : canvas_.TextWidth(name)) <= room;
    });
  };
  const std::array<std::string, 7>* names = &texts->weekdayNames;
  bool small = false;
  if (!fits(*names, false)) {
    if (fits(*names, true)) {
      small = true;
    } else {
      names = &texts->weekdayInitials;
      small = !fits(*names, false);
    }
  }
  for (int c = 1; c <= 7; ++c) {
    const std::string& name = (*names)[weekday(c) - 1];
    if (small) {
      canvas_.SmallTextOut(Lead(left(c), dx, inset, canvas_.SmallTextWidth(name)), y + kSmallDrop,
                           name);
    } else if (rightToLeft_) {
      canvas_.TextOut(Lead(left(c), dx, inset, canvas_.TextWidth(name)), y, name);
    } else {
      canvas_.TextOut(left(c), y, kHeaderGap + name);
    }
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
  // The number stands 20 pixels into its cell, from the left rule, or right
  // to left from the right one.
  const auto numberX = [&](int left) {
    return rightToLeft_ ? Lead(left, ColumnWidth, 20, canvas_.TextWidth(DayText)) : left + 20;
  };

  // The first week row needs no end test: every month has more than seven days.
  for (int c = FirstColumn(); c <= 7; ++c) {
    ++n;
    DayNumberText(n);
    const int left = CellLeft(c, ColumnWidth);
    canvas_.TextOut(numberX(left), RowHeight * 2 + 20, DayText);
    DrawDayEvents(n, left, RowHeight * 2, ColumnWidth, RowHeight);
  }

  // Rows 2..7; a 31-day month beginning in the last column, the longest
  // case, ends in row 6.
  for (int r = 2; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      ++n;
      DayNumberText(n);
      const int left = CellLeft(c, ColumnWidth);
      canvas_.TextOut(numberX(left), RowHeight * (r + 1) + 20, DayText);
      DrawDayEvents(n, left, RowHeight * (r + 1), ColumnWidth, RowHeight);
      if (n == count) return;
    }
  }
}

void CalendarPage::DayNumberText(int n) {
  if (n < 1 || n > 31) return;
  DayText = options_->texts ? NumberText(n, *options_->texts) : std::to_string(n);
}

void CalendarPage::DrawWeekNumbers(int ColumnWidth, int RowHeight) {
  if (options_->weekNumbers == WeekNumbering::kNone) return;
  const int lead = FirstColumn() - 1;  // cells of the first row before day 1
  const int rows = (lead + calendar_.MonthDays.at(calendar_.TargetMonth) + 6) / 7;
  const int64_t firstRowStart = DayNumber({calendar_.TargetYear, calendar_.TargetMonth, 1}) - lead;
  for (int r = 1; r <= rows; ++r) {
    const int week = RowWeekNumber(options_->weekNumbers, firstRowStart + 7 * int64_t{r - 1});
    const std::string text =
        options_->texts ? NumberText(week, *options_->texts) : std::to_string(week);
    const int width = canvas_.SmallTextWidth(text);
    // In the margin: right-aligned short of the grid's first rule, or right
    // to left just past its last one.
    const int x =
        rightToLeft_ ? 8 * ColumnWidth + kWeekNumberGap : ColumnWidth - kWeekNumberGap - width;
    canvas_.SmallTextOut(x, RowHeight * (r + 1) + kNumberTop + kSmallDrop, text);
  }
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
    const int lead = above ? kInset : kBesideNumber;
    // Right to left the place is mirrored within the cell.
    const int width = ColumnWidth - kInset + 1 - lead;
    places.push_back({rightToLeft_ ? x + kInset - 1 : x + lead, top, width});
  }
  if (places.empty()) return;

  const int64_t count = day.count;
  const std::size_t fit = places.size();
  // All of them, or all but the last place's worth, whose line counts the rest.
  const std::size_t shown =
      std::min(count <= static_cast<int64_t>(fit) ? static_cast<std::size_t>(count) : fit - 1,
               day.lines.size());
  // A line starts at its place's left edge, or right to left ends at its right one.
  const auto write = [&](const Place& place, const std::string& text) {
    const std::string line = CutToWidth(text, place.width);
    const int x = rightToLeft_ ? place.x + place.width - canvas_.SmallTextWidth(line) : place.x;
    canvas_.SmallTextOut(x, place.y, line);
  };
  for (std::size_t i = 0; i < shown; ++i) write(places[i], day.lines[i]);
  if (shown < static_cast<std::size_t>(count)) {
    std::string more = "+";
    // Four digits at most, which fit beside the day number.
    const int64_t left = std::min<int64_t>(count - static_cast<int64_t>(shown), 9999);
    more += options_->texts ? NumberText(left, *options_->texts) : std::to_string(left);
    write(places[shown], more);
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
