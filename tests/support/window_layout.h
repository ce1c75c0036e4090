// SPDX-License-Identifier: MIT
// The main window's layout as every window test checks it, in window pixels:
// the client area in each state and the page's place in it.
#pragma once

#include <QPoint>
#include <QSize>

// Client areas: the input controls at start (their designed enclosing
// rectangle, 257 x 152, plus margins 70 + 100 and 10 + 10) and the page
// (561 x 353 plus the same margins).
constexpr QSize kInputClient(427, 172);
constexpr QSize kPageClient(731, 373);
// The page's corner in the client area: the left and top margins.
constexpr QPoint kPageOrigin(70, 10);
