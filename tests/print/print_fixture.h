// SPDX-License-Identifier: MIT
// The private scheduler every print test runs against, reset before each test.
#pragma once

#include <gtest/gtest.h>

#include "private_cups.h"

// The default queue declares the whole sheet printable, so prints start at the
// sheet's very corner; the other declares a quarter-inch border of its own.
inline constexpr char kPlainQueue[] = "monthpage";
inline constexpr char kBorderedQueue[] = "bordered";
inline constexpr double kPlainMarginPoints = 0;
inline constexpr double kBorderedMarginPoints = 18;

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cups.Reset();
    jobsBefore = cups.JobCount();
  }

  PrivateCups& cups = PrivateCupsEnvironment::Cups();
  int jobsBefore = 0;
};
