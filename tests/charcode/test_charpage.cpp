// What the character code page shows beside its widgets: the hexadecimal column and the text of
// a result field cut at its first NUL byte.

#include "charcode/charpage.h"

#include "platform/codepage936.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodeHexText, IntegerReadingInAtLeastFourUpperCaseDigits)
{
    struct Case {
        const char* decimal;
        const char* hex;
    };
    // clang-format off
    const Case cases[] = {
        {"2626",        "0A42"},      // the area-position code as one number, not its two bytes
        {"27721",       "6C49"},
        {"47802",       "BABA"},
        {"1601",        "0641"},
        {"65",          "0041"},
        {"24832",       "6100"},
        {"99999",       "1869F"},     // more digits where the value needs them
        {"-1",          "FFFFFFFF"},  // two's complement in eight digits
        {"-63-62",      "0000"},      // no integer: 0
        {"",            "0000"},
        {"$6C49",       "6C49"},
        {"$ffffffff",   "FFFFFFFF"},
        {"-2147483648", "80000000"},
        {"2147483648",  "0000"},      // beyond 32 bits signed: 0
        {" 97",         "0061"},
        {"97 ",         "0000"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimal);
        EXPECT_EQ(codeHexText(c.decimal), c.hex);
    }
}

TEST(ShownCharText, UpToTheFirstNulByte)
{
    struct Case {
        std::string bytes;
        std::u16string shown;
    };
    // clang-format off
    const Case cases[] = {
        {"\xBA\xBA",                 u"\u6C49"},
        {"\xB0\xA1",                 u"\u554A"},
        {"ab",                       u"ab"},
        {"a",                        u"a"},
        {"?",                        u"?"},
        {std::string("\0\x41", 2),   u""},     // begins with NUL: empty
        {std::string("a\0", 2),      u"a"},    // second byte NUL: the first alone
        {std::string("\0", 1),       u""},
        {std::string("\xBA\0\xBA", 3), u"\uFFFD"},  // a lead byte cut off by the NUL stays alone
        {"",                         u""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(shownCharText(c.bytes), c.shown);
    }
}

// A pair that is no GBK character shows what the code page conversion makes of those two bytes
// alone: nothing from before or after them, never more than two code units.
TEST(ShownCharText, PairsOutsideGbkShowAsTheConversionMakesThem)
{
    for (const std::string pair : {"\xA0\xA0", "\x81\x3F", "\xFF\xFF", "\x03\x03", "\x80\x80", "\xA1\x20"}) {
        SCOPED_TRACE(pair);
        const std::u16string shown = shownCharText(pair);
        EXPECT_EQ(shown, utf16FromGbk(pair));
        EXPECT_GE(shown.size(), 1u);
        EXPECT_LE(shown.size(), 2u);
    }
}

} // namespace
