// The stored-page byte rules: how line ends and NUL bytes come out, and which names match.

#include "reference/storedpage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One parameterised case: the gtest name suffix, the stored bytes, and the text expected after
// normalising.
struct LineCase {
    const char* name;
    std::string stored;
    std::string text;
};

class StoredPageLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(StoredPageLines, EveryLineEndsWithCrLf)
{
    EXPECT_EQ(normaliseStoredPage(GetParam().stored), GetParam().text);
}

using namespace std::string_literals;

// CR, LF and CR LF each count as one line end, written as CR LF. LF CR and CR CR LF count as two.
// A missing final line end is added except on empty input. The first NUL ends the text, and a CR
// just before it still becomes CR LF. The s suffix keeps the bytes after a NUL, since a plain
// literal would build a string that stops at it.
const LineCase kLineCases[] = {
    {"Empty", "", ""},
    {"OneLineWithoutEnd", "<b>", "<b>\r\n"},
    {"CrLfKept", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"MissingLastLineEnd", "a\r\nb", "a\r\nb\r\n"},
    {"LoneLf", "a\nb\n", "a\r\nb\r\n"},
    {"LoneCr", "a\rb\r", "a\r\nb\r\n"},
    {"LoneCrAtTheEnd", "a\r", "a\r\n"},
    {"LfCrIsTwoLineEnds", "a\n\rb", "a\r\n\r\nb\r\n"},
    {"CrCrLfIsTwoLineEnds", "a\r\r\nb", "a\r\n\r\nb\r\n"},
    {"EmptyLinesKept", "\r\n\n\r", "\r\n\r\n\r\n"},
    {"MixedEnds", "a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
    {"NulEndsTheText", "ab\0cd\r\n"s, "ab\r\n"},
    {"NulAfterALineEnd", "ab\r\n\0cd"s, "ab\r\n"},
    {"NulFirst", "\0ab"s, ""},
    {"NulBetweenCrAndLf", "ab\r\0\ncd"s, "ab\r\n"},
    {"GbkBytesUntouched", "\xD6\xD0\xCE\xC4\n\xBA\xBA", "\xD6\xD0\xCE\xC4\r\n\xBA\xBA\r\n"},
};

// Uses each case's own name, so a failure is reported as, for example,
// Reference/StoredPageLines.EveryLineEndsWithCrLf/LoneCr.
INSTANTIATE_TEST_SUITE_P(Reference, StoredPageLines, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* stored;
    const char* wanted;
    bool matches;
};

TEST(StoredPageName, MatchesWithoutRegardToAsciiCase)
{
    // The whole name must match, with case folding limited to ASCII letters. Prefixes, trailing
    // spaces and a digit 1 against a letter l all fail.
    const NameCase cases[] = {
        {"ASM51", "ASM51", true},
        {"ASM51", "asm51", true},
        {"ASM51_8CODE", "Asm51_8Code", true},
        {"C51_SYMBOL", "c51_symbol", true},
        {"ASM51", "asm5", false},
        {"ASM51", "asm51 ", false},
        {"ASM51", "asm51.htm", false},
        {"ASM51", "", false},
        {"ASM51", "asm5l", false},
        // Only ASCII letters fold: '_' is not a lower-case '\x7F', and bytes above 127 must be equal.
        {"C51_KEY", "C51\x7FKEY", false},
        {"\xC3\x84", "\xC3\xA4", false},
        {"\xC3\x84", "\xC3\x84", true},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(storedNameMatches(c.stored, c.wanted), c.matches) << c.stored << " / " << c.wanted;
}

TEST(StoredPageName, ComparesTheWholeNameIncludingNul)
{
    using namespace std::string_view_literals;
    // A string_view literal counts the NUL in its length, so "ASM51\0" is six bytes and must not
    // match the five-byte name. A comparison that stopped at the NUL would report a match.
    EXPECT_FALSE(storedNameMatches("ASM51"sv, "ASM51\0"sv));
    EXPECT_FALSE(storedNameMatches("ASM51"sv, "ASM\0"sv));
}

} // namespace
