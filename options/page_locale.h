// SPDX-License-Identifier: MIT
// A page in the language of a locale: its names, digits, title pattern,
// direction and first weekday, taken from Qt's and ICU's locale data and
// turned into the plain texts a page carries (page_options.h).
#pragma once

#include <memory>
#include <string>

#include "page_options.h"

// "C" and "POSIX" (with any ".codeset" or "@modifier") name no language:
// the page's own words.
bool PlainLocaleName(const std::string& name);

// Throws UsageError ("unknown locale 'xx_YY'") unless name is a locale Qt
// has data for, "C" or "POSIX". A codeset or modifier ("de_DE.UTF-8",
// "sr_RS@latin") is allowed and ignored.
void CheckLocaleName(const std::string& name);

// The locale of the environment's dates, as the C library takes it: LC_ALL,
// else LC_TIME, else LANG; "C" when none is set. Throws UsageError naming
// the variable when Qt has no data for it.
std::string SystemLocaleName();

// The texts of the locale called name (checked as CheckLocaleName does), or
// null for "C" and "POSIX": month names, day names and initials in the
// language's capitals, its digits (Latin ones with latinDigits), the title
// pattern the language writes a month and its year in (Gregorian, whatever
// calendar the locale uses by default), and its direction.
std::shared_ptr<const PageTexts> PageTextsOf(const std::string& name, bool latinDigits);

// The first day of the week where the locale called name is used: 1 Sunday
// .. 7 Saturday; Sunday, the page's own, for "C" and "POSIX".
int FirstWeekdayOf(const std::string& name);

// ICU's Gregorian pattern of a month's name with the year ("y. MMMM") for
// the ICU locale icuName ("hu_Latn_HU"): as the locale's data writes it out
// (empty where it does not), and as ICU's pattern generator makes it, which
// the page takes where the data has none.
std::u16string WrittenMonthYearPattern(const std::string& icuName);
std::u16string GeneratedMonthYearPattern(const std::string& icuName);
