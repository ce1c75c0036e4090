// SPDX-License-Identifier: MIT
// Pages in the languages of locales, asked for through the shared options as
// both programs read them and drawn on the recording canvas: titles, header
// names, digits and direction written out by hand from the languages
// themselves, the first weekday of a locale, and the names refused.
#include "page_locale.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QLocale>
#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "month_page.h"
#include "recording_canvas.h"
#include "shared_options.h"

namespace {

using D = Drawing;

// The settings as the option table reads name=value pairs, finished as both
// programs finish them.
SharedSettings Read(const std::vector<std::pair<std::string, std::string>>& options) {
  SharedSettings settings;
  for (const auto& [name, value] : options) FindSharedOption(name)->read(value, settings);
  FinishSharedSettings(settings);
  return settings;
}

struct LocaleCase {
  const char* name;
  std::string locale;
  std::string weekStart;
  std::string digits;
  int32_t year;
  int month;
  std::string title;
  std::vector<std::string> header;  // as drawn, from the first weekday's column on
  std::string dayOne;
  std::string lastDay;
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const LocaleCase kLocales[] = {
    // The nominative month ("październik", not "października"), capitals with
    // their accents.
    {"PolishOctober", "pl_PL", "sun", "locale", 2008, 10, "PAŹDZIERNIK 2008",
     {"  NIEDZ.", "  PON.", "  WT.", "  ŚR.", "  CZW.", "  PT.", "  SOB."}, "1", "31"},
    // Greek capitals drop the accents (Φεβρουάριος, Τρί, Πέμ, Σάβ); the week
    // starts on Monday in Greece.
    {"GreekFebruaryFromMonday", "el_GR", "locale", "locale", 2008, 2, "ΦΕΒΡΟΥΑΡΙΟΣ 2008",
     {"  ΔΕΥ", "  ΤΡΙ", "  ΤΕΤ", "  ΠΕΜ", "  ΠΑΡ", "  ΣΑΒ", "  ΚΥΡ"}, "1", "29"},
    // Turkish capitals keep the dot of i: Nisan -> NİSAN; Çarşamba -> ÇAR.
    {"TurkishApril", "tr_TR", "mon", "locale", 2008, 4, "NİSAN 2008",
     {"  PZT", "  SAL", "  ÇAR", "  PER", "  CUM", "  CMT", "  PAZ"}, "1", "30"},
    // Hungarian writes the year first, with a full stop.
    {"HungarianYearFirst", "hu_HU", "locale", "locale", 2008, 2, "2008. FEBRUÁR",
     {"  H", "  K", "  SZE", "  CS", "  P", "  SZO", "  V"}, "1", "29"},
    // Japanese: year 年, month number 月; the week starts on Sunday.
    {"Japanese", "ja_JP", "locale", "locale", 2008, 2, "2008年2月",
     {"  日", "  月", "  火", "  水", "  木", "  金", "  土"}, "1", "29"},
    // Thai's own calendar counts 2551 for 2008: the page keeps the Gregorian year.
    {"ThaiGregorianYear", "th_TH", "sun", "locale", 2008, 2, "กุมภาพันธ์ 2008",
     {"  อา.", "  จ.", "  อ.", "  พ.", "  พฤ.", "  ศ.", "  ส."}, "1", "29"},
    // Russian adds "г." (year) after the year; the capitals take it too.
    {"RussianYearMark", "ru_RU", "mon", "locale", 2008, 2, "ФЕВРАЛЬ 2008 Г.",
     {"  ПН", "  ВТ", "  СР", "  ЧТ", "  ПТ", "  СБ", "  ВС"}, "1", "29"},
    // Egyptian Arabic: Arabic-Indic digits, the week from Saturday, right to
    // left (the header's names are too wide for the column in this test's
    // font, six pixels a character, and go small).
    {"EgyptianArabicDigits", "ar_EG", "locale", "locale", 2008, 2, "فبراير ٢٠٠٨",
     {"السبت", "الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة"}, "١", "٢٩"},
    {"EgyptianArabicWithLatinDigits", "ar_EG", "sun", "latin", 2008, 2, "فبراير 2008",
     {"الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت"}, "1", "29"},
    // Persian: its own digits, the Gregorian month's Persian name and year
    // (the solar calendar would say Bahman 1386).
    {"PersianGregorian", "fa_IR", "locale", "locale", 2008, 2, "فوریه ۲۰۰۸",
     {"شنبه", "یکشنبه", "دوشنبه", "سه‌شنبه", "چهارشنبه", "پنجشنبه", "جمعه"}, "۱", "۲۹"},
    {"Hebrew", "he_IL", "locale", "locale", 2008, 2, "פברואר 2008",
     {"יום א׳", "יום ב׳", "יום ג׳", "יום ד׳", "יום ה׳", "יום ו׳", "שבת"}, "1", "29"},
};
// clang-format on

class LocalePage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocalePage, TitleHeaderAndDigitsOfTheLanguage) {
  const LocaleCase& c = GetParam();
  const SharedSettings settings =
      Read({{"--locale", c.locale}, {"--week-start", c.weekStart}, {"--digits", c.digits}});
  MonthPage page{c.year, c.month, settings.page};
  RecordingCanvas canvas;
  const DrawnPage drawn = DrawMonth(page, canvas);
  EXPECT_EQ(drawn.title, c.title);

  // The header first (texts or small texts), then the rules, the title and
  // the days.
  std::vector<std::string> header;
  for (std::size_t i = 1; i <= 7; ++i) header.push_back(canvas.drawings.at(i).text);
  EXPECT_EQ(header, c.header);
  const std::vector<Drawing> texts = canvas.Only(Drawing::kText);
  const auto onPage = [&](const std::string& text) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const Drawing& d) { return d.text == text; });
  };
  EXPECT_TRUE(onPage(c.title));
  EXPECT_TRUE(onPage(c.dayOne));
  EXPECT_TRUE(onPage(c.lastDay));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalePage, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalePage, RightToLeftPutsTheFirstWeekdayInTheRightmostColumn) {
  // he_IL: Sunday first. 1 February 2008 was a Friday: the sixth column from
  // the right, the second from the left, whose cell spans 124..186.
  const SharedSettings settings = Read({{"--locale", "he_IL"}, {"--week-start", "locale"}});
  MonthPage page{2008, 2, settings.page};
  RecordingCanvas canvas;
  DrawMonth(page, canvas);
  const Drawing sunday = canvas.drawings.at(1);
  const Drawing saturday = canvas.drawings.at(7);
  EXPECT_EQ(sunday.text, "יום א׳");
  EXPECT_EQ(saturday.text, "שבת");
  // Each name ends two blanks' width (12) short of its cell's right rule.
  EXPECT_EQ(sunday.x1 + RecordingCanvas::CodePoints(sunday.text) * 6, 496 - 12);
  EXPECT_EQ(saturday.x1 + RecordingCanvas::CodePoints(saturday.text) * 6, 124 - 12);
  const std::vector<Drawing> texts = canvas.Only(Drawing::kText);
  const auto one =
      std::find_if(texts.begin(), texts.end(), [](const D& d) { return d.text == "1"; });
  ASSERT_NE(one, texts.end());
  EXPECT_EQ(one->x1, 186 - 20 - 6);
}

TEST(LocaleNames, CAndPosixAreThePagesOwnWords) {
  for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
    const SharedSettings settings = Read({{"--locale", name}, {"--week-start", "locale"}});
    EXPECT_EQ(settings.page.texts, nullptr) << name;
    EXPECT_EQ(settings.page.firstWeekday, 1) << name;
    RecordingCanvas canvas;
    EXPECT_EQ(DrawMonth({2008, 2, settings.page}, canvas).title, "FEBRUARY 2008") << name;
  }
}

TEST(LocaleNames, CodesetAndModifierAreAllowed) {
  for (const char* name : {"de_DE.UTF-8", "de_DE@euro", "de"}) {
    const SharedSettings settings = Read({{"--locale", name}, {"--week-start", "locale"}});
    ASSERT_NE(settings.page.texts, nullptr) << name;
    EXPECT_EQ(settings.page.texts->monthNames[1], "FEBRUAR") << name;
    EXPECT_EQ(settings.page.firstWeekday, 2) << name;  // Monday
  }
}

TEST(LocaleNames, UnknownOnesAreRefusedWithTheNameQuoted) {
  // Qt falls back to "C" for each of these without a word.
  for (const char* name : {"xx_YY", "english", "tlh", "", "de DE"}) {
    SharedSettings settings;
    try {
      FindSharedOption("--locale")->read(name, settings);
      ADD_FAILURE() << "'" << name << "' was taken";
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()), "unknown locale '" + std::string(name) + "'");
      EXPECT_EQ(error.Status(), 2);
    }
  }
}

// Sets the environment's locale variables for one test and puts them back.
class SystemLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      if (const char* value = getenv(name)) saved_[name] = value;
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const char* name : kVariables) {
      unsetenv(name);
      if (saved_.count(name)) setenv(name, saved_[name].c_str(), 1);
    }
  }
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_TIME", "LANG"};
  std::map<std::string, std::string> saved_;
};

TEST_F(SystemLocale, LcAllThenLcTimeThenLang) {
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Read({{"--locale", "system"}}).page.texts->monthNames[1], "FÉVRIER");
  setenv("LC_TIME", "de_DE.UTF-8", 1);
  EXPECT_EQ(Read({{"--locale", "system"}}).page.texts->monthNames[1], "FEBRUAR");
  setenv("LC_ALL", "pl_PL.UTF-8", 1);
  EXPECT_EQ(Read({{"--locale", "system"}}).page.texts->monthNames[1], "LUTY");
}

TEST_F(SystemLocale, WeekStartOfTheSystemWhenNoLocaleIsNamed) {
  // The week starts on Saturday in Egypt; the names stay the page's own.
  setenv("LANG", "ar_EG.UTF-8", 1);
  const SharedSettings settings = Read({{"--week-start", "locale"}});
  EXPECT_EQ(settings.page.firstWeekday, 7);
  EXPECT_EQ(settings.page.texts, nullptr);
  // Nothing set is the C locale: the page's own Sunday.
  unsetenv("LANG");
  EXPECT_EQ(Read({{"--week-start", "locale"}}).page.firstWeekday, 1);
}

TEST_F(SystemLocale, UnknownSystemLocaleNamesItsVariable) {
  setenv("LC_TIME", "xx_YY.UTF-8", 1);
  try {
    Read({{"--locale", "system"}});
    ADD_FAILURE() << "taken";
  } catch (const UsageError& error) {
    EXPECT_EQ(std::string(error.what()),
              "unknown locale 'xx_YY.UTF-8' (the system's, from LC_TIME)");
  }
}

TEST(MonthYearPattern, WrittenOutInTheDataItIsTheGeneratorsOwn) {
  // The pattern read straight from a locale's data must be the one ICU's
  // pattern generator gives, for every locale Qt has data for; and the
  // generator must answer for every locale whose data has none.
  int written = 0;
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    if (locale.language() == QLocale::C) continue;
    const std::string id =
        (QLocale::languageToCode(locale.language()) + "_" + QLocale::scriptToCode(locale.script()) +
         "_" + QLocale::territoryToCode(locale.territory()))
            .toStdString();
    const std::u16string generated = GeneratedMonthYearPattern(id);
    EXPECT_FALSE(generated.empty()) << id;
    const std::u16string quick = WrittenMonthYearPattern(id);
    if (quick.empty()) continue;
    ++written;
    EXPECT_TRUE(quick == generated) << id;
  }
  // Nearly every language writes it out: the quick way is the usual one.
  EXPECT_GT(written, 300);
}

TEST(PageOptionValues, BadValuesAreRefusedWithTheValueQuoted) {
  struct Case {
    const char* option;
    const char* value;
    std::string message;
  };
  const Case cases[] = {
      {"--week-start", "sunday",
       "unknown first weekday 'sunday' (sun, mon, tue, wed, thu, fri, sat or locale)"},
      {"--week-start", "",
       "unknown first weekday '' (sun, mon, tue, wed, thu, fri, sat or locale)"},
      {"--week-numbers", "iso8601", "unknown week numbers 'iso8601' (none, iso or us)"},
      {"--digits", "arabic", "unknown digits 'arabic' (latin or locale)"},
  };
  for (const Case& c : cases) {
    SharedSettings settings;
    try {
      FindSharedOption(c.option)->read(c.value, settings);
      ADD_FAILURE() << c.option << " took '" << c.value << "'";
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // The good ones, in any case.
  EXPECT_EQ(Read({{"--week-start", "SAT"}}).page.firstWeekday, 7);
  EXPECT_EQ(Read({{"--week-numbers", "US"}}).page.weekNumbers, WeekNumbering::kUs);
}

}  // namespace
