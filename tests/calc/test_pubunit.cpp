/*
 * Checks that AsmHexPrefix puts a 0 in front of a text whose first character is an upper-case A to
 * F and leaves every other text, empty ones included, unchanged.
 */
#include "calc/pubUnit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PrefixCase {
    const char* in;
    const char* out;
};

const PrefixCase kPrefixCases[] = {
    {"A5", "0A5"},     {"FF", "0FF"}, {"F3", "0F3"}, {"5A", "5A"},
    {"09", "09"},      {"00", "00"},  {"", ""},      {"a5", "a5"}, // lower case is left alone
    {"C000", "0C000"},                                             // only the first character counts
    {"1F", "1F"},      {"G1", "G1"},  {"@0", "@0"},
};

class AsmHexPrefixTable : public testing::TestWithParam<PrefixCase> {};

TEST_P(AsmHexPrefixTable, LeadingZeroOnlyBeforeUpperCaseLetterDigit)
{
    EXPECT_EQ(AsmHexPrefix(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Table, AsmHexPrefixTable, testing::ValuesIn(kPrefixCases));

// For all 256 bytes written as two upper-case hex digits, the result starts with a decimal digit,
// ends with those digits and is three characters long from 0xA0 on.
TEST(AsmHexPrefix, EveryByteStartsWithADecimalDigit)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (int v = 0; v < 256; ++v) {
        const std::string digits{kHex[v >> 4], kHex[v & 15]};
        const std::string lit = AsmHexPrefix(digits);
        ASSERT_TRUE(lit[0] >= '0' && lit[0] <= '9') << digits;
        EXPECT_EQ(lit.substr(lit.size() - 2), digits);
        EXPECT_EQ(lit.size(), v >= 0xA0 ? 3u : 2u) << digits;
    }
}

} // namespace
