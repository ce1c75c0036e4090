// SPDX-License-Identifier: MIT
// Text to a signed 32-bit integer, the one conversion behind the year and
// month fields of the window and the arguments of monthpage-render.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The text did not convert; what() is "'TEXT' is not a valid integer value".
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Accepts: leading blanks, an optional "+" or "-", then either decimal digits
// up to the end of the text (value within -2147483648..2147483647), or
// hexadecimal digits after "$", "x", "X", "0x" or "0X" (value within 32 bits,
// read as a two's-complement bit pattern, so "$FFFFFFFF" is -1). Anything else
// throws ConvertError.
int32_t StrToInt(const std::string& text);
