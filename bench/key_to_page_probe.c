// SPDX-License-Identifier: MIT
/* Times one calendar command the way a user sees it: from the release of a key
 * that presses the focused "ok" button to the page being on the screen.
 *
 *   key_to_page_probe PAGE_X PAGE_Y
 *
 * PAGE_X, PAGE_Y: where the page's top-left corner will be on the root window.
 * Presses and releases space through the XTEST extension, then reads eleven
 * rows of the page's margins from the screen until nearly every sampled pixel
 * is page white (before, the area shows the root window, the smaller input
 * window, or nothing painted yet). Prints the milliseconds from the release to
 * that moment. Exit status 1 if the page does not appear within 10 s.
 *
 * Built by key_to_page.sh with the system's C compiler; the XTEST library is
 * linked by its run-time name, since its headers may not be installed. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

extern int XTestFakeKeyEvent(Display* display, unsigned int keycode, Bool is_press,
                             unsigned long delay);

enum { kPageWidth = 561, kPageHeight = 353, kRows = 11 };

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int IsWhite(unsigned long pixel) {
  return ((pixel >> 16) & 0xff) >= 250 && ((pixel >> 8) & 0xff) >= 250 && (pixel & 0xff) >= 250;
}

/* True when at least 90% of the sampled pixels are page white. They are in
 * the page's left and right margins, beside the grid: a day's event lines
 * never reach there, so a page full of events is seen as soon as a plain one. */
static int PageShown(Display* display, Window root, int x, int y) {
  static const int kMarginColumns[] = {5, 25, 45, kPageWidth - 45, kPageWidth - 25, kPageWidth - 6};
  const int columns = (int)(sizeof kMarginColumns / sizeof kMarginColumns[0]);
  int white = 0;
  for (int r = 0; r < kRows; ++r) {
    const int row = y + 5 + r * (kPageHeight - 10) / (kRows - 1);
    XImage* strip = XGetImage(display, root, x, row, kPageWidth, 1, AllPlanes, ZPixmap);
    if (strip == NULL) return 0;
    for (int c = 0; c < columns; ++c) white += IsWhite(XGetPixel(strip, kMarginColumns[c], 0));
    XDestroyImage(strip);
  }
  return white * 10 >= kRows * columns * 9;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fputs("usage: key_to_page_probe PAGE_X PAGE_Y\n", stderr);
    return 2;
  }
  const int x = atoi(argv[1]), y = atoi(argv[2]);
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fputs("key_to_page_probe: cannot open display\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const unsigned int space = XKeysymToKeycode(display, XK_space);

  if (PageShown(display, root, x, y)) {
    fputs("key_to_page_probe: the page is already shown\n", stderr);
    return 1;
  }
  XTestFakeKeyEvent(display, space, True, 0);
  XSync(display, False);
  XTestFakeKeyEvent(display, space, False, 0);
  XSync(display, False);
  const double released = Now();

  const struct timespec pause = {0, 200000}; /* 0.2 ms between looks */
  while (!PageShown(display, root, x, y)) {
    if (Now() - released > 10000) {
      fputs("key_to_page_probe: no page within 10 s\n", stderr);
      return 1;
    }
    nanosleep(&pause, NULL);
  }
  printf("%.1f\n", Now() - released);
  XCloseDisplay(display);
  return 0;
}
