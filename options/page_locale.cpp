// SPDX-License-Identifier: MIT
// Locale data for a page, from Qt (names, digits, direction, first weekday)
// and ICU (the pattern of a month and its year).
#include "page_locale.h"

#include <unicode/udatpg.h>
#include <unicode/ures.h>

#include <QChar>
#include <QLocale>
#include <QString>
#include <cstdlib>

#include "user_error.h"

namespace {

// The name without its ".codeset" and "@modifier", as Qt reads a locale.
std::string LanguageAndTerritory(const std::string& name) {
  return name.substr(0, name.find_first_of(".@"));
}

QLocale LocaleNamed(const std::string& name) {
  const QLocale locale(QString::fromStdString(LanguageAndTerritory(name)));
  // Qt falls back to "C" for a name it does not know, without a word.
  if (locale.language() == QLocale::C) throw UsageError("unknown locale '" + name + "'");
  return locale;
}

std::string Upper(const QLocale& locale, const QString& text) {
  return locale.toUpper(text).toStdString();
}

// ICU's name of the locale: language, script and territory ("sr_Cyrl_RS").
std::string IcuName(const QLocale& locale) {
  return (QLocale::languageToCode(locale.language()) + "_" +
          QLocale::scriptToCode(locale.script()) + "_" +
          QLocale::territoryToCode(locale.territory()))
      .toStdString();
}

// ICU's pattern for the month's name and the year ("y. MMMM", "y年M月"),
// in the Gregorian calendar; empty if ICU has none. Most languages write
// the pattern out in their data, and reading it there takes a tenth of the
// time ICU's pattern generator needs to be made; the generator answers for
// the others.
std::u16string IcuMonthYearPattern(const QLocale& locale) {
  const std::string id = IcuName(locale);
  const std::u16string written = WrittenMonthYearPattern(id);
  return written.empty() ? GeneratedMonthYearPattern(id) : written;
}

// ICU's pattern as a page's title pattern (page_options.h): the year as %Y,
// a month's name as %B, its number as %m or %M; literal text in the
// language's capitals; any other field (an era) left out, with the blanks
// around it.
std::string TitlePattern(const QLocale& locale) {
  const std::u16string icu = IcuMonthYearPattern(locale);
  if (icu.empty()) return "%B %Y";
  QString title;
  QString literal;
  const auto flush = [&] {
    title += locale.toUpper(literal).replace('%', "%%");
    literal.clear();
  };
  for (std::size_t i = 0; i < icu.size();) {
    const char16_t c = icu[i];
    if (c == u'\'') {
      // 'quoted text', and '' for one quote, inside quotes or out.
      if (i + 1 < icu.size() && icu[i + 1] == u'\'') {
        literal += QChar('\'');
        i += 2;
        continue;
      }
      for (++i; i < icu.size(); ++i) {
        if (icu[i] == u'\'') {
          if (i + 1 < icu.size() && icu[i + 1] == u'\'') {
            literal += QChar('\'');
            ++i;
            continue;
          }
          break;
        }
        literal += QChar(icu[i]);
      }
      ++i;
      continue;
    }
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
      literal += QChar(c);
      ++i;
      continue;
    }
    std::size_t count = 1;
    while (i + count < icu.size() && icu[i + count] == c) ++count;
    i += count;
    flush();
    if (c == u'y' || c == u'Y' || c == u'u' || c == u'r') {
      title += "%Y";
    } else if (c == u'M' || c == u'L') {
      title += count >= 3 ? "%B" : count == 2 ? "%M" : "%m";
    } else {
      // A field the title does not show: the blanks before it go with it.
      while (title.endsWith(' ')) title.chop(1);
    }
  }
  flush();
  return title.simplified().toStdString();
}

// Qt's weekday (Monday 1 .. Sunday 7) as the engine counts (Sunday 1 .. Saturday 7).
int EngineWeekday(Qt::DayOfWeek day) { return static_cast<int>(day) % 7 + 1; }

}  // namespace

std::u16string WrittenMonthYearPattern(const std::string& icuName) {
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* data = ures_open(nullptr, icuName.c_str(), &status);
  // One bundle, stepped down in place: calendar/gregorian/availableFormats.
  for (const char* key : {"calendar", "gregorian", "availableFormats"}) {
    data = ures_getByKey(data, key, data, &status);
  }
  int32_t length = 0;
  const UChar* pattern = ures_getStringByKey(data, "yMMMM", &length, &status);
  std::u16string written;
  if (U_SUCCESS(status) && length > 0) {
    written.assign(reinterpret_cast<const char16_t*>(pattern), static_cast<std::size_t>(length));
  }
  ures_close(data);
  return written;
}

std::u16string GeneratedMonthYearPattern(const std::string& icuName) {
  const std::string id = icuName + "@calendar=gregorian";
  UErrorCode status = U_ZERO_ERROR;
  UDateTimePatternGenerator* generator = udatpg_open(id.c_str(), &status);
  if (U_FAILURE(status)) return {};
  const std::u16string skeleton = u"yMMMM";
  char16_t pattern[128];
  const int32_t length = udatpg_getBestPattern(
      generator, skeleton.data(), static_cast<int32_t>(skeleton.size()), pattern, 128, &status);
  udatpg_close(generator);
  if (U_FAILURE(status) || length <= 0 || length > 128) return {};
  return std::u16string(pattern, static_cast<std::size_t>(length));
}

bool PlainLocaleName(const std::string& name) {
  const std::string base = LanguageAndTerritory(name);
  return base == "C" || base == "POSIX";
}

void CheckLocaleName(const std::string& name) {
  if (!PlainLocaleName(name)) LocaleNamed(name);
}

std::string SystemLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string name = value;
    if (!PlainLocaleName(name) &&
        QLocale(QString::fromStdString(LanguageAndTerritory(name))).language() == QLocale::C) {
      throw UsageError("unknown locale '" + name + "' (the system's, from " + variable + ")");
    }
    return name;
  }
  return "C";
}

std::shared_ptr<const PageTexts> PageTextsOf(const std::string& name, bool latinDigits) {
  if (PlainLocaleName(name)) return nullptr;
  const QLocale locale = LocaleNamed(name);
  auto texts = std::make_shared<PageTexts>();
  for (int month = 1; month <= 12; ++month) {
    texts->monthNames[month - 1] = Upper(locale, locale.standaloneMonthName(month));
  }
  for (int day = 0; day < 7; ++day) {
    const int qtDay = day == 0 ? 7 : day;  // Sunday first
    texts->weekdayNames[day] = Upper(locale, locale.standaloneDayName(qtDay, QLocale::ShortFormat));
    texts->weekdayInitials[day] =
        Upper(locale, locale.standaloneDayName(qtDay, QLocale::NarrowFormat));
  }
  if (!latinDigits) {
    // Decimal digits stand in a row of ten in Unicode, from the zero on.
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() == 1) {
      for (char32_t d = 0; d < 10; ++d) {
        const char32_t digit = zero.front() + d;
        texts->digits[d] = QString::fromUcs4(&digit, 1).toStdString();
      }
      texts->minus = locale.negativeSign().toStdString();
    }
  }
  texts->titlePattern = TitlePattern(locale);
  texts->rightToLeft = locale.textDirection() == Qt::RightToLeft;
  return texts;
}

int FirstWeekdayOf(const std::string& name) {
  if (PlainLocaleName(name)) return 1;
  return EngineWeekday(LocaleNamed(name).firstDayOfWeek());
}
