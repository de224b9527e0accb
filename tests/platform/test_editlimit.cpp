// The GBK length limit of an edit field: how much of a typed, pasted or committed text fits, cut
// between characters, whatever the field already holds.

#include "platform/editlimit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// One row of the fitInsertion table: kept is what the field already holds, inserted is the text
// being added, maxBytes is the GBK byte limit, and fits is the prefix of inserted that should be
// accepted.
struct Case {
    const char* name;
    std::u16string kept;
    std::u16string inserted;
    std::size_t maxBytes;
    std::u16string fits;
};

// Lets gtest print only the case name when a row fails, instead of dumping the code units of the
// UTF-16 strings.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class FitInsertion : public ::testing::TestWithParam<Case> {};

// Worked from the table: kept "a" takes 1 of 2 bytes, so only "b" of "bc" fits; U+6C49 needs 2
// bytes, so after "a" nothing of it fits, and a half character is never taken.
TEST_P(FitInsertion, CutsAtACharacterBoundary)
{
    const Case& c = GetParam();
    EXPECT_EQ(fitInsertion(c.kept, c.inserted, c.maxBytes), c.fits);
}

// clang-format off
const Case kCases[] = {
    {"two_ascii_fit",                 u"",        u"ab",           2, u"ab"},
    {"third_ascii_cut",               u"",        u"abc",          2, u"ab"},
    {"one_chinese_fits",              u"",        u"\u6C49",       2, u"\u6C49"},
    {"second_chinese_cut",            u"",        u"\u6C49\u5B57", 2, u"\u6C49"},
    {"chinese_after_ascii_no_room",   u"a",       u"\u6C49",       2, u""},
    {"never_half_a_character",        u"",        u"a\u6C49",      2, u"a"},
    {"ascii_after_chinese_no_room",   u"\u6C49",  u"x",            2, u""},
    {"room_left_by_kept",             u"a",       u"bc",           2, u"b"},
    {"kept_already_too_long",         u"-63-62",  u"7",            4, u""},
    {"nothing_inserted",              u"-63-62",  u"",             4, u""},
    {"decimal_field_of_four",         u"",        u"12345",        4, u"1234"},
    {"decimal_field_of_five",         u"",        u"123456",       5, u"12345"},
    {"chinese_in_decimal_field",      u"",        u"\u6C49\u6C49\u6C49", 4, u"\u6C49\u6C49"},
    {"euro_is_one_byte",              u"\u20AC",  u"\u20ACx",      2, u"\u20AC"},
    {"no_gbk_byte_counts_as_question",u"",        u"\u0400\u0400\u0400", 2, u"\u0400\u0400"},
    {"surrogate_pair_whole_or_not",   u"a",       u"\U00020000",   2, u"\U00020000"},
    {"surrogate_pair_not_split",      u"ab",      u"\U00020000",   2, u""},
    {"zero_limit",                    u"",        u"a",            0, u""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FitInsertion, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(GbkLength, CountsBytesOfTheGbkText)
{
    EXPECT_EQ(gbkLength(u""), 0u);
    EXPECT_EQ(gbkLength(u"ab"), 2u);
    EXPECT_EQ(gbkLength(u"\u6C49"), 2u);
    EXPECT_EQ(gbkLength(u"-63-62"), 6u);
    EXPECT_EQ(gbkLength(u"a\u6C49b"), 4u);
}

// One edit as the field sees it: before is the text before the edit, edited the text after it, and
// cursor the caret in edited, in UTF-16 units. text and newCursor are the expected field text and
// caret once limitEdit has cut what does not fit.
struct EditCase {
    const char* name;
    std::u16string before;
    std::u16string edited;
    std::size_t cursor;
    std::size_t maxBytes;
    std::u16string text;
    std::size_t newCursor;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

class LimitEdit : public ::testing::TestWithParam<EditCase> {};

// Only the inserted stretch is cut. In "paste_in_the_middle", "ad" becomes "abcd" with the caret
// at 3 and a limit of 3, so the inserted "bc" is cut to "b", giving "abd" with the caret at 2. An
// overlong text that is only shortened stays as it is, while anything typed into it is dropped.
TEST_P(LimitEdit, CutsOnlyWhatWentIn)
{
    const EditCase& c = GetParam();
    // The result carries both the kept text and the caret, and the two are checked separately, so
    // a right text with a caret in the wrong place still fails.
    const LimitedEdit result = limitEdit(c.before, c.edited, c.cursor, c.maxBytes);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(result.cursor, c.newCursor);
}

// clang-format off
const EditCase kEdits[] = {
    {"typed_within_limit",          u"a",       u"ab",            2, 2, u"ab",        2},
    {"third_letter_typed",          u"ab",      u"abc",           3, 2, u"ab",        2},
    {"letter_typed_in_front",       u"ab",      u"xab",           1, 2, u"ab",        0},
    {"paste_cut_at_end",            u"a",       u"abc",           3, 2, u"ab",        2},
    {"paste_over_selection",        u"ab",      u"\u6C49\u5B57",  2, 2, u"\u6C49",    1},
    {"chinese_after_letter",        u"a",       u"a\u6C49",       2, 2, u"a",         1},
    {"paste_in_front_repeats",      u"a",       u"aba",           2, 2, u"aa",        1},
    {"paste_in_the_middle",         u"ad",      u"abcd",          3, 3, u"abd",       2},
    {"deleting_an_overlong_text",   u"-63-62",  u"-63-6",         5, 4, u"-63-6",     5},
    {"typing_into_overlong_text",   u"-63-62",  u"-63-627",       7, 4, u"-63-62",    6},
    {"replacing_an_overlong_text",  u"-63-62",  u"12345",         5, 4, u"1234",      4},
    {"cursor_out_of_step",          u"",        u"abc",           0, 2, u"ab",        2},
    {"cursor_beyond_the_text",      u"",        u"abc",           9, 2, u"ab",        2},
    // The same high surrogate starts the old and the new character: still whole characters.
    {"pair_over_pair_of_one_plane", u"\U00020000", u"\U00020002\U00020003\U00020004", 6, 2, u"\U00020002\U00020003", 4},
    {"pair_replaced_out_of_step",   u"\U00020000", u"\U00020400", 0, 0, u"", 0},  // no half pair left behind
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, LimitEdit, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

} // namespace
