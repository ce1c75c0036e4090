// SPDX-License-Identifier: MIT
// monthpage-render's pages in other languages, read back from the files: a
// right-to-left PDF through pdftotext -bbox, the direction of SVG text, a
// year of German pages with ISO week numbers, and text in scripts the
// installed fonts do or do not have.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "render_process.h"

namespace {

// Standard output of a tool that must succeed.
std::string ToolOutput(const QString& program, const QStringList& args) {
  const ChildResult result = RunChild(program, args);
  EXPECT_TRUE(result.finished && result.exitCode == 0)
      << program.toStdString() << " " << args.join(" ").toStdString() << ": " << result.err;
  return result.out;
}

struct Word {
  std::string text;
  double xMin;
  int page;  // from 1
};

// Every word pdftotext finds, with its left edge, in points from the page's
// left edge.
std::vector<Word> WordsWithBoxes(const QString& pdf) {
  const QString html = QString::fromStdString(ToolOutput("pdftotext", {"-bbox", pdf, "-"}));
  std::vector<Word> words;
  int page = 0;
  static const QRegularExpression kLine("<page |<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
  for (auto it = kLine.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (match.captured(0).startsWith("<page")) {
      ++page;
      continue;
    }
    words.push_back({match.captured(2).toStdString(), match.captured(1).toDouble(), page});
  }
  return words;
}

double LeftOf(const std::vector<Word>& words, const std::string& text, int page = 1) {
  for (const Word& word : words) {
    if (word.text == text && word.page == page) return word.xMin;
  }
  ADD_FAILURE() << "no word \"" << text << "\" on page " << page;
  return -1;
}

TEST_F(RenderProcess, RightToLeftPdfHasTheFirstWeekdayOnTheRight) {
  // Hebrew: the week from Sunday, written right to left. 3 February 2008 was
  // a Sunday: the second row runs 3 (rightmost) to 9 (leftmost).
  const Result result = Render({"--locale", "he_IL", "2008", "2", PathOf("feb.pdf")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::vector<Word> words = WordsWithBoxes(PathOf("feb.pdf"));
  for (int day = 3; day < 9; ++day) {
    EXPECT_GT(LeftOf(words, std::to_string(day)), LeftOf(words, std::to_string(day + 1)))
        << "day " << day;
  }
  // Friday 1 February in the second column from the left, right of Saturday 2.
  EXPECT_GT(LeftOf(words, "1"), LeftOf(words, "2"));
  EXPECT_GT(LeftOf(words, "2"), 0);
  // Real text, found by a search for the month's name.
  EXPECT_TRUE(QString::fromStdString(ToolOutput("pdftotext", {PathOf("feb.pdf"), "-"}))
                  .contains(QString::fromUtf8("פברואר")));
}

TEST_F(RenderProcess, ArabicPdfTextIsFoundByItsLetters) {
  // The glyphs of joined Arabic letters are named by the letters, not by
  // their presentation forms, which a plain search does not find.
  const Result result = Render({"--locale", "ar_EG", "2008", "2", PathOf("feb.pdf")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const QString text = QString::fromStdString(ToolOutput("pdftotext", {PathOf("feb.pdf"), "-"}));
  EXPECT_TRUE(text.contains(QString::fromUtf8("فبراير"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("٢٠٠٨"))) << text.toStdString();
}

TEST_F(RenderProcess, SvgTextWrittenRightToLeftSaysSo) {
  const Result result = Render({"--locale", "he_IL", "2008", "2", PathOf("feb.svg")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  QFile file(PathOf("feb.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  static const QRegularExpression kText("<text ([^>]*)>([^<]*)</text>");
  static const QRegularExpression kHebrew("[\u0590-\u05FF]");
  int hebrew = 0;
  for (auto it = kText.globalMatch(svg); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const bool rightToLeft = match.captured(2).contains(kHebrew);
    hebrew += rightToLeft;
    EXPECT_EQ(match.captured(1).contains("direction=\"rtl\""), rightToLeft)
        << match.captured(0).toStdString();
  }
  // The title's month and the seven weekdays at least.
  EXPECT_GE(hebrew, 8);
}

TEST_F(RenderProcess, GermanYearFromMondayWithIsoWeekNumbers) {
  const Result result = Render({"--locale", "de_DE", "--week-start", "locale", "--week-numbers",
                                "iso", "2027", "all", PathOf("kalender.pdf")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<Word> words = WordsWithBoxes(PathOf("kalender.pdf"));
  ASSERT_EQ(words.back().page, 12);
  // Monday first; 1 January 2027, a Friday, in ISO week 53 of 2026, whose
  // number stands left of the grid; December's rows are weeks 48 to 52.
  EXPECT_LT(LeftOf(words, "MO"), LeftOf(words, "DI"));
  EXPECT_LT(LeftOf(words, "53"), LeftOf(words, "MO"));
  EXPECT_GT(LeftOf(words, "JANUAR"), 0);
  EXPECT_GT(LeftOf(words, "DEZEMBER", 12), 0);
  EXPECT_LT(LeftOf(words, "48", 12), LeftOf(words, "MO", 12));
  EXPECT_LT(LeftOf(words, "52", 12), LeftOf(words, "MO", 12));
}

// A font configuration of nothing but DejaVu: a machine without fonts for
// Chinese, Japanese, Korean or Thai.
class OnlyDejaVu : public RenderProcess {
 protected:
  void SetUp() override {
    RenderProcess::SetUp();
    QFile conf(PathOf("fonts.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QString("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                       "<dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                       "<cachedir>%1</cachedir>\n</fontconfig>\n")
                   .arg(PathOf("cache"))
                   .toUtf8());
  }
  Result RenderWithoutFonts(const QStringList& args) {
    return RunBare(MONTHPAGE_RENDER, args, {}, {}, {"FONTCONFIG_FILE=" + PathOf("fonts.conf")});
  }
};

TEST_F(OnlyDejaVu, SaysOnceWhatToInstallAndStillWritesThePages) {
  struct Case {
    const char* locale;
    std::string message;
  };
  // The first text no font shows: January's name.
  const Case cases[] = {
      {"ja_JP", "monthpage-render: no installed font can show \"1月\" (install fonts-noto-cjk)\n"},
      {"th_TH",
       "monthpage-render: no installed font can show \"มกราคม\" (install fonts-noto-core)\n"},
  };
  for (const Case& c : cases) {
    const QString file = PathOf(QString(c.locale) + ".pdf");
    const Result result = RenderWithoutFonts({"--locale", c.locale, "2027", "all", file});
    EXPECT_EQ(result.exitCode, 0) << c.locale;
    EXPECT_EQ(result.err, c.message) << c.locale;
    EXPECT_GT(QFile(file).size(), 0) << c.locale;
  }
  // Scripts DejaVu has need nothing.
  const Result greek = RenderWithoutFonts({"--locale", "el_GR", "2027", "2", PathOf("el.png")});
  EXPECT_EQ(greek.exitCode, 0);
  EXPECT_EQ(greek.err, "");
}

TEST_F(RenderProcess, JapaneseInAFontThatHasIt) {
  // With fonts-noto-cjk installed (scripts/packages-test.txt), the names are
  // drawn in one of its fonts, and nothing is said.
  const Result result = Render({"--locale", "ja_JP", "2008", "2", PathOf("feb.pdf")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "") << "is fonts-noto-cjk installed?";
  const std::string fonts = ToolOutput("pdffonts", {PathOf("feb.pdf")});
  EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("CJK"), std::string::npos) << fonts;
  // The font gives its glyph for 月 (moon, month) to the radical ⽉ too, and
  // Qt's PDF named the radical; the glyph is named 月, as written.
  EXPECT_TRUE(QString::fromStdString(ToolOutput("pdftotext", {PathOf("feb.pdf"), "-"}))
                  .contains(QString::fromUtf8("2008年2月")));
}

}  // namespace
