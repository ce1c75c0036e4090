// SPDX-License-Identifier: MIT
// The calendar page, drawn step by step from the canvas size and the engine's fields.
#include "calendar_page.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "civil_day.h"
#include "mini_months.h"

namespace {

// Where the day number stands in its cell: 20 units right of (right to
// left: left of) the cell's side rule and 20 below its top rule.
constexpr int kNumberTop = 20;
constexpr int kNumberSide = 20;
// Event text keeps a blank unit from every rule of its cell, whatever the
// scale: its places start two units past the cell's top and side rules (a
// rule takes a unit) and end a unit short of the next rules.
constexpr int kRuleClearance = 2;
// Between the day number and the lines beside it.
constexpr int kBesideNumber = 3;
// What a line must show to be drawn: this many characters of its summary
// (after a timed event's start), or all of a shorter one.
constexpr std::size_t kLeastSummary = 6;
// A cell holds a few dozen small characters at most; a summary is measured
// for no more than this many.
constexpr std::size_t kLongestMeasured = 160;
const char kEllipsis[] = "\xE2\x80\xA6";
// The day's count when not all lines fit: four digits at most.
constexpr int64_t kLargestCount = 9999;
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

// Whether c is written on the character before it rather than after it:
// the combining marks of Latin, Greek and Cyrillic, Hebrew points and
// Arabic vowels, the joiners and variation selectors. A cut never parts
// them from their letter, and they do not count as characters of their own.
bool IsMark(char32_t c) {
  static constexpr std::pair<char32_t, char32_t> kMarks[] = {
      {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
      {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
      {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x1AB0, 0x1AFF},
      {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
  };
  return std::any_of(std::begin(kMarks), std::end(kMarks),
                     [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// The code point of the UTF-8 sequence at text[i], or 0 where none begins.
char32_t CodePointAt(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) {
    return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
  };
  const unsigned lead = byte(i);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t c = lead & (0x3Fu >> more);
  for (int k = 1; k <= more; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = c << 6 | (byte(i + k) & 0x3F);
  }
  return more > 0 ? c : 0;
}

// The byte offsets at which a UTF-8 text's characters begin, and its end:
// a character is a code point with the marks that follow it.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;
    if (byte >= 0x80 && !starts.empty() && IsMark(CodePointAt(text, i))) continue;
    starts.push_back(i);
  }
  starts.push_back(text.size());
  return starts;
}

// The first `end` bytes of text as a cut line: without the blanks they end
// in, and "…" after them.
std::string CutLine(const std::string& text, std::size_t end) {
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end) + kEllipsis;
}

// Whether a line begins with a timed event's start, "09:30", alone or
// before its summary.
bool BeginsWithTime(const std::string& line) {
  const auto digit = [&](std::size_t i) { return line[i] >= '0' && line[i] <= '9'; };
  return line.size() >= 5 && digit(0) && digit(1) && line[2] == ':' && digit(3) && digit(4) &&
         (line.size() == 5 || line[5] == ' ');
}

}  // namespace

CalendarPage::CalendarPage(const CalendarEngine& calendar, Canvas& canvas)
    : options_(&kPlainPage), calendar_(calendar), canvas_(canvas) {}

void CalendarPage::SetEvents(std::span<const DayEventLines> days) { events_ = days; }

void CalendarPage::SetOptions(const PageOptions& options) {
  options_ = &options;
  rightToLeft_ = options.RightToLeft();
}

std::span<const DayEventLines> CalendarPage::MonthEvents() const {
  const int days = calendar_.TargetMonth >= 1 && calendar_.TargetMonth <= 12
                       ? calendar_.MonthDays.at(calendar_.TargetMonth)
                       : 0;
  return events_.first(std::min(static_cast<std::size_t>(days), events_.size()));
}

int64_t CalendarPage::EventCount() const {
  int64_t count = 0;
  for (const DayEventLines& day : MonthEvents()) count += day.count - day.holidays;
  return count;
}

int64_t CalendarPage::HolidayCount() const {
  int64_t count = 0;
  for (const DayEventLines& day : MonthEvents()) count += day.holidays;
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

int CalendarPage::FirstColumn() const { return options_->ColumnOf(calendar_.Weekday); }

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
    return rightToLeft_ ? Lead(left, ColumnWidth, 20, DayNumberWidth(n)) : left + 20;
  };

  // The first week row needs no end test: every month has more than seven days.
  for (int c = FirstColumn(); c <= 7; ++c) {
    ++n;
    DayNumberText(n);
    const int left = CellLeft(c, ColumnWidth);
    DrawDayNumber(n, numberX(left), RowHeight * 2 + 20);
    DrawDayEvents(n, left, RowHeight * 2, ColumnWidth, RowHeight);
  }

  // Rows 2..7; a 31-day month beginning in the last column, the longest
  // case, ends in row 6.
  for (int r = 2; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      ++n;
      DayNumberText(n);
      const int left = CellLeft(c, ColumnWidth);
      DrawDayNumber(n, numberX(left), RowHeight * (r + 1) + 20);
      DrawDayEvents(n, left, RowHeight * (r + 1), ColumnWidth, RowHeight);
      if (n == count) return;
    }
  }
}

namespace {

// A public holiday's number: the day numbers' size, in bold.
constexpr TextStyle kHolidayNumber{8.0, true};

}  // namespace

bool CalendarPage::PublicHoliday(int n) const {
  return n >= 1 && n <= static_cast<int>(events_.size()) &&
         events_[static_cast<std::size_t>(n - 1)].publicHoliday;
}

void CalendarPage::DrawDayNumber(int n, int x, int y) {
  if (PublicHoliday(n)) {
    canvas_.StyledTextOut(x, y, DayText, kHolidayNumber);
  } else {
    canvas_.TextOut(x, y, DayText);
  }
}

int CalendarPage::DayNumberWidth(int n) const {
  return PublicHoliday(n) ? canvas_.StyledTextWidth(DayText, kHolidayNumber)
                          : canvas_.TextWidth(DayText);
}

void CalendarPage::DayNumberText(int n) {
  if (n < 1 || n > 31) return;
  DayText = NumberText(n, *options_);
}

void CalendarPage::DrawWeekNumbers(int ColumnWidth, int RowHeight) {
  if (options_->weekNumbers == WeekNumbering::kNone) return;
  const int lead = FirstColumn() - 1;  // cells of the first row before day 1
  const int rows = (lead + calendar_.MonthDays.at(calendar_.TargetMonth) + 6) / 7;
  const int64_t firstRowStart = DayNumber({calendar_.TargetYear, calendar_.TargetMonth, 1}) - lead;
  for (int r = 1; r <= rows; ++r) {
    const int week = RowWeekNumber(options_->weekNumbers, firstRowStart + 7 * int64_t{r - 1});
    const std::string text = NumberText(week, *options_);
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

  // The places: from the top down to the bottom rule, across the cell above
  // the number and beside it level with it (right to left, on its left).
  const int height = std::max(1, canvas_.EventLineHeight());
  const int numberWidth = DayNumberWidth(n);
  std::vector<LinePlace> places;
  for (int top = y + kRuleClearance; top + height <= y + RowHeight - 1; top += height) {
    LinePlace place{x + kRuleClearance, top, x + ColumnWidth - 1};
    if (top + height > y + kNumberTop) {
      if (rightToLeft_) {
        place.right = x + ColumnWidth - kNumberSide - numberWidth - kBesideNumber;
      } else {
        place.left = x + kNumberSide + numberWidth + kBesideNumber;
      }
    }
    if (place.right > place.left) places.push_back(place);
  }
  if (places.empty()) return;

  // The larger size, unless the smaller shows more of the day's events, or
  // as many and all of them whole where the larger cuts one. No size shows
  // more than all the lines given, or all but the last place's worth when
  // some are left to count.
  DayLayout layout = LayOutDay(day, places, EventSize::kLarge);
  const std::size_t most =
      std::min(day.lines.size(), day.count <= static_cast<int64_t>(places.size())
                                     ? static_cast<std::size_t>(day.count)
                                     : places.size() - 1);
  if (layout.shown < most || layout.cut) {
    // Showing as many, the smaller size is taken only with every line whole.
    DayLayout small = LayOutDay(day, places, EventSize::kSmall, layout.shown == most);
    if (small.shown > layout.shown || (small.shown == layout.shown && layout.cut && !small.cut)) {
      layout = std::move(small);
    }
  }
  // A line starts at its place's left edge, or right to left ends at its right one.
  const auto write = [&](const LinePlace& place, const std::string& text) {
    const int x =
        rightToLeft_ ? place.right - canvas_.EventTextWidth(layout.size, text) : place.left;
    canvas_.EventTextOut(place, x, layout.size, text);
  };
  for (std::size_t i = 0; i < layout.shown; ++i) {
    const LineFit& fit = layout.lines[i];
    const int width = places[i].right - places[i].left;
    write(places[i], fit.cut ? CutToWidth(day.lines[i], fit.whole, width, layout.size, fit.least)
                             : day.lines[i]);
  }
  if (!layout.more.empty()) write(places[layout.shown], layout.more);
}

CalendarPage::DayLayout CalendarPage::LayOutDay(const DayEventLines& day,
                                                std::span<const LinePlace> places, EventSize size,
                                                bool wholeOnly) const {
  DayLayout layout;
  layout.size = size;
  const std::size_t most = std::min(day.lines.size(), places.size());
  while (layout.lines.size() < most) {
    const LinePlace& place = places[layout.lines.size()];
    const std::optional<LineFit> fit =
        FitLine(day.lines[layout.lines.size()], place.right - place.left, size, wholeOnly);
    if (!fit) break;
    layout.lines.push_back(*fit);
  }
  // The rest counted, whole, in the place after the lines shown: one line
  // fewer while it does not fit there.
  while (static_cast<int64_t>(layout.lines.size()) < day.count) {
    const std::size_t k = layout.lines.size();
    if (k < places.size()) {
      const int64_t left = std::min(day.count - static_cast<int64_t>(k), kLargestCount);
      std::string text(1, '+');
      text += NumberText(left, *options_);
      if (canvas_.EventTextWidth(size, text) <= places[k].right - places[k].left) {
        layout.more = std::move(text);
        break;
      }
    }
    if (k == 0) break;
    layout.lines.pop_back();
  }
  layout.shown = layout.lines.size();
  layout.cut = std::any_of(layout.lines.begin(), layout.lines.end(),
                           [](const LineFit& fit) { return fit.cut; });
  return layout;
}

std::optional<CalendarPage::LineFit> CalendarPage::FitLine(const std::string& text, int width,
                                                           EventSize size, bool wholeOnly) const {
  std::vector<std::size_t> starts = CharacterStarts(text);
  const bool long_ = starts.size() - 1 > kLongestMeasured;
  if (long_) starts.resize(kLongestMeasured + 1);
  const std::size_t count = starts.size() - 1;
  const int whole = canvas_.EventTextWidth(size, long_ ? text.substr(0, starts[count]) : text);
  if (!long_ && whole <= width) return LineFit{false, whole, count};
  if (wholeOnly) return std::nullopt;

  // A timed line's start and the blank after it, then the summary's first characters.
  const std::size_t least = std::min(count, (BeginsWithTime(text) ? 6 : 0) + kLeastSummary);
  if (least == count && !long_) return std::nullopt;
  if (canvas_.EventTextWidth(size, CutLine(text, starts[least])) > width) return std::nullopt;
  return LineFit{true, whole, least};
}

std::string CalendarPage::CutToWidth(const std::string& text, int whole, int width, EventSize size,
                                     std::size_t least) const {
  std::vector<std::size_t> starts = CharacterStarts(text);
  if (starts.size() - 1 > kLongestMeasured) starts.resize(kLongestMeasured + 1);
  const std::size_t count = starts.size() - 1;

  // The most characters whose text with "…" fits; the width grows with every
  // character added. low always fits, high is the most that might.
  std::size_t low = std::min(least, count);
  std::size_t high = count;
  const auto probe = [&](std::size_t k) {
    if (canvas_.EventTextWidth(size, CutLine(text, starts[k])) <= width) {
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
  return CutLine(text, starts[low]);
}
