// SPDX-License-Identifier: MIT
// The page as an SVG document, drawn again as vector drawing.
#include "svg_module.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QChar>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <string>
#include <vector>

#include "painter_canvas.h"

namespace {

// The attributes that make a <text> right to left and anchor it at its end,
// which right to left is its left edge, where Qt placed it.
constexpr QByteArrayView kRightToLeft = " direction=\"rtl\" text-anchor=\"end\"";

bool RightToLeft(const QString& text) {
  for (const QChar c : text) {
    if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL) return true;
  }
  return false;
}

// Qt writes each run of text as a <text> element placed at the run's left
// edge, but without its direction: a viewer would lay a Hebrew or Arabic run
// out left to right, its blanks on the wrong side. Such a text is marked
// right to left, and anchored at its end, which right to left is its left
// edge, so it stays where Qt placed it. A document without such text is
// left exactly as Qt wrote it.
void MarkRightToLeftText(QByteArray& svg) {
  static const QByteArray kOpen = "<text ";
  static const QByteArray kClose = "</text>";
  for (qsizetype at = svg.indexOf(kOpen); at >= 0; at = svg.indexOf(kOpen, at + 1)) {
    const qsizetype tagEnd = svg.indexOf('>', at);
    const qsizetype close = tagEnd < 0 ? -1 : svg.indexOf(kClose, tagEnd);
    if (close < 0) return;
    if (RightToLeft(QString::fromUtf8(svg.constData() + tagEnd + 1, close - tagEnd - 1))) {
      svg.insert(tagEnd, kRightToLeft);
    }
  }
}

// Qt writes a text as its runs of one direction, each a <text> placed on
// its own: a viewer cannot lay such a line out as a whole, so the "…" of a
// cut Hebrew line followed by digits lands beside the digits instead of at
// its end, and a bracket between a Hebrew and a Latin word is turned the
// wrong way. This canvas has Qt write a mark of plain letters, one run, in
// place of each line of events, and remembers the line; ReplaceMarks then
// puts each line whole into its <text>, with its direction.
class SvgCanvas final : public PainterCanvas {
 public:
  using PainterCanvas::PainterCanvas;

  void EventTextOut(const LinePlace& place, int x, EventSize size,
                    const std::string& text) override {
    PainterCanvas::EventTextOut(place, x, size, Mark(lines_.size()));
    lines_.push_back(QString::fromStdString(text));
  }

  // The mark of the line at index: letters no page text holds.
  static std::string Mark(std::size_t index) {
    std::string mark = "qzxline";
    do {
      mark += static_cast<char>('a' + index % 26);
      index /= 26;
    } while (index > 0);
    return mark;
  }

  const std::vector<QString>& Lines() const { return lines_; }

 private:
  std::vector<QString> lines_;
};

// The line as the content of a <text>: XML's special characters escaped,
// and control characters, which XML does not allow, as blanks.
QByteArray TextContent(const QString& line) {
  QString text = line;
  for (QChar& c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
    if (c.unicode() >= 0xFFFE) c = QChar(QChar::ReplacementCharacter);
  }
  return text.toHtmlEscaped().toUtf8();
}

// Puts each line in place of its mark, in order. A line is right to left
// when its first letter of a direction is (the base direction Qt gave it in
// the picture); it is then marked so, and anchored at its end, its left
// edge, where Qt placed the mark.
void ReplaceMarks(QByteArray& svg, const std::vector<QString>& lines) {
  qsizetype from = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QByteArray mark = ">" + QByteArray::fromStdString(SvgCanvas::Mark(i)) + "</text>";
    const qsizetype at = svg.indexOf(mark, from);
    if (at < 0) throw WriteError("Cannot write the SVG document's text");
    const QByteArray content = ">" + TextContent(lines[i]) + "</text>";
    svg.replace(at, mark.size(), content);
    from = at + content.size();
    if (lines[i].isRightToLeft()) {
      svg.insert(at, kRightToLeft);
      from += kRightToLeft.size();
    }
  }
}

QByteArray EncodeSvg(int pageCount, int width, int height, const SheetLayout& layout,
                     const PageDrawer& draw) {
  if (pageCount != 1) throw WriteError("An SVG file holds one page");
  const QPageLayout sheet = SheetFor(layout, width, height);
  const double pixelsPerPoint = kPixelsPerInch / kPointsPerInch;
  const QSizeF sheetPixels = sheet.fullRect(QPageLayout::Point).size() * pixelsPerPoint;
  const QPointF corner = sheet.paintRect(QPageLayout::Point).topLeft() * pixelsPerPoint;

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setTitle("Calendar page");
  generator.setDescription("Drawn by monthpage-render");
  generator.setResolution(static_cast<int>(kPixelsPerInch));
  generator.setSize(sheetPixels.toSize());
  generator.setViewBox(QRectF(QPointF(0, 0), sheetPixels));

  QPainter painter;
  if (!painter.begin(&generator)) throw WriteError("Cannot start the SVG document");
  painter.translate(corner);
  const double scale = ScaleOn(sheet, layout, width);
  painter.scale(scale, scale);
  SvgCanvas canvas(painter, width, height);
  draw(0, canvas);
  if (!painter.end()) throw WriteError("Cannot finish the SVG document");
  buffer.close();
  MarkRightToLeftText(bytes);
  ReplaceMarks(bytes, canvas.Lines());
  return bytes;
}

const SvgModule kModule = {EncodeSvg};

}  // namespace

const SvgModule* monthpage_svg_module() { return &kModule; }
