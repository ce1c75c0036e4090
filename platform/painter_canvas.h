// SPDX-License-Identifier: MIT
// A canvas that paints through a QPainter on any paint device: a PDF writer,
// an SVG generator, a printer. The page comes out as vector drawing: lines
// stay lines and texts stay text.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <deque>
#include <optional>
#include <QPoint>

#include "canvas.h"
#include "canvas_text.h"

class QPainter;

// Draws in the units of the painter's current transform, which the caller
// sets up so that one unit is one pixel of a 96-dpi screen (the picture the
// window shows). Lines, text, font and text placement are those of
// ImageCanvas, so a page drawn here and rasterised at 96 dpi puts every rule
// on the same pixels and every text in the same cell as the window's picture.
// The painter must be active and stay so while the canvas draws; needs a
// QGuiApplication (fonts).
class PainterCanvas : public Canvas {
 public:
  PainterCanvas(QPainter& painter, int width, int height);

  int Width() const override;
  int Height() const override;
  void Clear() override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  void SmallTextOut(int x, int y, const std::string& text) override;
  int SmallTextWidth(const std::string& text) const override;
  int SmallLineHeight() const override;
  void StyledTextOut(int x, int y, const std::string& text, const TextStyle& style) override;
  int StyledTextWidth(const std::string& text, const TextStyle& style) const override;
  int StyledLineHeight(const TextStyle& style) const override;
  // Lines and letters are exact here, measured as drawn: the text stays
  // inside its place without a clip.
  void EventTextOut(const LinePlace& place, int x, EventSize size,
                    const std::string& text) override;
  int EventTextWidth(EventSize size, const std::string& text) const override;
  int EventLineHeight() const override;

 private:
  void Write(const QFont& font, int x, int y, const std::string& text);
  const QFont& EventFontOf(EventSize size) const;

  QPainter& painter_;
  int width_;
  int height_;
  QPoint pen_;
  QFont font_;
  QFont smallFont_;
  QFont eventFont_;       // the larger event size
  QFont smallEventFont_;  // the smaller
  // Made at the first measure and kept: the page cuts many lines to width,
  // and a page without events never needs it; nor does a page in the page's
  // own words, left to right, measure its text.
  mutable std::optional<QFontMetrics> metrics_;
  mutable std::optional<QFontMetrics> smallMetrics_;
  mutable std::optional<QFontMetrics> eventMetrics_;
  mutable std::optional<QFontMetrics> smallEventMetrics_;
  const QFontMetrics& Metrics() const;
  const QFontMetrics& SmallMetrics() const;
  // The styles asked for, made at the first use and kept.
  mutable std::deque<StyledFont> styled_;
  const StyledFont& Styled(const TextStyle& style) const;
  const QFontMetrics& EventMetrics(EventSize size) const;
};
