// SPDX-License-Identifier: MIT
// The page's font and the way both Qt canvases write text with it, so that a
// page drawn into a picture, a PDF, an SVG or a printer sets every text alike.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <string>
#include <unordered_map>

#include "canvas.h"

class QPainter;
class QPaintDevice;

// The page's font at `points` points (of the device the painter draws on):
// DejaVu Sans, the font the page is laid out for, wherever it is installed,
// and otherwise the desktop's default family as the name resolves on this
// machine; named, so that an SVG file names "DejaVu Sans" rather than a
// generic "Sans Serif" that may mean another font elsewhere. Asked for by
// name, not as the default sans-serif: installing another family (Debian's
// fontconfig puts Noto Sans first once fonts-noto-core is there) must not
// change the page. Text in a script the family lacks is drawn with an
// installed font that has it. Needs a QGuiApplication; the family is found
// at the first call and kept for the process.
//
// Plain black pixels, no grey fringes: the page is pure black and white, like
// the rules, and stays crisp when saved or printed. The hinting is stated,
// not left to the platform: under a screen scale factor Qt turns the hinting
// of a font that states none off, and the same page would then come out with
// other pixels on another screen. Vertical hinting is what the desktop's
// usual setting (fontconfig's slight hinting) has always given the page:
// stems and baselines on whole pixels, shapes as designed.
QFont PageFont(double points);

// The page's font in a text style, at style.points * factor, bold when the
// style says so.
QFont StyleFont(const TextStyle& style, double factor);

// A text style as a canvas has it: the font it draws with, the metrics it
// measures with, and what it has measured and drawn before. A sheet of small
// months sets the same few dozen texts (day numbers, initials) hundreds of
// times: each is measured once, and on a picture drawn once and then copied.
// A canvas keeps the few styles it is asked for.
class StyledFont {
 public:
  // drawn: the font as the canvas draws it on device; measured: as its
  // layout measures it (the same font, or the font at scale 1 where the
  // canvas draws larger).
  StyledFont(const TextStyle& style, const QFont& drawn, const QFont& measured,
             const QPaintDevice* device);

  const TextStyle& Style() const { return style_; }
  // The width of text as measured, and the height of a line.
  int Width(const std::string& text) const;
  int LineHeight() const { return lineHeight_; }
  // Writes text in black with its top-left corner at `at`, over what is
  // there: a PDF, an SVG or a printer gets it as text.
  void Write(QPainter& painter, QPointF at, const std::string& text) const;
  // The same on a picture, at a whole pixel: the text's pixels as Write
  // would set them there, drawn once into a stamp of their own and then
  // copied for every later writing.
  void Stamp(QImage& picture, QPoint at, const std::string& text) const;

 private:
  // The rectangle of a text's black pixels, `origin` being where in it the
  // text's top-left corner is.
  struct Ink {
    QImage pixels;
    QPoint origin;
  };
  const Ink& InkOf(const std::string& text) const;

  TextStyle style_;
  QFont drawn_;
  QFontMetricsF drawnMetrics_;
  QFontMetrics measured_;
  int lineHeight_;
  double drawnPerMeasured_;  // the drawn font's size over the measured one's
  // At most kKept texts each: a long list of events does not grow them
  // without end.
  static constexpr std::size_t kKept = 1024;
  mutable std::unordered_map<std::string, int> widths_;
  mutable std::unordered_map<std::string, Ink> inks_;
};
// The page's font at `points` for the text of a day's events: PageFont, but
// drawn with grey edges (never coloured ones, whatever the screen's
// setting). At the events' 7 and 8 pixels a letter of black pixels alone is
// too coarse to read in Hebrew or Arabic, and barely in Latin; grey ones
// give the strokes their weight and place.
QFont EventFont(double points);

// Writes text with its top-left corner at `at`, in the painter's units, black
// on an opaque white cell: the text's advance by the font's height.
void WriteText(QPainter& painter, const QFont& font, QPointF at, const QString& text);
// The same without the background, for text on a place left blank for it.
void WriteBareText(QPainter& painter, const QFont& font, QPointF at, const QString& text);
