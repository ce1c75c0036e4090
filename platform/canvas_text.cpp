// SPDX-License-Identifier: MIT
// The page's font and text as the Qt canvases write it.
#include "canvas_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>

QFont PageFont(double points) {
  // Looked up once: each look-up runs fontconfig's whole configuration, and
  // a page asks for its font at two or three sizes.
  static const QString family = [] {
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    return QFontDatabase::hasFamily(dejaVu)
               ? dejaVu
               : QFontInfo(QFont(QGuiApplication::font().family())).family();
  }();
  QFont font(family);
  font.setPointSizeF(points);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

QFont StyleFont(const TextStyle& style, double factor) {
  QFont font = PageFont(style.points * factor);
  if (style.bold) font.setWeight(QFont::Bold);
  return font;
}

QFont EventFont(double points) {
  QFont font = PageFont(points);
  font.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  return font;
}

void WriteText(QPainter& painter, const QFont& font, QPointF at, const QString& text) {
  painter.setFont(font);
  const QFontMetrics metrics(font, painter.device());
  painter.fillRect(QRectF(at.x(), at.y(), metrics.horizontalAdvance(text), metrics.height()),
                   Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
}

StyledFont::StyledFont(const TextStyle& style, const QFont& drawn, const QFont& measured,
                       const QPaintDevice* device)
    : style_(style),
      drawn_(drawn),
      drawnMetrics_(drawn, device),
      measured_(measured, device),
      lineHeight_(measured_.height()),
      drawnPerMeasured_(drawn.pointSizeF() / measured.pointSizeF()) {}

int StyledFont::Width(const std::string& text) const {
  if (const auto known = widths_.find(text); known != widths_.end()) return known->second;
  const int width = measured_.horizontalAdvance(QString::fromStdString(text));
  if (widths_.size() < kKept) widths_.emplace(text, width);
  return width;
}

void StyledFont::Write(QPainter& painter, QPointF at, const std::string& text) const {
  painter.setFont(drawn_);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(at.x(), at.y() + drawnMetrics_.ascent()), QString::fromStdString(text));
}

const StyledFont::Ink& StyledFont::InkOf(const std::string& text) const {
  if (const auto known = inks_.find(text); known != inks_.end()) return known->second;
  if (inks_.size() >= kKept) inks_.clear();
  // Room for what a glyph may reach beyond the text's advance and line:
  // half the font's size on each side. The advance is the measured one
  // scaled to the drawn font's size, which the margins leave room to be off.
  const int margin = static_cast<int>(std::ceil(drawnMetrics_.height() / 2));
  const QSize size(static_cast<int>(std::ceil(Width(text) * drawnPerMeasured_)) + 2 * margin,
                   static_cast<int>(std::ceil(drawnMetrics_.height())) + 2 * margin);
  QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter painter(&drawn);
    Write(painter, QPointF(margin, margin), text);
  }
  // Only the rectangle that holds ink is kept: copying it is most of the cost
  // of every later writing.
  const int width = drawn.width();
  const int height = drawn.height();
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qAlpha(row[x]) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // A blank text has none (and copy() of an empty rectangle would be all).
  const QRect inked(QPoint(left, top), QPoint(right, bottom));
  Ink ink{inked.isValid() ? drawn.copy(inked) : QImage(), QPoint(margin, margin) - inked.topLeft()};
  return inks_.emplace(text, std::move(ink)).first->second;
}

void StyledFont::Stamp(QImage& picture, QPoint at, const std::string& text) const {
  const Ink& ink = InkOf(text);
  const QPoint corner = at - ink.origin;
  const int top = std::max(0, -corner.y());
  const int bottom = std::min(ink.pixels.height(), picture.height() - corner.y());
  const int left = std::max(0, -corner.x());
  const int right = std::min(ink.pixels.width(), picture.width() - corner.x());
  // Each pixel as QPainter lays a premultiplied pixel over the picture's.
  for (int y = top; y < bottom; ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(ink.pixels.constScanLine(y));
    QRgb* to = reinterpret_cast<QRgb*>(picture.scanLine(corner.y() + y)) + corner.x();
    for (int x = left; x < right; ++x) {
      const QRgb source = from[x];
      const int alpha = qAlpha(source);
      if (alpha == 255) {
        to[x] = source;
      } else if (alpha > 0) {
        const QRgb under = to[x];
        const auto mix = [&](int s, int u) { return s + (u * (255 - alpha) + 127) / 255; };
        to[x] = qRgb(mix(qRed(source), qRed(under)), mix(qGreen(source), qGreen(under)),
                     mix(qBlue(source), qBlue(under)));
      }
    }
  }
}

void WriteBareText(QPainter& painter, const QFont& font, QPointF at, const QString& text) {
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(at.x(), at.y() + QFontMetrics(font, painter.device()).ascent()), text);
}
