// SPDX-License-Identifier: MIT
// Numbers and titles in a page's language.
#include "page_options.h"

std::vector<std::string> AllTexts(const PageTexts& texts) {
  std::vector<std::string> all(texts.monthNames.begin(), texts.monthNames.end());
  all.insert(all.end(), texts.weekdayNames.begin(), texts.weekdayNames.end());
  all.insert(all.end(), texts.weekdayInitials.begin(), texts.weekdayInitials.end());
  all.insert(all.end(), texts.digits.begin(), texts.digits.end());
  all.push_back(texts.minus);
  all.push_back(texts.titlePattern);
  return all;
}

std::string NumberText(int64_t n, const PageTexts& texts) {
  std::string text = n < 0 ? texts.minus : std::string();
  // Digits from the lowest up, then turned into reading order.
  std::array<int, 20> backwards{};
  int count = 0;
  uint64_t rest = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  do {
    backwards[count++] = static_cast<int>(rest % 10);
    rest /= 10;
  } while (rest != 0);
  while (count > 0) text += texts.digits[backwards[--count]];
  return text;
}

std::string NumberText(int64_t n, const PageOptions& options) {
  return options.texts ? NumberText(n, *options.texts) : std::to_string(n);
}

std::string TitleText(const PageTexts& texts, int32_t year, int month) {
  std::string title;
  const std::string& pattern = texts.titlePattern;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] != '%') {
      title += pattern[i];
      continue;
    }
    ++i;
    switch (next) {
      case 'B':
        title += texts.monthNames.at(month - 1);
        break;
      case 'M':
        if (month < 10) title += texts.digits[0];
        [[fallthrough]];
      case 'm':
        title += NumberText(month, texts);
        break;
      case 'Y':
        title += NumberText(year, texts);
        break;
      case '%':
        title += '%';
        break;
      default:
        // A lone "%" stays as written.
        title += '%';
        --i;
    }
  }
  return title;
}
