// Code page 936 conversion: the bytes of Chinese and ASCII text, what GBK cannot hold, NUL, the
// euro byte, and the way back.

#include "platform/codepage936.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Case {
    const char* name;
    std::u16string utf16;
    std::string gbk;
};

class CodePage936 : public ::testing::TestWithParam<Case> {};

TEST_P(CodePage936, Utf16ToGbk)
{
    EXPECT_EQ(gbkFromUtf16(GetParam().utf16), GetParam().gbk);
}

const Case kCases[] = {
    {"han", u"\u6C49", "\xBA\xBA"},
    {"ascii", u"ab", "ab"},
    {"first level-1 character", u"\u554A", "\xB0\xA1"},
    {"nul", std::u16string(1, u'\0'), std::string(1, '\0')},
    {"euro", u"\u20AC", "\x80"},
    {"ideographic full stop", u"\u3002", "\xA1\xA3"},
    {"not in gbk", u"\uFFFF", "?"},
    {"lone high surrogate", u"\xD800", "?"},
    {"lone low surrogate",
     u"a\xDC00"
     "b",
     "a?b"},
    {"empty", u"", ""},
    // Characters Unicode calls default-ignorable are no exception: they are not dropped.
    {"soft hyphen", u"a\u00ADb", "a?b"},
    {"zero width space", u"\u200B", "?"},
    {"byte order mark", u"\uFEFF", "?"},
    {"hangul filler", u"\u3164", "?"},
    // A surrogate pair is one character: one "?".
    {"surrogate pair", u"a\U00020000b", "a?b"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CodePage936, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(CodePage936, RoundTripThroughUtf8)
{
    const std::string text = "中断向量表 ABC 0003H";
    const std::string gbk = gbkFromUtf8(text);
    EXPECT_EQ(gbk.substr(0, 4), "\xD6\xD0\xB6\xCF");
    EXPECT_EQ(utf8FromGbk(gbk), text);
}

TEST(CodePage936, BytesThatAreNoCharacter)
{
    // A lead byte without its trail byte, and a pair GBK leaves unassigned, still give text.
    EXPECT_FALSE(utf16FromGbk("\xBA").empty());
    EXPECT_EQ(utf16FromGbk("\xBA\xBA"), u"\u6C49");
    EXPECT_EQ(utf16FromGbk(std::string("\x00\x41", 2)), std::u16string(u"\0A", 2));
    EXPECT_EQ(utf16FromGbk("\x80"), u"\u20AC");
}

// Every code unit gives text: one or two GBK bytes, or "?" where GBK has none.
TEST(CodePage936, NoCodeUnitVanishes)
{
    for (uint32_t u = 0; u <= 0xFFFF; ++u) {
        const char16_t unit = static_cast<char16_t>(u);
        const std::string gbk = gbkFromUtf16(std::u16string_view(&unit, 1));
        ASSERT_TRUE(gbk.size() == 1 || gbk.size() == 2) << "U+" << std::hex << u;
        if (gbk != "?") {
            EXPECT_EQ(utf16FromGbk(gbk), std::u16string(1, unit)) << "U+" << std::hex << u;
        }
    }
}

} // namespace
