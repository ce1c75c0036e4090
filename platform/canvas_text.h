// SPDX-License-Identifier: MIT
// The page's font and the way both Qt canvases write text with it, so that a
// page drawn into a picture, a PDF, an SVG or a printer sets every text alike.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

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
