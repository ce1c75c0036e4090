// SPDX-License-Identifier: MIT
// Auto-size for the main window: the visible controls are kept together at the
// top-left margin and the client area is fitted around them.
#pragma once

#include <QLabel>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QMainWindow;
class QWidget;

// Lays out the controls of a main window's client area (its central widget):
// the visible ones are moved together so that the rectangle enclosing them
// starts at (margins.left(), margins.top()), and the client area becomes that
// rectangle plus the margins; the window cannot be resized by the user.
// Hidden controls neither count nor move, so a control shown again comes back
// where it was when it was hidden, wherever the others have gone since.
//
// The layout runs when the AutoSize is made and again after every single
// change of a control's visibility or size, so a command that hides three
// controls one after another passes through three layouts. Make it once the
// controls are in place: it watches the controls the client area has then.
class AutoSize : public QObject {
 public:
  AutoSize(QMainWindow& form, QMargins margins);

  void Relayout();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& Client() const;
  // The rectangle around the visible controls, in client coordinates; empty
  // when none is visible.
  QRect EnclosingRect() const;

  QMainWindow& form_;
  QMargins margins_;
};

// A label that sizes itself to its text: as wide as the text, never narrower
// than the width it was designed with, and as high as designed. Change its
// text with SetCaption (QLabel::setText would leave the size alone).
class AutoSizeLabel : public QLabel {
 public:
  AutoSizeLabel(const QString& caption, QSize designSize, QWidget* parent);

  void SetCaption(const QString& caption);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitToText();

  QSize designSize_;
};
