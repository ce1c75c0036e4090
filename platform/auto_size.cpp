// SPDX-License-Identifier: MIT
// Auto-size for the main window and its self-sizing labels.
#include "auto_size.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QWidget>
#include <algorithm>

AutoSize::AutoSize(QMainWindow& form, QMargins margins)
    : QObject(&form), form_(form), margins_(margins) {
  form_.installEventFilter(this);
  for (QWidget* control : Client().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    control->installEventFilter(this);
  }
  Relayout();
}

QWidget& AutoSize::Client() const { return *form_.centralWidget(); }

QRect AutoSize::EnclosingRect() const {
  // Counted by hand rather than with QRect::united, which drops empty
  // rectangles: a visible control of width 0 still holds its place.
  bool any = false;
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  for (const QWidget* control : Client().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Visible to the client, not on screen: the layout must also hold for a
    // window that is not shown yet.
    if (control->isWindow() || !control->isVisibleTo(&Client())) continue;
    const QRect r = control->geometry();
    const int rRight = r.x() + r.width();
    const int rBottom = r.y() + r.height();
    if (!any) {
      left = r.x(), top = r.y(), right = rRight, bottom = rBottom;
      any = true;
    } else {
      left = std::min(left, r.x()), top = std::min(top, r.y());
      right = std::max(right, rRight), bottom = std::max(bottom, rBottom);
    }
  }
  return any ? QRect(left, top, right - left, bottom - top) : QRect();
}

void AutoSize::Relayout() {
  const QRect enclosing = EnclosingRect();
  const QPoint shift = QPoint(margins_.left(), margins_.top()) - enclosing.topLeft();
  if (enclosing.isValid() && !shift.isNull()) {
    for (QWidget* control : Client().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isWindow() && control->isVisibleTo(&Client())) {
        control->move(control->pos() + shift);
      }
    }
  }

  const int clientWidth = margins_.left() + enclosing.width() + margins_.right();
  const int clientHeight = margins_.top() + enclosing.height() + margins_.bottom();

  // The window is the client area plus the menu bar above it, as high as the
  // window's layout will make it for this width.
  int menuHeight = 0;
  if (QWidget* menu = form_.menuWidget(); menu != nullptr && !menu->isHidden()) {
    menuHeight = menu->heightForWidth(clientWidth);
    if (menuHeight < 0) menuHeight = menu->sizeHint().height();
  }
  form_.setFixedSize(clientWidth, clientHeight + menuHeight);
  // Place the client area now rather than when the layout next gets round to it.
  if (form_.layout() != nullptr) form_.layout()->activate();
}

bool AutoSize::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_) {
    // The menu bar's height is only final once the window is polished and shown.
    if (event->type() == QEvent::Show && !event->spontaneous()) Relayout();
    return false;
  }
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      Relayout();
      break;
    case QEvent::Resize:
      // A hidden control's size does not count.
      if (static_cast<QWidget*>(watched)->isVisibleTo(&Client())) Relayout();
      break;
    default:
      break;
  }
  return false;
}

AutoSizeLabel::AutoSizeLabel(const QString& caption, QSize designSize, QWidget* parent)
    : QLabel(caption, parent), designSize_(designSize) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FitToText();
}

void AutoSizeLabel::SetCaption(const QString& caption) {
  setText(caption);
  FitToText();
}

void AutoSizeLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitToText();
}

void AutoSizeLabel::FitToText() {
  const int textWidth = fontMetrics().horizontalAdvance(text());
  resize(std::max(designSize_.width(), textWidth), designSize_.height());
}
