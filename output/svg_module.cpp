// SPDX-License-Identifier: MIT
// The page as an SVG document, drawn again as vector drawing.
#include "svg_module.h"

#include <QBuffer>
#include <QChar>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

#include "painter_canvas.h"

namespace {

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
  static const QByteArray kDirection = " direction=\"rtl\" text-anchor=\"end\"";
  for (qsizetype at = svg.indexOf(kOpen); at >= 0; at = svg.indexOf(kOpen, at + 1)) {
    const qsizetype tagEnd = svg.indexOf('>', at);
    const qsizetype close = tagEnd < 0 ? -1 : svg.indexOf(kClose, tagEnd);
    if (close < 0) return;
    if (RightToLeft(QString::fromUtf8(svg.constData() + tagEnd + 1, close - tagEnd - 1))) {
      svg.insert(tagEnd, kDirection);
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
  PainterCanvas canvas(painter, width, height);
  draw(0, canvas);
  if (!painter.end()) throw WriteError("Cannot finish the SVG document");
  buffer.close();
  MarkRightToLeftText(bytes);
  return bytes;
}

const SvgModule kModule = {EncodeSvg};

}  // namespace

const SvgModule* monthpage_svg_module() { return &kModule; }
