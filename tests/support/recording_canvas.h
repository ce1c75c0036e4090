// SPDX-License-Identifier: MIT
// A canvas that draws nothing and remembers every drawing call with its
// coordinates, so page geometry is tested exactly, without pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "canvas.h"

// One call on the canvas. Lines hold their end points, texts their top-left
// corner, styled texts their style too; a Clear is recorded, so tests see
// where each page starts.
struct Drawing {
  enum Kind { kClear, kLine, kText, kSmallText, kStyledText, kEventText };
  Kind kind = kClear;
  int x1 = 0, y1 = 0;  // line start, or text position
  int x2 = 0, y2 = 0;  // line end
  std::string text;
  TextStyle style{};  // of a styled text
  EventSize size = EventSize::kLarge;  // of event text

  static Drawing Clear() { return {}; }
  static Drawing Line(int x1, int y1, int x2, int y2) { return {kLine, x1, y1, x2, y2, {}}; }
  static Drawing Text(int x, int y, std::string text) {
    return {kText, x, y, 0, 0, std::move(text)};
  }
  static Drawing SmallText(int x, int y, std::string text) {
    return {kSmallText, x, y, 0, 0, std::move(text)};
  }
  static Drawing StyledText(int x, int y, std::string text, TextStyle style) {
    return {kStyledText, x, y, 0, 0, std::move(text), style};
  }
  // A line of events in the larger size; .Small() for the smaller.
  static Drawing EventText(int x, int y, std::string text) {
    return {kEventText, x, y, 0, 0, std::move(text)};
  }
  Drawing Small() const {
    Drawing d = *this;
    d.size = EventSize::kSmall;
    return d;
  }

  bool operator==(const Drawing&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Drawing& d) {
  switch (d.kind) {
    case Drawing::kClear:
      return out << "Clear";
    case Drawing::kLine:
      return out << "Line(" << d.x1 << "," << d.y1 << " -> " << d.x2 << "," << d.y2 << ")";
    case Drawing::kText:
      return out << "Text(" << d.x1 << "," << d.y1 << " \"" << d.text << "\")";
    case Drawing::kSmallText:
      return out << "SmallText(" << d.x1 << "," << d.y1 << " \"" << d.text << "\")";
    case Drawing::kStyledText:
      return out << "StyledText(" << d.x1 << "," << d.y1 << " \"" << d.text << "\" "
                 << d.style.points << (d.style.bold ? " bold" : "") << ")";
    case Drawing::kEventText:
      return out << "EventText(" << d.x1 << "," << d.y1 << " \"" << d.text << "\""
                 << (d.size == EventSize::kSmall ? " small" : "") << ")";
  }
  return out;
}

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(int width = 561, int height = 353) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear() override { drawings.push_back(Drawing::Clear()); }
  void MoveTo(int x, int y) override { penX_ = x, penY_ = y; }
  void LineTo(int x, int y) override {
    drawings.push_back(Drawing::Line(penX_, penY_, x, y));
    penX_ = x, penY_ = y;
  }
  void TextOut(int x, int y, const std::string& text) override {
    drawings.push_back(Drawing::Text(x, y, text));
  }
  void SmallTextOut(int x, int y, const std::string& text) override {
    drawings.push_back(Drawing::SmallText(x, y, text));
  }
  void EventTextOut(const LinePlace& place, int x, EventSize size,
                    const std::string& text) override {
    Drawing d = Drawing::EventText(x, place.top, text);
    d.size = size;
    drawings.push_back(d);
    places.push_back(place);
  }
  // A simple font for tests: every character (UTF-8 code point) is
  // kCharWidth wide, kSmallCharWidth in the small size, a small line
  // kSmallLineHeight high; event text kEventCharWidth wide in the larger
  // size and kSmallCharWidth in the smaller, its lines as high as small ones.
  static constexpr int kCharWidth = 6;
  static constexpr int kSmallCharWidth = 4;
  static constexpr int kSmallLineHeight = 9;
  static constexpr int kEventCharWidth = 5;
  static int CodePoints(const std::string& text) {
    int points = 0;
    for (const char c : text) points += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return points;
  }
  int TextWidth(const std::string& text) const override { return CodePoints(text) * kCharWidth; }
  int SmallTextWidth(const std::string& text) const override {
    return CodePoints(text) * kSmallCharWidth;
  }
  int SmallLineHeight() const override { return kSmallLineHeight; }
  void StyledTextOut(int x, int y, const std::string& text, const TextStyle& style) override {
    drawings.push_back(Drawing::StyledText(x, y, text, style));
  }
  // In a style, a character is as wide as kCharWidth scaled by its points
  // (6 at 8 points), one more in bold; a line 1.5 times its points high.
  static int StyledCharWidth(const TextStyle& style) {
    return std::max(1, static_cast<int>(std::lround(style.points * kCharWidth / 8.0))) +
           (style.bold ? 1 : 0);
  }
  int StyledTextWidth(const std::string& text, const TextStyle& style) const override {
    return CodePoints(text) * StyledCharWidth(style);
  }
  int StyledLineHeight(const TextStyle& style) const override {
    return std::max(1, static_cast<int>(std::lround(style.points * 1.5)));
  }
  int EventTextWidth(EventSize size, const std::string& text) const override {
    return CodePoints(text) * (size == EventSize::kLarge ? kEventCharWidth : kSmallCharWidth);
  }
  int EventLineHeight() const override { return kSmallLineHeight; }

  // The calls of the given kind, in order.
  std::vector<Drawing> Only(Drawing::Kind kind) const {
    std::vector<Drawing> result;
    for (const Drawing& d : drawings) {
      if (d.kind == kind) result.push_back(d);
    }
    return result;
  }

  std::vector<Drawing> drawings;  // every call, in order
  std::vector<LinePlace> places;  // the place of each event text, in order

 private:
  int width_;
  int height_;
  int penX_ = 0;
  int penY_ = 0;
};
