// SPDX-License-Identifier: MIT
// ToUnicode maps rewritten to name glyphs by their letters, on small PDFs
// laid out as Qt writes them: the names, the stream's length and every
// cross-reference after the change. The letters of each presentation form
// are Unicode's compatibility decompositions: U+FEE3 ARABIC LETTER MEEM
// INITIAL FORM is U+0645, U+FEFB ARABIC LIGATURE LAM WITH ALEF ISOLATED FORM
// is U+0644 U+0627, U+FB01 LATIN SMALL LIGATURE FI is "fi", U+FE8F and
// U+FE90 (BEH, isolated and final) are U+0628.
#include "pdf_text_map.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRegularExpression>
#include <map>
#include <string>
#include <vector>

namespace {

// A PDF of the objects given (object n is objects[n - 1]), with a classic
// cross-reference table and trailer, as Qt writes one.
QByteArray Pdf(const std::vector<QByteArray>& objects) {
  QByteArray pdf = "%PDF-1.4\n";
  std::vector<qsizetype> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf +=
        QByteArray::number(static_cast<qulonglong>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(static_cast<qulonglong>(objects.size() + 1)) +
         "\n0000000000 65535 f \n";
  for (const qsizetype offset : offsets) {
    pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  }
  pdf += "trailer\n<<\n/Size " + QByteArray::number(static_cast<qulonglong>(objects.size() + 1)) +
         "\n/Root 1 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

QByteArray Stream(const QByteArray& data) {
  return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

const QByteArray kHead =
    "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
    "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
    "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
const QByteArray kTail = "\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

// Every object the table names starts where it says, the table where
// startxref says; and the glyph names of the one ToUnicode stream (object 2).
std::map<std::string, std::string> CheckAndReadNames(const QByteArray& pdf) {
  static const QRegularExpression kStart("startxref\n(\\d+)\n");
  const qsizetype xref = kStart.match(QString::fromLatin1(pdf)).captured(1).toLongLong();
  EXPECT_TRUE(pdf.mid(xref).startsWith("xref\n0 4\n"));
  for (int object = 1; object <= 3; ++object) {
    const qsizetype offset = pdf.mid(xref + 9 + 20 * object, 10).toLongLong();
    EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj\n"))
        << object << " at " << offset;
  }
  // The stream is as long as it says.
  const qsizetype map = pdf.indexOf("2 0 obj\n");
  static const QRegularExpression kLength("<< /Length (\\d+) >>\nstream\n");
  const QRegularExpressionMatch length = kLength.match(QString::fromLatin1(pdf.mid(map)));
  const qsizetype data = map + length.capturedEnd();
  const QByteArray cmap = pdf.mid(data, length.captured(1).toLongLong());
  EXPECT_TRUE(pdf.mid(data + cmap.size()).startsWith("\nendstream\nendobj\n"));
  EXPECT_TRUE(cmap.startsWith(kHead));
  EXPECT_TRUE(cmap.endsWith(kTail));
  std::map<std::string, std::string> names;
  static const QRegularExpression kName("<([0-9A-F]+)> <([0-9A-F]+)>\n");
  for (auto it = kName.globalMatch(QString::fromLatin1(cmap)); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    names[m.captured(1).toStdString()] = m.captured(2).toStdString();
  }
  return names;
}

TEST(NameGlyphsByTheirLetters, PresentationFormsBecomeLetters) {
  const QByteArray cmap = kHead +
                          "2 beginbfrange\n<0000> <0000> <0000>\n"
                          "<0001> <0003> [<0627> <FEE3> <FEFB> ]\nendbfrange\n"
                          "1 beginbfchar\n<0004> <FB01>\nendbfchar\n"
                          "1 beginbfrange\n<0005> <0006> <FE8F>\nendbfrange" +
                          kTail;
  QByteArray pdf =
      Pdf({"<< /Type /Font\n/ToUnicode 2 0 R>>", Stream(cmap), "<< /Type /Catalog >>"});
  NameGlyphsByTheirLetters(pdf);
  // The ligature's letters named last first, as a reader turning the
  // right-to-left word round expects them; "fi" in its own order.
  const std::map<std::string, std::string> expected = {
      {"0000", "0000"},     {"0001", "0627"}, {"0002", "0645"}, {"0003", "06270644"},
      {"0004", "00660069"}, {"0005", "0628"}, {"0006", "0628"},
  };
  EXPECT_EQ(CheckAndReadNames(pdf), expected);
}

TEST(NameGlyphsByTheirLetters, DocumentsWithoutFormsOrNotLaidOutSoStayAsTheyAre) {
  const QByteArray plain = Pdf({"<< /Type /Font\n/ToUnicode 2 0 R>>",
                                Stream(kHead + "1 beginbfchar\n<0001> <05D0>\nendbfchar" + kTail),
                                "<< /Type /Catalog >>"});
  QByteArray copy = plain;
  NameGlyphsByTheirLetters(copy);
  EXPECT_EQ(copy, plain);

  // A table that is not where startxref says.
  QByteArray moved = Pdf({"<< /Type /Font\n/ToUnicode 2 0 R>>",
                          Stream(kHead + "1 beginbfchar\n<0001> <FEE3>\nendbfchar" + kTail),
                          "<< /Type /Catalog >>"});
  moved.replace("startxref\n", "startxref\n1");
  copy = moved;
  NameGlyphsByTheirLetters(copy);
  EXPECT_EQ(copy, moved);
}

}  // namespace
