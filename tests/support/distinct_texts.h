// SPDX-License-Identifier: MIT
// Page texts for tests that find each drawn name where it belongs.
#pragma once

#include <memory>
#include <string>

#include "page_options.h"

// "M1" .. "M12", built in two steps: "M" + a temporary string trips a false
// -Wrestrict of g++ 12.
inline std::string MonthName(int month) {
  std::string name = "M";
  name += std::to_string(month);
  return name;
}

// Texts whose initials differ from one another, so that each day can be
// found under its own weekday's initial: "Su" .. "Sa", months "M1" .. "M12".
inline std::shared_ptr<const PageTexts> DistinctTexts(bool rightToLeft) {
  auto texts = std::make_shared<PageTexts>();
  for (int m = 0; m < 12; ++m) texts->monthNames[m] = MonthName(m + 1);
  texts->weekdayNames = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  texts->weekdayInitials = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
  texts->rightToLeft = rightToLeft;
  return texts;
}
