// SPDX-License-Identifier: MIT
// Text to a signed 32-bit integer: blanks, sign, decimal or hexadecimal digits.
#include "text_to_integer.h"

#include <cstddef>
#include <cstdint>

namespace {

[[noreturn]] void Fail(const std::string& text) {
  throw ConvertError("'" + text + "' is not a valid integer value");
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int32_t StrToInt(const std::string& text) {
  std::size_t i = 0;
  const std::size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;

  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  bool hex = false;
  if (i < end && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    i += 1;
  } else if (i + 1 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }

  if (i == end) Fail(text);  // nothing, blanks alone, or a sign or prefix alone

  if (hex) {
    // A 32-bit pattern: values above 7FFFFFFF wrap to negatives, as the
    // bits of an int32 would read. A minus sign negates the pattern.
    uint64_t value = 0;  // kept <= 0xFFFFFFFF, so value * 16 + 15 cannot overflow
    for (; i < end; ++i) {
      const int digit = HexDigitValue(text[i]);
      if (digit < 0) Fail(text);
      value = value * 16 + static_cast<uint64_t>(digit);
      if (value > 0xFFFFFFFFu) Fail(text);
    }
    uint32_t bits = static_cast<uint32_t>(value);
    if (negative) bits = 0u - bits;
    return static_cast<int32_t>(bits);
  }

  // Magnitude up to 2147483648, the largest any int32 needs (for the minimum).
  const uint64_t limit = negative ? 2147483648u : 2147483647u;
  uint64_t value = 0;  // kept <= limit, so value * 10 + 9 cannot overflow
  for (; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') Fail(text);
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > limit) Fail(text);
  }
  return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(value))
                  : static_cast<int32_t>(value);
}
