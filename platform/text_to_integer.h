// SPDX-License-Identifier: MIT
// Text to a signed 32-bit integer, the one conversion behind the year and
// month fields of the window and the arguments of monthpage-render.
#pragma once

#include <cstdint>
#include <string>

#include "user_error.h"

// The text did not convert; what() is "'TEXT' is not a valid integer value".
// A number the user gave that is no number: a bad request, exit status 2.
class ConvertError : public UsageError {
 public:
  using UsageError::UsageError;
};

// Accepts: leading blanks, an optional "+" or "-", then either decimal digits
// up to the end of the text (value within -2147483648..2147483647), or
// hexadecimal digits after "$", "x", "X", "0x" or "0X" (value within 32 bits,
// read as a two's-complement bit pattern, so "$FFFFFFFF" is -1). Anything else
// throws ConvertError.
int32_t StrToInt(const std::string& text);
