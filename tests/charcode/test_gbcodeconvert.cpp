// The six character code conversions: the documented cases, the integer reading at its edges
// (signs, hex forms, blanks, 32-bit limits), code units GBK cannot hold, and the round trips the
// character page relies on.

#include "charcode/GBCodeConvert.h"

#include "platform/codepage936.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Byte strings written as numbers, so that NUL bytes and high bytes read plainly in the tables.
std::string bytes(std::initializer_list<int> values)
{
    // Appends one char per value; callers pass 0 to 255, and a 0 becomes an embedded NUL that the
    // std::string keeps because its length is stored, not found by scanning for a terminator.
    std::string out;
    for (const int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// The GBK pair that the area code "2626" and the GBK code 47802 both produce in the table: 0xBA *
// 256 + 0xBA = 47616 + 186 = 47802, and 0xBA - 0xA0 = 26 for each byte.
const std::string kHan = bytes({0xBA, 0xBA}); // "汉" in GBK
// A string holding one NUL byte, built with bytes() because the literal "" would give an empty
// string. UnicodeToChar returns this for zero and for text it cannot read as an in-range integer,
// which the table keeps apart from the empty result of codes above 65535.
const std::string kNul = bytes({0x00});

using Conversion = std::string (*)(std::string_view);

// One row of the shared conversion table. It holds an identifier used as the test name, the
// conversion under test, its input and the exact bytes expected. Mixing five conversions in one
// table works only because all of them match the Conversion signature.
struct Case {
    const char* name;
    Conversion convert;
    // A std::string rather than const char*, so that inputs and expected results may contain NUL
    // bytes.
    std::string input;
    std::string expected;
};

// GoogleTest finds this overload through the namespace of Case and uses it to describe a failing
// row by its name instead of dumping input and expected bytes, which may hold NULs and high bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Each row of kCases becomes its own test. The instantiation's lambda names it from Case::name, so
// every name must be unique and made only of letters, digits and underscores.
class ByteConversion : public ::testing::TestWithParam<Case> {};

TEST_P(ByteConversion, GivesExpectedBytes)
{
    const Case& c = GetParam();
    // Whole strings are compared, length included. A row expecting "" fails if a NUL byte comes
    // back, and a row expecting kNul fails on an empty result.
    EXPECT_EQ(c.convert(c.input), c.expected);
}

// clang-format off
const Case kCases[] = {
    // Character to area-position code: two bytes exactly, each less 160 in the "00" form.
    {"CharToAreaCode_han",                 CharToAreaCode,  kHan,                       "2626"},
    {"CharToAreaCode_ab",                  CharToAreaCode,  "ab",                       "-63-62"},
    {"CharToAreaCode_one_byte",            CharToAreaCode,  "a",                        ""},
    {"CharToAreaCode_empty",               CharToAreaCode,  "",                         ""},
    {"CharToAreaCode_three_bytes",         CharToAreaCode,  "abc",                      ""},
    {"CharToAreaCode_first_level1",        CharToAreaCode,  bytes({0xB0, 0xA1}),        "1601"},
    {"CharToAreaCode_lowest_gb2312",       CharToAreaCode,  bytes({0xA1, 0xA1}),        "0101"},
    {"CharToAreaCode_single_digit_neg",    CharToAreaCode,  bytes({0x9B, 0xA0}),        "-0500"},
    {"CharToAreaCode_ff_ff",               CharToAreaCode,  bytes({0xFF, 0xFF}),        "9595"},
    {"CharToAreaCode_nul_nul",             CharToAreaCode,  bytes({0x00, 0x00}),        "-160-160"},
    {"CharToAreaCode_euro_a",              CharToAreaCode,  bytes({0x80, 0x61}),        "-32-63"},

    // Area-position code to character: both bytes always present.
    {"AreaCodeToChar_2626",                AreaCodeToChar,  "2626",                     kHan},
    {"AreaCodeToChar_1601",                AreaCodeToChar,  "1601",                     bytes({0xB0, 0xA1})},
    {"AreaCodeToChar_2600",                AreaCodeToChar,  "2600",                     bytes({0xBA, 0xA0})},
    {"AreaCodeToChar_9999",                AreaCodeToChar,  "9999",                     bytes({0x03, 0x03})},
    {"AreaCodeToChar_minus5",              AreaCodeToChar,  "-5",                       bytes({0xA0, 0x9B})},
    {"AreaCodeToChar_minus105",            AreaCodeToChar,  "-105",                     bytes({0x9F, 0x9B})},
    {"AreaCodeToChar_non_numeric",         AreaCodeToChar,  "abc",                      bytes({0xA0, 0xA0})},
    {"AreaCodeToChar_empty",               AreaCodeToChar,  "",                         ""},
    {"AreaCodeToChar_blank_only",          AreaCodeToChar,  " ",                        bytes({0xA0, 0xA0})},
    {"AreaCodeToChar_byte_zero",           AreaCodeToChar,  "-16000",                   bytes({0x00, 0xA0})},
    {"AreaCodeToChar_int_min",             AreaCodeToChar,  "-2147483648",              bytes({0x8C, 0x70})},
    {"AreaCodeToChar_int_max",             AreaCodeToChar,  "2147483647",               bytes({0xB4, 0xCF})},
    {"AreaCodeToChar_hex_all_ones",        AreaCodeToChar,  "$FFFFFFFF",                bytes({0xA0, 0x9F})},
    {"AreaCodeToChar_hex_33_bits",         AreaCodeToChar,  "$100000000",               bytes({0xA0, 0xA0})},
    {"AreaCodeToChar_out_of_int32",        AreaCodeToChar,  "2147483648",               bytes({0xA0, 0xA0})},
    {"AreaCodeToChar_leading_zero",        AreaCodeToChar,  "0101",                     bytes({0xA1, 0xA1})},

    // UTF-16 code to character through code page 936.
    {"UnicodeToChar_27721",                UnicodeToChar,   "27721",                    kHan},
    {"UnicodeToChar_dollar_hex",           UnicodeToChar,   "$6C49",                    kHan},
    {"UnicodeToChar_dollar_lower_hex",     UnicodeToChar,   "$6c49",                    kHan},
    {"UnicodeToChar_65",                   UnicodeToChar,   "65",                       "A"},
    {"UnicodeToChar_65536",                UnicodeToChar,   "65536",                    ""},
    {"UnicodeToChar_int_max",              UnicodeToChar,   "2147483647",               ""},
    {"UnicodeToChar_0",                    UnicodeToChar,   "0",                        kNul},
    {"UnicodeToChar_empty",                UnicodeToChar,   "",                         kNul},
    {"UnicodeToChar_non_numeric",          UnicodeToChar,   "abc",                      kNul},
    {"UnicodeToChar_minus1",               UnicodeToChar,   "-1",                       "?"},
    {"UnicodeToChar_65535",                UnicodeToChar,   "65535",                    "?"},
    {"UnicodeToChar_low16_of_negative",    UnicodeToChar,   "-65471",                   "A"},  // -65471 + 65536 = 65
    {"UnicodeToChar_int_min",              UnicodeToChar,   "-2147483648",              kNul},
    {"UnicodeToChar_hex_all_ones",         UnicodeToChar,   "$FFFFFFFF",                "?"},
    {"UnicodeToChar_hex_33_bits",          UnicodeToChar,   "$100000000",               kNul},
    {"UnicodeToChar_out_of_int32",         UnicodeToChar,   "2147483648",               kNul},
    {"UnicodeToChar_beyond_64_bits",       UnicodeToChar,   "99999999999999999999999",  kNul},
    {"UnicodeToChar_lone_high_surrogate",  UnicodeToChar,   "55296",                    "?"},
    {"UnicodeToChar_lone_low_surrogate",   UnicodeToChar,   "56320",                    "?"},
    {"UnicodeToChar_euro",                 UnicodeToChar,   "8364",                     bytes({0x80})},
    {"UnicodeToChar_not_in_gbk",           UnicodeToChar,   "1024",                     "?"},  // U+0400 has no GBK byte
    {"UnicodeToChar_soft_hyphen",          UnicodeToChar,   "173",                      "?"},  // default-ignorable, still "?"
    {"UnicodeToChar_byte_order_mark",      UnicodeToChar,   "65279",                    "?"},
    {"UnicodeToChar_leading_blank",        UnicodeToChar,   " 65",                      "A"},
    {"UnicodeToChar_trailing_blank",       UnicodeToChar,   "65 ",                      kNul},
    {"UnicodeToChar_plus_sign",            UnicodeToChar,   "+65",                      "A"},
    {"UnicodeToChar_0x_prefix",            UnicodeToChar,   "0x41",                     "A"},
    {"UnicodeToChar_x_prefix",             UnicodeToChar,   "X41",                      "A"},
    {"UnicodeToChar_sign_alone",           UnicodeToChar,   "-",                        kNul},
    {"UnicodeToChar_decimal_point",        UnicodeToChar,   "65.0",                     kNul},

    // Character to GBK code: first two bytes as one 16-bit number.
    {"CharToGbkCode_han",                  CharToGbkCode,   kHan,                       "47802"},
    {"CharToGbkCode_a",                    CharToGbkCode,   "a",                        "24832"},
    {"CharToGbkCode_ab",                   CharToGbkCode,   "ab",                       "24930"},
    {"CharToGbkCode_empty",                CharToGbkCode,   "",                         ""},
    {"CharToGbkCode_extra_bytes",          CharToGbkCode,   "abc",                      "24930"},
    {"CharToGbkCode_euro",                 CharToGbkCode,   bytes({0x80}),              "32768"},
    {"CharToGbkCode_ff_ff",                CharToGbkCode,   bytes({0xFF, 0xFF}),        "65535"},
    {"CharToGbkCode_nul_a",                CharToGbkCode,   bytes({0x00, 0x41}),        "65"},
    {"CharToGbkCode_nul",                  CharToGbkCode,   kNul,                       "0"},

    // GBK code to character: high byte, low byte, a leading 0 kept.
    {"GbkCodeToChar_47802",                GbkCodeToChar,   "47802",                    kHan},
    {"GbkCodeToChar_65",                   GbkCodeToChar,   "65",                       bytes({0x00, 0x41})},
    {"GbkCodeToChar_24832",                GbkCodeToChar,   "24832",                    bytes({0x61, 0x00})},
    {"GbkCodeToChar_65535",                GbkCodeToChar,   "65535",                    bytes({0xFF, 0xFF})},
    {"GbkCodeToChar_65536",                GbkCodeToChar,   "65536",                    ""},
    {"GbkCodeToChar_minus1",               GbkCodeToChar,   "-1",                       bytes({0x00, 0xFF})},
    {"GbkCodeToChar_minus257",             GbkCodeToChar,   "-257",                     bytes({0xFF, 0xFF})},
    {"GbkCodeToChar_minus65536",           GbkCodeToChar,   "-65536",                   bytes({0x00, 0x00})},
    {"GbkCodeToChar_empty",                GbkCodeToChar,   "",                         bytes({0x00, 0x00})},
    {"GbkCodeToChar_non_numeric",          GbkCodeToChar,   "han",                      bytes({0x00, 0x00})},
    {"GbkCodeToChar_int_min",              GbkCodeToChar,   "-2147483648",              bytes({0x00, 0x00})},
    {"GbkCodeToChar_hex_all_ones",         GbkCodeToChar,   "$FFFFFFFF",                bytes({0x00, 0xFF})},
    {"GbkCodeToChar_hex_33_bits",          GbkCodeToChar,   "$100000000",               bytes({0x00, 0x00})},
    {"GbkCodeToChar_out_of_int32",         GbkCodeToChar,   "2147483648",               bytes({0x00, 0x00})},
    {"GbkCodeToChar_2_pow_32_minus_1",    GbkCodeToChar,   "4294967295",               bytes({0x00, 0x00})},  // decimal: no wrap to -1
    {"GbkCodeToChar_below_int32",          GbkCodeToChar,   "-2147483649",              bytes({0x00, 0x00})},
    {"GbkCodeToChar_negative_hex",         GbkCodeToChar,   "-$1",                      bytes({0x00, 0xFF})},
    {"GbkCodeToChar_dollar_alone",         GbkCodeToChar,   "$",                        bytes({0x00, 0x00})},
    {"GbkCodeToChar_0x_alone",             GbkCodeToChar,   "0x",                       bytes({0x00, 0x00})},
    {"GbkCodeToChar_hex_0x",               GbkCodeToChar,   "0x1F",                     bytes({0x00, 0x1F})},
    {"GbkCodeToChar_hex_dollar_han",       GbkCodeToChar,   "$BABA",                    kHan},
    {"GbkCodeToChar_hex_above_16_bits",    GbkCodeToChar,   "$10000",                   ""},
    {"GbkCodeToChar_plus_sign",            GbkCodeToChar,   "+5",                       bytes({0x00, 0x05})},
    {"GbkCodeToChar_leading_blanks",       GbkCodeToChar,   "  65",                     bytes({0x00, 0x41})},
    {"GbkCodeToChar_trailing_blank",       GbkCodeToChar,   "65 ",                      bytes({0x00, 0x00})},
    {"GbkCodeToChar_inner_blank",          GbkCodeToChar,   "6 5",                      bytes({0x00, 0x00})},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ByteConversion, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// CharToUnicode takes UTF-16 text and returns the decimal value of its first code unit, ignoring
// the rest. Empty text gives "", not "0". For U+20000 the first unit is the high surrogate 0xD840,
// which is 55296 + 64 = 55360.
TEST(CharToUnicode, FirstCodeUnitOnly)
{
    // The text is UTF-16 so that NUL and lone surrogates can be written as single code units.
    struct UnicodeCase {
        std::u16string text;
        std::string expected;
    };
    // clang-format off
    const UnicodeCase cases[] = {
        {u"\u6C49",                     "27721"},
        {u"ab",                         "97"},
        {u"",                           ""},
        {std::u16string(1, u'\0'),      "0"},
        {u"\uFFFF",                     "65535"},
        {u"\U00020000",                 "55360"},   // a surrogate pair: the high half only
        {std::u16string{u'\xD800', u'a', u'b'}, "55296"},   // a lone surrogate is still a code unit
        {std::u16string{u'\xDC00'},     "56320"},
    };
    // clang-format on
    for (const UnicodeCase& c : cases) {
        // Labels a failure with the expected decimal, since the input may hold units that do not
        // print.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CharToUnicode(c.text), c.expected);
    }
}

// Writes area and position as two decimal digits each. Area 1, position 1 gives "0101", and area
// 26, position 26 gives "2626". Both values must stay within 0 to 99, or a character other than a
// digit appears.
std::string twoDigitCode(int area, int position)
{
    return std::string{static_cast<char>('0' + area / 10), static_cast<char>('0' + area % 10),
                       static_cast<char>('0' + position / 10), static_cast<char>('0' + position % 10)};
}

// The character page turns each code into a character and reads the code back from it.
TEST(RoundTrip, EveryGb2312AreaCodeComesBack)
{
    // Areas and positions 1 to 94 inclusive cover every cell of the GB2312 grid, 8836 codes in
    // all.
    for (int area = 1; area <= 94; ++area) {
        for (int position = 1; position <= 94; ++position) {
            const std::string code = twoDigitCode(area, position);
            const std::string character = AreaCodeToChar(code);
            // Every code must give exactly two bytes, with no NUL cut and no extra byte.
            ASSERT_EQ(character.size(), 2u) << code;
            // Each byte is 0xA0 plus its number. Area 16 gives 0xB0, matching the "1601" row of
            // the table.
            ASSERT_EQ(static_cast<unsigned char>(character[0]), 0xA0 + area) << code;
            ASSERT_EQ(static_cast<unsigned char>(character[1]), 0xA0 + position) << code;
            // The reverse conversion must rebuild the same four digits, leading zeros included, so
            // area 1, position 1 reads back as "0101" and not "101".
            ASSERT_EQ(CharToAreaCode(character), code);
        }
    }
}

// Walks all 65536 values. GbkCodeToChar must always return two bytes, high byte first, and
// CharToGbkCode must read them back as the same decimal. That includes n = 0, whose pair is two
// NUL bytes, and n = 65, whose pair starts with a NUL.
TEST(RoundTrip, EveryBytePairGbkCodeComesBack)
{
    for (int n = 0; n <= 65535; ++n) {
        // std::to_string gives plain decimal with no sign or leading zeros, the form CharToGbkCode
        // returns, so the check is a text comparison.
        const std::string code = std::to_string(n);
        const std::string character = GbkCodeToChar(code);
        // Checked before the read-back, so a short result stops this value before CharToGbkCode
        // sees it.
        ASSERT_EQ(character.size(), 2u) << code;
        ASSERT_EQ(CharToGbkCode(character), code);
    }
}

// Every CJK ideograph of the basic block is in GBK: its code goes to GBK bytes and, read back to
// UTF-16 as the character page does, gives the same code; so does printable ASCII as one byte.
TEST(RoundTrip, UnicodeCodesOfGbkCharactersComeBack)
{
    // Sends a code unit to GBK bytes, asserts how many bytes came out, then decodes them back to
    // UTF-16 with utf16FromGbk and reads the first unit's decimal. That decimal must equal the
    // starting code. A failed ASSERT leaves only the lambda, so the loops go on to the next unit.
    const auto check = [](int unit, std::size_t byteCount) {
        const std::string code = std::to_string(unit);
        const std::string character = UnicodeToChar(code);
        ASSERT_EQ(character.size(), byteCount) << code;
        // The comparison goes through the code page decoder rather than comparing bytes, so a unit
        // that GBK replaced with "?" would read back as 63 and fail here.
        ASSERT_EQ(CharToUnicode(utf16FromGbk(character)), code);
    };
    // Both ends are inclusive. Each ideograph is expected to come out as a two-byte GBK character.
    for (int unit = 0x4E00; unit <= 0x9FA5; ++unit)
        check(unit, 2);
    // Space (0x20) through tilde (0x7E) each come out as one byte.
    for (int unit = 0x20; unit <= 0x7E; ++unit)
        check(unit, 1);
}

} // namespace
