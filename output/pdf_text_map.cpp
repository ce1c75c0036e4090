// SPDX-License-Identifier: MIT
// ToUnicode maps of Qt's PDF rewritten to name glyphs by their letters.
#include "pdf_text_map.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Blocks of characters that only name a form of other characters: CJK
// radicals (a CJK font gives the glyph of 月 to the radical ⽉ too), CJK
// compatibility ideographs, Latin, Hebrew and Arabic presentation forms.
bool IsPresentationForm(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0xF900 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x2F800 && c <= 0x2FA1F);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The text of <hex> as UTF-16 big-endian, four digits a unit; nothing if it
// is not that.
std::optional<QString> Utf16FromHex(const QByteArray& hex) {
  if (hex.size() % 4 != 0 || hex.isEmpty()) return std::nullopt;
  QString text;
  for (qsizetype i = 0; i < hex.size(); i += 4) {
    bool ok = false;
    const uint unit = hex.mid(i, 4).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    text.append(QChar(static_cast<char16_t>(unit)));
  }
  return text;
}

QByteArray HexOf(const QString& text) {
  QByteArray hex;
  for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
  return hex.toUpper();
}

// The text with each presentation form in its compatibility form. A PDF
// holds the glyphs of a right-to-left word in the order they stand on the
// page, left to right, and a reader turns the word's characters round to
// read it: the letters of a Hebrew or Arabic form that shows more than one
// (the ligature of lam and alef) are named in that order too, last first, so
// that they come back in theirs.
QString Letters(const QString& text) {
  QString letters;
  for (const uint c : text.toUcs4()) {
    const char32_t code = c;
    const QString one = QString::fromUcs4(&code, 1);
    if (!IsPresentationForm(code)) {
      letters += one;
      continue;
    }
    QString form = one.normalized(QString::NormalizationForm_KC);
    if (form.size() > 1 && one.isRightToLeft()) std::reverse(form.begin(), form.end());
    letters += form;
  }
  return letters;
}

// The tokens of a CMap that its mappings are made of: <hex> strings (with
// the brackets), "[", "]" and words; with the offset after each.
struct Token {
  QByteArray text;
  qsizetype end;
};

std::vector<Token> Tokens(const QByteArray& cmap) {
  std::vector<Token> tokens;
  qsizetype i = 0;
  while (i < cmap.size()) {
    if (IsSpace(cmap[i])) {
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    if (cmap[i] == '<') {
      end = cmap.indexOf('>', i);
      if (end < 0) return {};
      ++end;
    } else if (cmap[i] != '[' && cmap[i] != ']') {
      while (end < cmap.size() && !IsSpace(cmap[end]) && cmap[end] != '<' && cmap[end] != '[' &&
             cmap[end] != ']') {
        ++end;
      }
    }
    tokens.push_back({cmap.mid(i, end - i), end});
    i = end;
  }
  return tokens;
}

QByteArray Hex(const QByteArray& token) {
  return token.startsWith('<') && token.endsWith('>') ? token.mid(1, token.size() - 2)
                                                      : QByteArray();
}

// A ToUnicode map with its glyphs named by their letters, written as single
// mappings; nothing if it names none by a presentation form or cannot be read.
std::optional<QByteArray> MapToLetters(const QByteArray& cmap) {
  const std::vector<Token> tokens = Tokens(cmap);
  std::vector<std::pair<QByteArray, QString>> names;  // glyph code (hex), text
  qsizetype first = -1;                               // where the first mapping's count stands
  qsizetype last = -1;                                // the end of the last mapping
  bool changed = false;
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    const bool chars = tokens[t].text == "beginbfchar";
    if (!chars && tokens[t].text != "beginbfrange") continue;
    if (first < 0) {
      if (t == 0) return std::nullopt;
      first = t >= 2 ? tokens[t - 2].end : 0;
    }
    const QByteArray endWord = chars ? "endbfchar" : "endbfrange";
    std::size_t k = t + 1;
    while (k < tokens.size() && tokens[k].text != endWord) {
      const QByteArray low = Hex(tokens[k].text);
      if (low.isEmpty() || k + 1 >= tokens.size()) return std::nullopt;
      bool ok = false;
      const uint lowCode = low.toUInt(&ok, 16);
      if (!ok) return std::nullopt;
      uint highCode = lowCode;
      if (!chars) {
        highCode = Hex(tokens[++k].text).toUInt(&ok, 16);
        if (!ok || highCode < lowCode || highCode - lowCode > 0xFFFF || k + 1 >= tokens.size()) {
          return std::nullopt;
        }
      }
      ++k;
      const auto add = [&](uint code, const QString& text) {
        const QString letters = Letters(text);
        changed = changed || letters != text;
        names.emplace_back(QByteArray::number(code, 16).rightJustified(low.size(), '0').toUpper(),
                           letters);
      };
      if (tokens[k].text == "[") {
        for (uint code = lowCode; code <= highCode; ++code) {
          if (++k >= tokens.size()) return std::nullopt;
          const std::optional<QString> text = Utf16FromHex(Hex(tokens[k].text));
          if (!text) return std::nullopt;
          add(code, *text);
        }
        if (++k >= tokens.size() || tokens[k].text != "]") return std::nullopt;
      } else {
        // A range of codes onto a range of texts: the last unit counts up.
        std::optional<QString> text = Utf16FromHex(Hex(tokens[k].text));
        if (!text) return std::nullopt;
        for (uint code = lowCode; code <= highCode; ++code) {
          add(code, *text);
          (*text)[text->size() - 1] = QChar(static_cast<char16_t>(text->back().unicode() + 1));
        }
      }
      ++k;
    }
    if (k >= tokens.size()) return std::nullopt;
    last = tokens[k].end;
    t = k;
  }
  if (!changed) return std::nullopt;

  QByteArray map = cmap.left(first) + "\n";
  // At most 100 mappings to a block.
  for (std::size_t i = 0; i < names.size(); i += 100) {
    const std::size_t count = std::min<std::size_t>(100, names.size() - i);
    map += QByteArray::number(static_cast<qulonglong>(count)) + " beginbfchar\n";
    for (std::size_t k = i; k < i + count; ++k) {
      map += "<" + names[k].first + "> <" + HexOf(names[k].second) + ">\n";
    }
    map += "endbfchar";
    if (i + count < names.size()) map += "\n";
  }
  return map + cmap.mid(last);
}

// The unsigned number at pdf[at] (after blanks), and the offset after it.
std::optional<std::pair<qint64, qsizetype>> NumberAt(const QByteArray& pdf, qsizetype at) {
  while (at < pdf.size() && IsSpace(pdf[at])) ++at;
  qsizetype end = at;
  while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9' && end - at < 12) ++end;
  if (end == at) return std::nullopt;
  return std::pair(pdf.mid(at, end - at).toLongLong(), end);
}

struct XrefEntry {
  qint64 object;
  qint64 offset;
  qsizetype at;  // where its ten digits stand
};

// The one classic cross-reference table Qt writes, and where its offset
// stands after "startxref"; nothing for any other layout.
struct Xref {
  std::vector<XrefEntry> entries;
  qsizetype startAt = 0;  // the digits after "startxref"
  qsizetype startEnd = 0;
};

std::optional<Xref> ReadXref(const QByteArray& pdf) {
  Xref xref;
  const qsizetype start = pdf.lastIndexOf("startxref");
  if (start < 0) return std::nullopt;
  const auto offset = NumberAt(pdf, start + 9);
  if (!offset || offset->first >= pdf.size()) return std::nullopt;
  xref.startEnd = offset->second;
  xref.startAt = xref.startEnd;
  while (pdf[xref.startAt - 1] >= '0' && pdf[xref.startAt - 1] <= '9') --xref.startAt;
  qsizetype at = offset->first;
  if (!pdf.mid(at, 4).startsWith("xref")) return std::nullopt;
  at += 4;
  for (;;) {
    while (at < pdf.size() && IsSpace(pdf[at])) ++at;
    if (pdf.mid(at, 7) == "trailer") break;
    const auto first = NumberAt(pdf, at);
    const auto count = first ? NumberAt(pdf, first->second) : std::nullopt;
    if (!count) return std::nullopt;
    at = count->second;
    for (qint64 i = 0; i < count->first; ++i) {
      while (at < pdf.size() && IsSpace(pdf[at])) ++at;
      if (at + 18 > pdf.size()) return std::nullopt;
      const auto entryOffset = NumberAt(pdf, at);
      if (!entryOffset || entryOffset->second != at + 10) return std::nullopt;
      if (pdf[at + 17] == 'n') xref.entries.push_back({first->first + i, entryOffset->first, at});
      at += 18;
    }
  }
  // An update of an earlier document has more than one table.
  if (pdf.indexOf("/Prev", at) >= 0) return std::nullopt;
  return xref;
}

struct Edit {
  qsizetype start, end;
  QByteArray text;
};

// The edit that gives object `object`, at offset, a new ToUnicode map, or
// nothing if it needs none or is not laid out as "N 0 obj << /Length L >>
// stream".
std::optional<Edit> MapEdit(const QByteArray& pdf, qint64 object, qsizetype offset) {
  const QByteArray head = QByteArray::number(object) + " 0 obj";
  if (pdf.mid(offset, head.size()) != head) return std::nullopt;
  const qsizetype open = pdf.indexOf("<<", offset);
  const qsizetype close = open < 0 ? -1 : pdf.indexOf(">>", open);
  if (close < 0) return std::nullopt;
  const QByteArray dictionary = pdf.mid(open + 2, close - open - 2).simplified();
  if (!dictionary.startsWith("/Length ")) return std::nullopt;
  bool ok = false;
  const qsizetype length = dictionary.mid(8).toLongLong(&ok);
  if (!ok) return std::nullopt;
  qsizetype data = pdf.indexOf("stream", close);
  if (data < 0 || !pdf.mid(close + 2, data - close - 2).trimmed().isEmpty()) return std::nullopt;
  data += 6;
  if (pdf.mid(data, 2) == "\r\n") {
    data += 2;
  } else if (pdf.mid(data, 1) == "\n") {
    data += 1;
  } else {
    return std::nullopt;
  }
  if (data + length > pdf.size() || pdf.indexOf("endstream", data + length) < 0) {
    return std::nullopt;
  }
  const std::optional<QByteArray> map = MapToLetters(pdf.mid(data, length));
  if (!map) return std::nullopt;
  return Edit{offset, data + length,
              head + "\n<< /Length " + QByteArray::number(map->size()) + " >>\nstream\n" + *map};
}

}  // namespace

void NameGlyphsByTheirLetters(QByteArray& pdf) {
  const std::optional<Xref> xref = ReadXref(pdf);
  if (!xref) return;
  std::vector<Edit> edits;
  static const QByteArray kToUnicode = "/ToUnicode";
  for (qsizetype at = pdf.indexOf(kToUnicode); at >= 0; at = pdf.indexOf(kToUnicode, at + 1)) {
    const auto object = NumberAt(pdf, at + kToUnicode.size());
    if (!object) continue;
    const auto entry = std::find_if(xref->entries.begin(), xref->entries.end(),
                                    [&](const XrefEntry& e) { return e.object == object->first; });
    if (entry == xref->entries.end()) continue;
    std::optional<Edit> edit = MapEdit(pdf, entry->object, entry->offset);
    if (edit) edits.push_back(std::move(*edit));
  }
  if (edits.empty()) return;
  std::sort(edits.begin(), edits.end(),
            [](const Edit& a, const Edit& b) { return a.start < b.start; });
  for (std::size_t i = 1; i < edits.size(); ++i) {
    if (edits[i].start < edits[i - 1].end) return;
  }

  // Where a byte of the old document stands in the new one: later by what
  // the edits before it added.
  const auto moved = [&](qsizetype old) {
    qsizetype shift = 0;
    for (const Edit& edit : edits) {
      if (edit.start < old) shift += edit.text.size() - (edit.end - edit.start);
    }
    return old + shift;
  };
  QByteArray result;
  result.reserve(pdf.size() + 4096);
  qsizetype copied = 0;
  for (const Edit& edit : edits) {
    result += pdf.mid(copied, edit.start - copied) + edit.text;
    copied = edit.end;
  }
  result += pdf.mid(copied);
  for (const XrefEntry& entry : xref->entries) {
    result.replace(moved(entry.at), 10,
                   QByteArray::number(moved(entry.offset)).rightJustified(10, '0'));
  }
  const qsizetype xrefAt = pdf.mid(xref->startAt, xref->startEnd - xref->startAt).toLongLong();
  result.replace(moved(xref->startAt), xref->startEnd - xref->startAt,
                 QByteArray::number(moved(xrefAt)));
  pdf = std::move(result);
}
