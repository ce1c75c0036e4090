// SPDX-License-Identifier: MIT
// Answers modal dialogs in offscreen widget tests: a timer started before the call
// that opens a dialog finds it, records it and answers it, so the test never blocks.
#include "modal_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr int kPollMilliseconds = 10;

}  // namespace

ModalDialogDriver::ModalDialogDriver(std::vector<Action> actions, std::chrono::milliseconds timeout)
    : actions_(std::move(actions)), timeout_(timeout) {
  clock_.start();
  timer_.setInterval(kPollMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

ModalDialogDriver::ModalDialogDriver(Action action, std::chrono::milliseconds timeout)
    : ModalDialogDriver(std::vector<Action>{std::move(action)}, timeout) {}

void ModalDialogDriver::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  const bool late = clock_.elapsed() > timeout_.count();
  if (modal != nullptr && modal == answered_ && modal->isVisible()) {
    // Answered but still open: give the answer time to take effect, then give up.
    if (late) {
      timedOut_ = true;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else {
        modal->close();
      }
    }
    return;
  }
  answered_ = nullptr;
  if (modal == nullptr) return;

  SeenDialog seen{QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), {}};
  if (auto* box = qobject_cast<QMessageBox*>(modal)) seen.text = box->text();
  seen_.push_back(seen);
  // Set before the action runs: an action may open a dialog of its own, whose
  // event loop runs this poll again.
  answered_ = modal;

  auto* dialog = qobject_cast<QDialog*>(modal);
  if (dialog == nullptr) {
    modal->close();
  } else if (late) {
    timedOut_ = true;
    dialog->reject();
  } else if (!actions_.empty()) {
    Action action = std::move(actions_.front());
    actions_.erase(actions_.begin());
    action(*dialog);
  } else {
    RejectDialog(*dialog);
  }
}

void AcceptDialog(QDialog& dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    QAbstractButton* button = box->defaultButton();
    for (QAbstractButton* candidate : box->buttons()) {
      if (button != nullptr) break;
      const QMessageBox::ButtonRole role = box->buttonRole(candidate);
      if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole) button = candidate;
    }
    if (button != nullptr) {
      button->click();
      return;
    }
  }
  dialog.accept();
}

void RejectDialog(QDialog& dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    // A box reports the button that closed it, so press the cancelling one.
    QAbstractButton* button = box->escapeButton();
    for (QAbstractButton* candidate : box->buttons()) {
      if (button != nullptr) break;
      const QMessageBox::ButtonRole role = box->buttonRole(candidate);
      if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole) button = candidate;
    }
    if (button != nullptr) {
      button->click();
      return;
    }
  }
  dialog.reject();
}

ModalDialogDriver::Action AcceptFile(const QString& fileName, const QString& nameFilter) {
  return [fileName, nameFilter](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (files == nullptr) {
      ADD_FAILURE() << "expected a file dialog, got " << dialog.metaObject()->className();
      dialog.reject();
      return;
    }
    if (!nameFilter.isEmpty()) {
      files->selectNameFilter(nameFilter);
      // A dialog that hides the patterns answers with the filter's name alone.
      const QString selected = files->selectedNameFilter();
      EXPECT_TRUE(selected == nameFilter ||
                  selected == nameFilter.section(QStringLiteral(" ("), 0, 0))
          << "the file dialog does not offer this filter: " << selected.toStdString();
    }
    files->selectFile(fileName);
    // On a shown dialog whose name field has the focus, selectFile() leaves the
    // field as it was; type the name there as a user would.
    if (auto* nameField = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      nameField->setText(fileName);
    }
    // QFileDialog::accept() is protected; through QDialog it runs the dialog's
    // own checks, as pressing its button does.
    dialog.accept();
  };
}

ModalDialogDriver::Action ChoosePrinter(const QString& printerName,
                                        ModalDialogDriver::Action finish) {
  return [printerName, finish](QDialog& dialog) {
    // Qt's print dialog lists the printers in a combo box of this name.
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    const int index = printers != nullptr ? printers->findText(printerName) : -1;
    if (index < 0) {
      ADD_FAILURE() << "the dialog offers no printer \"" << printerName.toStdString() << '"';
      dialog.reject();
      return;
    }
    printers->setCurrentIndex(index);
    finish(dialog);
  };
}
