// SPDX-License-Identifier: MIT
// Whether the installed fonts can show a page's words. The page's font shows
// Latin, Greek, Cyrillic, Hebrew and Arabic; for other scripts Qt takes a
// font that has them (fontconfig's fallback). Where no installed font has a
// character, Qt draws nothing or an empty box: the programs say so once,
// and what to install.
#pragma once

#include <string>
#include <vector>

// Empty when every visible character of texts is in some installed font;
// otherwise one line naming the first text with a character none has and the
// package or packages that would show them: `no installed font can show
// "มกราคม" (install fonts-noto-core)`. Needs a QGuiApplication.
std::string MissingFontNotice(const std::vector<std::string>& texts);

// Keeps Qt's own warnings about scripts no installed font covers ("OpenType
// support missing for ...", one per font for each script) off standard
// error: MissingFontNotice says it in one line. Every other message goes on
// to the handler installed before.
void QuietMissingScriptWarnings();
