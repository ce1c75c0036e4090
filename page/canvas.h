// SPDX-License-Identifier: MIT
// The drawing surface the calendar page paints on: a size, a fresh white
// surface, a pen that moves and draws lines, and text at a point. No Qt here,
// so the page code and its tests need no graphics library.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

// A canvas measures in pixels of a 96-dpi screen; type is sized in points.
inline constexpr double kPixelsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;
// The small text of week numbers and of weekday names too long for their
// column: 7 pixels, so that four lines of it fit in a 39-pixel row.
inline constexpr double kSmallTextPoints = 5.25;
// A day's events in the larger of their two sizes: 8 pixels, whose letters
// (x-height 5 pixels) can be told apart in Latin, Hebrew and Arabic. The
// smaller is the small text's, for a day whose lines fit only at that size.
inline constexpr double kEventTextPoints = 6.0;

enum class EventSize { kLarge, kSmall };

// The place of one line of a day's events: the columns [left, right) of the
// line whose top is `top`, one EventLineHeight() high. A place keeps a
// blank unit from whatever may stand around it: a rule may run along
// left - 2 and right + 1, above top - 2 and below the line's bottom + 1,
// and a canvas keeps at least one of its own pixels blank between such a
// rule and the text, at any scale.
struct LinePlace {
  int left = 0;
  int top = 0;
  int right = 0;
};

// The page's font in a size and weight of its own: a heading in bold, the
// days of a small month, a day number that stands out. Points count as
// TextOut's 8 and kSmallTextPoints do, on a 96-dpi canvas.
struct TextStyle {
  double points = 8.0;
  bool bold = false;
  bool operator==(const TextStyle&) const = default;
};

// A canvas may draw for a device with more pixels than that: at scale s the
// page's layout (its positions and sizes in 96-dpi pixels) is laid onto device
// pixels by one rule, so that the page looks the same, only sharper, at any
// scale, and at scale 1 exactly as it always has.
//
// Where layout position p falls: the device pixel nearest to p * s (halves
// round up). Every position goes through this one rounding, so rules that are
// the same distance apart in the layout differ by at most one device pixel.
inline int DevicePixel(int p, double scale) {
  return static_cast<int>(std::floor(p * scale + 0.5));
}

// How many device pixels wide a rule is at scale s: the nearest whole number,
// and never less than one, so every rule of a page has the same width.
inline int RuleWidth(double scale) {
  return std::max(1, static_cast<int>(std::floor(scale + 0.5)));
}

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Replaces whatever was drawn with a new all-white surface of the same size.
  virtual void Clear() = 0;

  // Moves the pen without drawing.
  virtual void MoveTo(int x, int y) = 0;
  // Draws a line from the pen to (x, y); the pen then stands at (x, y).
  virtual void LineTo(int x, int y) = 0;

  // Draws text whose top-left corner is (x, y), on an opaque background.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // The width TextOut gives text, in the canvas's units: what a text aligned
  // to the right of its place, or fitted into a column, is measured with.
  virtual int TextWidth(const std::string& text) const = 0;

  // The small size of the same font, for the events listed in a day's cell:
  // text drawn like TextOut's, its width, and the height of one line, all in
  // the canvas's units.
  virtual void SmallTextOut(int x, int y, const std::string& text) = 0;
  virtual int SmallTextWidth(const std::string& text) const = 0;
  virtual int SmallLineHeight() const = 0;

  // Text in a style of its own, its top-left corner at (x, y), drawn over
  // what is there (without TextOut's white background: it is set where
  // nothing else is drawn); its width, and the height of one line of it, in
  // the canvas's units.
  virtual void StyledTextOut(int x, int y, const std::string& text, const TextStyle& style) = 0;
  virtual int StyledTextWidth(const std::string& text, const TextStyle& style) const = 0;
  virtual int StyledLineHeight(const TextStyle& style) const = 0;
  // A line of a day's events in its place, at one of the two sizes: the text
  // starts at x (the page aligns it in the place), has no background (its
  // place is blank), and nothing of it is drawn outside the place, so that
  // no letter reaching past its advance touches the cell's rules. Its width,
  // and the height of a line at either size. A canvas that knows no such
  // sizes draws them as its small text.
  virtual void EventTextOut(const LinePlace& place, int x, EventSize, const std::string& text) {
    SmallTextOut(x, place.top, text);
  }
  virtual int EventTextWidth(EventSize, const std::string& text) const {
    return SmallTextWidth(text);
  }
  virtual int EventLineHeight() const { return SmallLineHeight(); }
};
