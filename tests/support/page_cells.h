// SPDX-License-Identifier: MIT
// Reading a drawn calendar page back from its pixels: which day cells hold a
// number, and whether the grid's rules are there.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <string>

// The page grid: 62-pixel columns and 39-pixel rows, rules at x = 62 .. 496
// and y = 39 .. 312; week row r (1..6) lies below the header band.
namespace page_cells {

inline bool IsWhite(const QImage& image, int x, int y) {
  return image.pixelColor(x, y) == QColor(Qt::white);
}

// Whether the day-number spot of cell (column 1..7, week row 1..6) holds ink.
// Numbers start 20 pixels right of and below the cell's corner; the rules at
// the cell's right and bottom edges are left out. origin: the page's top-left
// corner in the image.
inline bool CellInked(const QImage& image, int column, int row, QPoint origin = {}) {
  for (int y = 39 * (row + 1) + 20; y < 39 * (row + 2); ++y) {
    for (int x = 62 * column + 20; x < 62 * (column + 1); ++x) {
      if (!IsWhite(image, origin.x() + x, origin.y() + y)) return true;
    }
  }
  return false;
}

// The cells that should and should not hold a number when day 1 falls in
// firstColumn (1 = Sunday) and the month has `days` days, as one line per
// wrong cell; empty when the page is right.
inline std::string WrongDayCells(const QImage& image, int firstColumn, int days,
                                 QPoint origin = {}) {
  std::string wrong;
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) {
      const int day = (row - 1) * 7 + column - firstColumn + 1;
      const bool holdsDay = day >= 1 && day <= days;
      if (CellInked(image, column, row, origin) != holdsDay) {
        wrong +=
            "row " + std::to_string(row) + " column " + std::to_string(column) +
            (holdsDay ? ": day " + std::to_string(day) + " missing\n" : ": ink in an empty cell\n");
      }
    }
  }
  return wrong;
}

// Whether all eight horizontal and eight vertical rules are drawn in full
// between the outer ones (x 62..496, y 39..312).
inline bool GridDrawn(const QImage& image, QPoint origin = {}) {
  for (int k = 1; k <= 8; ++k) {
    for (int x = 62; x <= 496; ++x) {
      if (IsWhite(image, origin.x() + x, origin.y() + 39 * k)) return false;
    }
    for (int y = 39; y <= 312; ++y) {
      if (IsWhite(image, origin.x() + 62 * k, origin.y() + y)) return false;
    }
  }
  return true;
}

}  // namespace page_cells
