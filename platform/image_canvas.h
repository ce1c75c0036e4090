// SPDX-License-Identifier: MIT
// The canvas that paints a QImage: what the window shows, saves and prints.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <deque>
#include <optional>
#include <QImage>
#include <QPoint>

#include "canvas.h"
#include "canvas_text.h"

// Black rules; black text on opaque white in the page's font (canvas_text.h)
// at 8 points, on a 96-dpi surface so that the text has the same pixel size
// on every screen. Needs a QGuiApplication (fonts).
//
// At a scale s other than 1 the image has s times as many pixels each way
// (rounded as DevicePixel rounds), while the canvas still measures its layout
// in 96-dpi pixels: positions map by DevicePixel, rules are RuleWidth(s)
// pixels wide, and text is the same font at s times the size.
//
// A picture too large for the memory left throws UserError, from the
// constructor or from Clear(), saying how much it needs.
class ImageCanvas : public Canvas {
 public:
  ImageCanvas(int width, int height, double scale = 1.0);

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
  // In grey-edged letters (EventFont), clipped to the place.
  void EventTextOut(const LinePlace& place, int x, EventSize size,
                    const std::string& text) override;
  int EventTextWidth(EventSize size, const std::string& text) const override;
  int EventLineHeight() const override;

  double Scale() const;
  // Draws for another scale from the next Clear() on; the size of the layout
  // stays as it is.
  void SetScale(double scale);

  const QImage& Image() const;

 private:
  void Write(const QFont& font, int x, int y, const std::string& text);
  void SetFonts();

  int width_;
  int height_;
  double scale_;
  QImage image_;
  QPoint pen_;
  QFont font_;
  QFont smallFont_;
  QFont eventFonts_[2];  // by EventSize
  // Made at the first measure and kept: the page cuts many lines to width,
  // and a page without events never needs it; nor does a page in the page's
  // own words, left to right, measure its text.
  mutable std::optional<QFontMetrics> metrics_;
  mutable std::optional<QFontMetrics> smallMetrics_;
  mutable std::optional<QFontMetrics> eventMetrics_[2];
  const QFontMetrics& Metrics() const;
  const QFontMetrics& SmallMetrics() const;
  // The styles asked for, drawn at the scale and measured, as the page's two
  // sizes are, at scale 1; kept until the scale changes.
  mutable std::deque<StyledFont> styled_;
  const StyledFont& Styled(const TextStyle& style) const;
  const QFontMetrics& EventMetrics(EventSize size) const;
};
