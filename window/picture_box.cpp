// SPDX-License-Identifier: MIT
// The image control.
#include "picture_box.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  // The page is opaque and covers whatever lies beneath the control.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

const QImage& PictureBox::Picture() const { return picture_; }

void PictureBox::SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

void PictureBox::paintEvent(QPaintEvent*) {
  // The window moved to a screen of another ratio, or the screen's changed.
  if (redraw_ && !picture_.isNull() && picture_.devicePixelRatio() != devicePixelRatioF()) {
    redraw_();
  }
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}
