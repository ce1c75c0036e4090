// SPDX-License-Identifier: MIT
// The page's font and text as the Qt canvases write it.
#include "canvas_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRectF>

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

void WriteBareText(QPainter& painter, const QFont& font, QPointF at, const QString& text) {
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(at.x(), at.y() + QFontMetrics(font, painter.device()).ascent()), text);
}
