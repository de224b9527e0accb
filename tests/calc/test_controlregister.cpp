// The rules of a control-register row: hex digits and the hex field's byte, the byte from the
// boxes and from the decimal text, and the texts the byte gives back.

#include "calc/controlregister.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 0-9, A-F and a-f give their values; every other char, including bytes above 127, gives 0.
TEST(HexDigitValue, DigitsOfEitherCaseOthersZero)
{
    const std::string digits = "0123456789ABCDEF";
    const std::string lower = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(HexDigitValue(digits[i]), i);
        EXPECT_EQ(HexDigitValue(lower[i]), i);
    }
    // The cast prints high bytes as 128 to 255 rather than as negative numbers.
    for (const char c : {'G', 'g', ' ', '\0', '$', '-', '/', ':', '@', '`', '\x80', '\xBA', '\xFF'})
        EXPECT_EQ(HexDigitValue(c), 0) << int(static_cast<unsigned char>(c));
}

struct HexCase {
    std::string text;
    int expected;
};

TEST(HexStrToByte, LastTwoCharactersAsStored)
{
    // Only the last two bytes count, each non-hex byte as 0: "ABC" reads "BC" = 188, "1G" gives
    // 16, "F " gives 240 and "12345" gives 69. The split literal keeps the \xBA escape from also
    // taking the 'A'.
    const HexCase cases[] = {
        {"ABC", 188},
        {"7", 7},
        {"1G", 16},
        {"", 0},
        {"ff", 255},
        {"Ff", 255},
        {"00", 0},
        {"80", 128},
        {" F", 15},
        {"F ", 240},
        {" ", 0},
        {"G", 0},
        {"\xD6\xD0", 0},
        {"1\x80", 16},
        {"\xBA"
         "A",
         10},
        {"12345", 69},
        {"-1", 1},
        {"$F", 15},
    };
    for (const HexCase& c : cases)
        EXPECT_EQ(HexStrToByte(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RegisterValueFromBoxes, FirstBoxIsTheHighBit)
{
    // The first box is bit 7, so boxes 1, 3, 5 and 6 set give 32 + 8 + 4 = 44.
    EXPECT_EQ(RegisterValueFromBoxes({true, false, false, false, false, false, false, false}), 128);
    EXPECT_EQ(RegisterValueFromBoxes({false, false, false, false, false, false, false, true}), 1);
    EXPECT_EQ(RegisterValueFromBoxes({true, false, false, false, false, false, false, true}), 129);
    EXPECT_EQ(RegisterValueFromBoxes({false, false, true, false, true, true, false, false}), 44);
    EXPECT_EQ(RegisterValueFromBoxes(std::vector<bool>(8, true)), 255);
    EXPECT_EQ(RegisterValueFromBoxes(std::vector<bool>(8, false)), 0);
    // More than eight boxes: the early ones are shifted out of the byte.
    EXPECT_EQ(RegisterValueFromBoxes({true, false, false, false, false, false, false, false, true}), 1);
    EXPECT_EQ(RegisterValueFromBoxes({}), 0);
}

TEST(RegisterValueFromDecimal, LowEightBitsOfTheIntegerReading)
{
    // The integer reading keeps its low eight bits, so 300 gives 44 and -1 gives 255; "$" and "0x"
    // prefixes are read as hex. Leading blanks pass but a trailing one gives 0. A value too large
    // to read also gives 0, not its low byte.
    const HexCase cases[] = {{"0", 0},    {"3", 3},     {"30", 30},   {"300", 44}, {"255", 255},      {"256", 0},
                             {"-1", 255}, {"$FF", 255}, {"0x1F", 31}, {"007", 7},  {"", 0},           {"abc", 0},
                             {" 5", 5},   {"5 ", 0},    {"+9", 9},    {"-256", 0}, {"99999999999", 0}};
    for (const HexCase& c : cases)
        EXPECT_EQ(RegisterValueFromDecimal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RegisterTexts, DecimalWithoutLeadingZeros)
{
    EXPECT_EQ(RegisterDecimalText(0), "0");
    EXPECT_EQ(RegisterDecimalText(7), "7");
    EXPECT_EQ(RegisterDecimalText(255), "255");
}

TEST(RegisterTexts, HexFollowsTheWidthOfTheTextBefore)
{
    const struct {
        int value;
        std::string before;
        std::string expected;
    } cases[] = {
        {1, "0", "1"},    {1, "81", "01"},    {0, "81", "0"},  {0, "0", "0"},         {0, "", "0"},
        {128, "0", "80"}, {129, "80", "81"},  {15, "f", "F"},  {30, "3", "1E"},       {44, "1E", "2C"},
        {3, "0", "3"},    {255, "", "FF"},    {1, " 8 ", "1"}, {1, "\t81\r\n", "01"}, {16, "G", "10"},
        {0, "100", "00"}, {5, "abcd", "005"},
    };
    // The text before is trimmed of blanks and control characters (" 8 " counts as one digit),
    // letters come out upper case, and a value needing more digits than the old text had gets
    // them, as 30 after "3" gives "1E".
    for (const auto& c : cases)
        EXPECT_EQ(RegisterHexText(static_cast<uint8_t>(c.value), c.before), c.expected)
            << c.value << " from \"" << c.before << '"';
}

TEST(RegisterTexts, CaretAfterTheTrimmedText)
{
    // The caret goes after the trimmed text, so " F " gives 1.
    EXPECT_EQ(RegisterHexCaret("F"), 1);
    EXPECT_EQ(RegisterHexCaret("2C"), 2);
    EXPECT_EQ(RegisterHexCaret(""), 0);
    EXPECT_EQ(RegisterHexCaret(" F "), 1);
}

} // namespace
