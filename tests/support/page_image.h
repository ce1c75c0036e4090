// SPDX-License-Identifier: MIT
// The page of one month drawn on the real image canvas, as the window, the
// renderer and a saved file should show it.
#pragma once

#include <QImage>
#include <cstdint>

#include "image_canvas.h"
#include "month_page.h"

// 561 x 353, RGB32 so that it compares equal to a picture read back from a file.
inline QImage PageImage(int32_t year, int32_t month) {
  ImageCanvas canvas(561, 353);
  DrawMonth({year, month}, canvas);
  return canvas.Image().convertToFormat(QImage::Format_RGB32);
}
