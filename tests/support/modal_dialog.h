// SPDX-License-Identifier: MIT
// Answers modal dialogs in offscreen widget tests: a timer started before the call
// that opens a dialog finds it, records it and answers it, so the test never blocks.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

// What the driver saw of one modal dialog.
struct SeenDialog {
  QString type;   // the class name: "QMessageBox", "QFileDialog", "QPrintDialog", ...
  QString title;  // the window title
  QString text;   // a message box's text; empty for other dialogs
};

class ModalDialogDriver {
 public:
  // Answers one dialog; it should close it (accept, reject, done).
  using Action = std::function<void(QDialog&)>;

  // Polls from now on, while the code under test runs the dialog's event loop.
  // The n-th dialog that appears gets the n-th action; dialogs beyond the actions
  // are recorded and rejected. A dialog still open `timeout` after the driver was
  // made is rejected, so a dialog the actions fail to close fails the test
  // instead of hanging it.
  explicit ModalDialogDriver(std::vector<Action> actions,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10));
  explicit ModalDialogDriver(Action action,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10));
  ModalDialogDriver(const ModalDialogDriver&) = delete;
  ModalDialogDriver& operator=(const ModalDialogDriver&) = delete;

  // Every dialog seen, in order.
  const std::vector<SeenDialog>& Seen() const { return seen_; }
  // True when a dialog had to be rejected because time ran out.
  bool TimedOut() const { return timedOut_; }

 private:
  void Poll();

  std::vector<Action> actions_;
  std::vector<SeenDialog> seen_;
  std::chrono::milliseconds timeout_;
  QElapsedTimer clock_;
  QTimer timer_;
  QPointer<QWidget> answered_;  // the dialog last answered, until it closes
  bool timedOut_ = false;
};

// Ready-made actions.
// Accepts a dialog; on a message box, clicks its default (or accepting) button.
void AcceptDialog(QDialog& dialog);
// Rejects a dialog; on a message box, clicks its escape button when it has one.
void RejectDialog(QDialog& dialog);
// On a file dialog: picks `nameFilter` when given, selects `fileName` and accepts,
// as a user typing the name and pressing the dialog's button would.
ModalDialogDriver::Action AcceptFile(const QString& fileName, const QString& nameFilter = {});
// On a print dialog: picks `printerName` in its printer list, then runs `finish`.
ModalDialogDriver::Action ChoosePrinter(const QString& printerName,
                                        ModalDialogDriver::Action finish = AcceptDialog);
