// SPDX-License-Identifier: MIT
// The text-to-integer conversion: what it accepts, the value, and the exact
// message of every kind of refusal, at and just past the 32-bit limits.
#include "text_to_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct ConversionCase {
  const char* name;
  std::string text;
  std::optional<int32_t> value;  // nullopt: the text must be refused
};

void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

const ConversionCase kCases[] = {
    {"Decimal", "2008", 2008},
    {"LeadingBlanks", "   2008", 2008},
    {"Plus", "+12", 12},
    {"Minus", "-12", -12},
    {"MinusZero", "-0", 0},
    {"LeadingZeros", "0000000000002147483647", INT32_MAX},
    {"Highest", "2147483647", INT32_MAX},
    {"Lowest", "-2147483648", INT32_MIN},
    {"OnePastHighest", "2147483648", std::nullopt},
    {"OnePastLowest", "-2147483649", std::nullopt},
    {"FarPastHighest", "99999999999999999999999", std::nullopt},
    {"DollarHex", "$C", 12},
    {"LowerCaseHexDigits", "$ff", 255},
    {"SmallXHex", "x1F", 31},
    {"CapitalXHex", "X1F", 31},
    {"ZeroSmallXHex", "0x7D8", 2008},
    {"ZeroCapitalXHex", "0X7D8", 2008},
    {"BlanksThenHex", "  $C", 12},
    {"MinusHex", "-$10", -16},
    {"HexHighestPositive", "$7FFFFFFF", INT32_MAX},
    // Hexadecimal is a 32-bit pattern: 80000000..FFFFFFFF read as negatives.
    {"HexTopBitIsNegative", "$80000000", INT32_MIN},
    {"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"HexLeadingZerosStillFit", "$000000001", 1},
    {"HexPastThirtyTwoBits", "$100000000", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"TrailingBlank", "2008 ", std::nullopt},
    {"BlankInside", "20 08", std::nullopt},
    {"TrailingLetter", "12a", std::nullopt},
    {"Fraction", "1.5", std::nullopt},
    {"Empty", "", std::nullopt},
    {"BlanksAlone", "   ", std::nullopt},
    {"TabIsNoBlank", "\t5", std::nullopt},
    {"SignAlone", "-", std::nullopt},
    {"PlusAlone", "+", std::nullopt},
    {"BlankAfterSign", "- 5", std::nullopt},
    {"TwoSigns", "+-5", std::nullopt},
    {"DollarAlone", "$", std::nullopt},
    {"ZeroXAlone", "0x", std::nullopt},
    {"SignAndPrefixAlone", "-$", std::nullopt},
    {"NoHexDigit", "$G", std::nullopt},
    {"HexDigitsWithoutPrefix", "C", std::nullopt},
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, ConvertsOrRefusesWithTheExactMessage) {
  const ConversionCase& c = GetParam();
  if (c.value) {
    EXPECT_EQ(StrToInt(c.text), *c.value);
    return;
  }
  try {
    const int32_t value = StrToInt(c.text);
    ADD_FAILURE() << "accepted as " << value;
  } catch (const ConvertError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + c.text + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, Conversion, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
