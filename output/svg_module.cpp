// SPDX-License-Identifier: MIT
// The page as an SVG document, drawn again as vector drawing.
#include "svg_module.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "painter_canvas.h"

namespace {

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
  return bytes;
}

const SvgModule kModule = {EncodeSvg};

}  // namespace

const SvgModule* monthpage_svg_module() { return &kModule; }
