// SPDX-License-Identifier: MIT
// StrToInt against a second, deliberately plain reading of the same rules.
// Any text: the converter must not crash, must refuse exactly what the model
// refuses (with the message naming the text), and must agree on every value.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "text_to_integer.h"

namespace {

// The rules, read the long way round: blanks (spaces only) off the front, one
// optional sign, then a hexadecimal prefix ("$", "x", "X", "0x", "0X") and
// hexadecimal digits, or decimal digits, up to the end. Digits are checked
// first and the value is made only when its length shows it can fit.
std::optional<int32_t> Model(const std::string& text) {
  std::string rest = text;
  while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  bool minus = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    minus = rest.front() == '-';
    rest.erase(0, 1);
  }
  std::string digits;
  bool hex = true;
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    digits = rest.substr(1);
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    digits = rest.substr(2);
  } else {
    digits = rest;
    hex = false;
  }
  if (digits.empty()) return std::nullopt;
  const std::string allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
  if (digits.find_first_not_of(allowed) != std::string::npos) return std::nullopt;

  // Leading zeros change nothing; after them, at most 8 hexadecimal or 10
  // decimal digits can be in range at all.
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  const std::string significant =
      firstNonZero == std::string::npos ? std::string() : digits.substr(firstNonZero);
  if (significant.size() > (hex ? 8u : 10u)) return std::nullopt;
  const unsigned long long magnitude =
      significant.empty() ? 0 : std::stoull(significant, nullptr, hex ? 16 : 10);

  if (hex) {
    // A 32-bit pattern, negated by a minus sign, read as two's complement.
    uint32_t bits = static_cast<uint32_t>(magnitude);
    if (minus) bits = ~bits + 1;
    return bits >= 0x80000000u ? static_cast<int32_t>(static_cast<int64_t>(bits) - 0x100000000)
                               : static_cast<int32_t>(bits);
  }
  const long long value = minus ? -static_cast<long long>(magnitude) : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Shows a text with its bytes escaped, so that blanks and control bytes are seen.
std::string Shown(const std::string& text) {
  std::string shown = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      shown += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    }
  }
  return shown + "\"";
}

[[noreturn]] void Mismatch(const std::string& text, const std::string& what) {
  std::fprintf(stderr, "StrToInt(%s): %s\n", Shown(text).c_str(), what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> expected = Model(text);
  try {
    const int32_t value = StrToInt(text);
    if (!expected) Mismatch(text, "accepted as " + std::to_string(value) + ", should be refused");
    if (value != *expected) {
      Mismatch(text, "gave " + std::to_string(value) + ", should be " + std::to_string(*expected));
    }
  } catch (const ConvertError& error) {
    if (expected) Mismatch(text, "refused, should be " + std::to_string(*expected));
    // what() is a C string: a text with a zero byte shows up to that byte.
    const std::string message = "'" + text + "' is not a valid integer value";
    if (std::strcmp(error.what(), message.c_str()) != 0) {
      Mismatch(text, std::string("message ") + Shown(error.what()));
    }
  }
  return 0;
}
