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
  const QString dejaVu = QStringLiteral("DejaVu Sans");
  QFont font(QFontDatabase::hasFamily(dejaVu)
                 ? dejaVu
                 : QFontInfo(QFont(QGuiApplication::font().family())).family());
  font.setPointSizeF(points);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferVerticalHinting);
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
