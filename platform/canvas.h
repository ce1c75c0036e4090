// SPDX-License-Identifier: MIT
// The drawing surface the calendar page paints on: a size, a fresh white
// surface, a pen that moves and draws lines, and text at a point. No Qt here,
// so the page code and its tests need no graphics library.
#pragma once

#include <string>

// A canvas measures in pixels of a 96-dpi screen; type is sized in points.
inline constexpr double kPixelsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;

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
};
