/*
 * Table-driven tests for the numtext readers and writers. readDecimal and readInteger must accept
 * the whole text or give nullopt. strToFloatDef and strToIntDef are checked against the same
 * tables and must return their default exactly where the reader fails. formatFixed, floatToStr and
 * intToHex are checked for rounding, sign and the choice between plain and exponent form. A
 * round-trip test ties floatToStr back to readDecimal, and hexDigitValue and trimmedText are
 * checked on small exhaustive sets.
 */
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// Both feed the formatting tables, which expect "0" for every non-finite value.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- reading a decimal number ----

struct DecimalCase {
    const char* text;
    // nullopt means the text must be rejected.
    std::optional<double> expected;
};

// Accepted: blanks and tabs around the number, a leading sign, a missing integer or fraction part
// but not both, and an exponent with an optional sign. Rejected: hex, "$", a comma, "inf" or
// "nan", and trailing text. Overflow such as "1e400" is rejected, while underflow gives 0.
const DecimalCase kDecimalCases[] = {
    {"12", 12.0},
    {"  12.5  ", 12.5},
    {"\t3\t", 3.0},
    {"+1.5", 1.5},
    {"-1.5", -1.5},
    {".5", 0.5},
    {"5.", 5.0},
    {"-.25", -0.25},
    {"1e3", 1000.0},
    {"1E-3", 0.001},
    {"1.5e+2", 150.0},
    {"100.4", 100.4},
    {"0011.0592", 11.0592},
    {"1e-400", 0.0}, // underflow reads as the nearest value, 0
    {"-0", -0.0},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {".", std::nullopt},
    {"-", std::nullopt},
    {"+.", std::nullopt},
    {"1.2.3", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"e5", std::nullopt},
    {".e5", std::nullopt},
    {"1 2", std::nullopt},
    {"1,5", std::nullopt},
    {"0x10", std::nullopt},
    {"$10", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"1e+-2", std::nullopt},
    {"1e2.5", std::nullopt},
    {"12abc", std::nullopt},
    {"1e400", std::nullopt},
    {"-1e400", std::nullopt},
    {"1e99999999999999999999", std::nullopt},
};

class ReadDecimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(ReadDecimal, ReadsWholeTextOrNothing)
{
    const DecimalCase& c = GetParam();
    const std::optional<double> got = readDecimal(c.text);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (c.expected) {
        EXPECT_EQ(*got, *c.expected) << '"' << c.text << '"';
        // signbit is compared because -0.0 == 0.0, so EXPECT_EQ alone could not tell "-0" read as
        // -0.0 from +0.0.
        EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected)) << '"' << c.text << '"';
        // No row reads as 7.0, so the default can come back only where the reader failed.
        EXPECT_EQ(strToFloatDef(c.text, 7.0), *c.expected);
    } else {
        EXPECT_EQ(strToFloatDef(c.text, 7.0), 7.0) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReadDecimal, testing::ValuesIn(kDecimalCases));

// ---- reading an integer ----

struct IntegerCase {
    const char* text;
    std::optional<int32_t> expected;
};

// Hex is marked by "$", "x", "X", "0x" or "0X" after the sign, and a hex value is taken as a
// 32-bit pattern: "$FFFFFFFF" is -1, and "-$FFFFFFFF" negates that to 1. A decimal value must fit
// int32_t itself, so "2147483648" fails. Leading blanks are allowed.
const IntegerCase kIntegerCases[] = {
    {"0", 0},
    {"2400", 2400},
    {"00012", 12},
    {"  -45", -45},
    {"+7", 7},
    {"$FF", 255},
    {"$ff", 255},
    {"x1F", 31},
    {"X1f", 31},
    {"0x10", 16},
    {"0X10", 16},
    {" -$10", -16},
    {"$7FFFFFFF", INT32_MAX},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"-$FFFFFFFF", 1},
    {"$0000000001", 1},
    {"2147483647", INT32_MAX},
    {"-2147483648", INT32_MIN},
    {"$100000000", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"12 ", std::nullopt}, // a trailing blank is not allowed
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"1.0", std::nullopt},
    {"1e3", std::nullopt},
    {"0x-1", std::nullopt},
    {"0x1G", std::nullopt},
    {"--1", std::nullopt},
    {"$ 1", std::nullopt},
};

class ReadInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadInteger, ReadsWholeTextOrNothing)
{
    const IntegerCase& c = GetParam();
    EXPECT_EQ(readInteger(c.text), c.expected) << '"' << c.text << '"';
    // -99 is not the value of any readable row, so it shows up only where readInteger gave
    // nullopt.
    EXPECT_EQ(strToIntDef(c.text, -99), c.expected.value_or(-99)) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, ReadInteger, testing::ValuesIn(kIntegerCases));

// ---- display patterns "0.##" ... ----

struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

// decimals is the most digits written after the point. Trailing zeros and a bare point are
// dropped, so 4.504 with 2 decimals gives "4.5" and 2.5 with 0 decimals gives "3". Very large
// decimal counts add nothing beyond the value's own digits.
const FixedCase kFixedCases[] = {
    // Error field of the baud-rate page, "0.##".
    {0.16025641025641, 2, "0.16"},
    {4.504, 2, "4.5"},
    {8.50694444444444, 2, "8.51"},
    {92.16, 2, "92.16"},
    {0.125, 2, "0.13"},       // exact tie: away from zero, not to even
    {-0.005, 2, "-0.01"},     // away from zero on the negative side too
    {0.995, 2, "0.99"},       // the double lies below the tie in its 18 digits
    {1000.005, 2, "1000.01"}, // below the tie in binary, a tie in its 18 digits
    {-1000.005, 2, "-1000.01"},
    {2.5, 0, "3"},
    {99.995, 2, "100"}, // carry into a new integer digit
    {9.9999, 2, "10"},
    {0, 2, "0"},
    {-0.0, 2, "0"},
    {-0.004, 2, "0"}, // rounds to zero: no sign
    {1e17, 2, "100000000000000000"},
    {999999999999999872.0, 2, "999999999999999872"},
    // Delay deviations and crystal values, "0.#####".
    {0.078125, 5, "0.07813"},
    {0.0833333, 5, "0.08333"},
    {1.0850694444, 5, "1.08507"},
    {1.0 / 11.0592, 5, "0.09042"},
    // Timer error, "0.##########".
    {0.4340277777777, 10, "0.4340277778"},
    {-0.4, 10, "-0.4"},
    // Delay deviation, "0.############".
    {-0.5, 12, "-0.5"},
    {-3.25, 12, "-3.25"},
    {-0.0850694444444444, 12, "-0.085069444444"},
    {-0.0000000000006, 12, "-0.000000000001"},
    {-0.00000000000025, 12, "0"},
    {-0.0000000000005, 12, "0"}, // 18 digits: -4.99999999999999990E-13, no tie
    {123.000000000001, 12, "123.000000000001"},
    {1.25, 1000000000, "1.25"},
    // 1e18 and above: general form.
    {1e18, 2, "1E18"},
    {-1.5e20, 5, "-1.5E20"},
    // Non-finite input is never written as such.
    {kInf, 2, "0"},
    {-kInf, 12, "0"},
    {kNaN, 5, "0"},
};

class FormatFixed : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixed, RoundsHalfAwayOnEighteenDigits)
{
    const FixedCase& c = GetParam();
    // The message prints the value and decimals, since the table rows have no names.
    EXPECT_EQ(formatFixed(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals << " decimals";
}

INSTANTIATE_TEST_SUITE_P(Table, FormatFixed, testing::ValuesIn(kFixedCases));

// 5e-324 is the smallest positive double, and its first significant digit is the 324th decimal.
// With 400 decimals all 18 rounded digits show, and a billion decimals gives the same text. With
// 323 decimals it rounds to "0". With 324 decimals the single kept digit 4 is followed by a 9, so
// it rounds up to 5.
TEST(FormatFixedLimits, EveryDigitOfTheSmallestDoubleFitsInTheCap)
{
    const std::string all = formatFixed(5e-324, 400);
    EXPECT_EQ(all, "0." + std::string(323, '0') + "494065645841246544");
    EXPECT_EQ(formatFixed(5e-324, 1000000000), all);
    EXPECT_EQ(formatFixed(5e-324, 323), "0");
    EXPECT_EQ(formatFixed(-5e-324, 324), "-0." + std::string(323, '0') + "5");
}

// ---- general form ----

struct GeneralCase {
    double value;
    const char* expected;
};

// The delay page's range values: the longest delay (8506441218 machine cycles) at several
// machine cycles, computed the way the program computes them.
const GeneralCase kGeneralCases[] = {
    {8506441218.0 * 120000.0, "1.02077294616E15"},
    {8506441218.0 * (12.0 / 11.0592), "9230079446.61458"},
    {8506441218.0 / 12.0, "708870101.5"},
    {8506441218.0 * 0.9375, "7974788641.875"},
    {12000000.0 / 4992.0, "2403.84615384615"},
    {1.0 / 6.0, "0.166666666666667"},
    {12000000.0 / 1152.0, "10416.6666666667"},
    {12000000.0 / 1344.0, "8928.57142857143"},
    {122.0703125, "122.0703125"},
    {0, "0"},
    {-0.0, "0"},
    {100, "100"},
    {-2.5, "-2.5"},
    {0.1 + 0.2, "0.3"},
    {1e14, "100000000000000"},
    {999999999999999.0, "999999999999999"},
    {999999999999999.875, "1E15"}, // rounds up to 16 digits: exponent form
    {1e15, "1E15"},
    {123456789012345678.0, "1.23456789012346E17"},
    {0.0001, "0.0001"},
    {std::nextafter(0.0001, 0.0), "0.0001"}, // below 1E-4, rounds up to it: plain form
    {0.00001, "1E-5"},
    {0.000015, "1.5E-5"},
    {-1e-300, "-1E-300"},
    {5e-324, "4.94065645841247E-324"},
    {1000.000000000245, "1000.00000000025"}, // a tie in its 18 digits: away from zero
    {kInf, "0"},
    {-kInf, "0"},
    {kNaN, "0"},
};

class FloatToStr : public testing::TestWithParam<GeneralCase> {};

// floatToStr keeps 15 significant digits and drops trailing zeros. Plain form covers results from
// 1E-4 up to just below 1E15 after rounding; outside that it writes "dE±n" with no plus sign and
// no leading zeros in the exponent, e.g. 1e15 gives "1E15" and 0.00001 gives "1E-5".
TEST_P(FloatToStr, FifteenSignificantDigits)
{
    const GeneralCase& c = GetParam();
    EXPECT_EQ(floatToStr(c.value), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Table, FloatToStr, testing::ValuesIn(kGeneralCases));

TEST(FloatToStrRoundTrip, FifteenDigitTextReadsBackToTheSameText)
{
    // The baud-rate page stores the actual rate as text and reads it back for the error.
    for (double v : {2403.84615384615, 4464.28571428571, 1.02077294616e15, 1e-5, 0.166666666666667}) {
        // The text is read back and written again. Only the text has to repeat; the double read
        // back need not equal v.
        const std::string s = floatToStr(v);
        const std::optional<double> back = readDecimal(s);
        ASSERT_TRUE(back.has_value()) << s;
        // Writing the value read back must give the first text again, so storing the rate as text
        // and reading it back is stable.
        EXPECT_EQ(floatToStr(*back), s);
    }
}

// ---- hexadecimal text ----

struct HexCase {
    // digits is a minimum width: zeros are added in front up to it, and longer values are never
    // cut, e.g. 0xABC with 2 gives "ABC".
    int64_t value;
    int digits;
    const char* expected;
};

// Negative values come out as their 32-bit two's complement, e.g. -4464 gives "FFFFEE90".
const HexCase kHexCases[] = {
    {65436, 4, "FF9C"},
    {156, 4, "009C"},
    {65536, 4, "10000"},
    {-1, 4, "FFFFFFFF"},
    {-4464, 4, "FFFFEE90"},
    {0, 4, "0000"},
    {0, 0, "0"},
    {255, 2, "FF"},
    {0xABC, 2, "ABC"},
    {0x100000001LL, 4, "0001"}, // only the low 32 bits count
};

class IntToHex : public testing::TestWithParam<HexCase> {};

TEST_P(IntToHex, UpperCaseZeroPadded)
{
    const HexCase& c = GetParam();
    EXPECT_EQ(intToHex(c.value, c.digits), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, IntToHex, testing::ValuesIn(kHexCases));

TEST(HexDigitValue, EitherCaseAndNothingElse)
{
    const std::string digits = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(hexDigitValue(digits[i]), i);
        EXPECT_EQ(hexDigitValue(static_cast<char>(std::toupper(static_cast<unsigned char>(digits[i])))), i);
    }
    // The rejected characters include the neighbours of the digit and letter ranges in ASCII ('/',
    // ':', '@', '`', 'g', 'G') and a byte above 0x7F.
    for (const char c : {'g', 'G', ' ', '$', 'x', '\0', '/', ':', '@', '`', '\xBA'})
        EXPECT_EQ(hexDigitValue(c), -1) << int(static_cast<unsigned char>(c));
}

// Blanks, tabs, CR, LF and NUL are stripped at both ends. Inner blanks, DEL (0x7F) and GBK lead
// and trail bytes stay.
TEST(TrimmedText, BlanksAndControlCharactersAtBothEnds)
{
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {{"12", "12"},
                 {" 12 ", "12"},
                 {"\t12\r\n", "12"},
                 {"1 2", "1 2"},
                 {"", ""},
                 {" \t\r\n", ""},
                 {std::string("\0"
                              "5",
                              2),
                  "5"},
                 {"\x7F"
                  "5",
                  "\x7F"
                  "5"},
                 {"\xBA\xBA ", "\xBA\xBA"}};
    for (const auto& c : cases)
        EXPECT_EQ(trimmedText(c.text), c.expected);
}

} // namespace
