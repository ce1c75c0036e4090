// SPDX-License-Identifier: MIT
// Entry point for test programs that need a Qt application object.
// Runs on Qt's offscreen platform unless the caller chose another one, so the
// tests need no display (CTest also sets it; test discovery does not).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
