// SPDX-License-Identifier: MIT
// The letters a PDF's text gives back: glyphs named by a presentation form
// (joined Arabic letters, ligatures, CJK radicals) named by their letters.
#pragma once

#include <QByteArray>

// Qt's PDF writer names each glyph in a font's ToUnicode map by the first
// character the font's own map gives that glyph. A joined Arabic letter is
// drawn with a glyph only its presentation form maps to (the initial meem of
// "مارس" is U+FEE3), so the text a reader copies or searches is not the
// letters that were written. Rewrites each ToUnicode map of pdf, as Qt lays
// one out, naming such glyphs by the compatibility form of that character
// (Unicode's NFKC: U+FEE3 is meem, U+0645; the ligature U+FEFB is lam and
// alef), and the cross-reference table after it. A document that names no
// such glyph, or is not laid out as Qt writes one, is left as it is.
void NameGlyphsByTheirLetters(QByteArray& pdf);
