/*
 * Checks the baud-rate arithmetic and the UART example texts generated from its results. A table
 * feeds CalcBaudReload a crystal, clocks per machine cycle and wanted rate, passes the reload byte
 * to CalcBaudRate and that rate to CalcBaudError. The rate is compared as floatToStr text and the
 * error at four significant digits. Further tables cover inputs that give no reload byte, the
 * error's edge cases and the halving for SMOD. The last part builds the assembly and C programs,
 * splits them at CRLF, and checks whole texts or single lines by index.
 */
#include "calc/combaudrate.h"

#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string fourDigits(double v)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 4);
    return std::string(buf, res.ptr);
}

// ---- reload, actual rate, error ----

struct BaudCase {
    double oscMHz;
    int32_t clocks;
    // May be negative: for -2400 at 12 MHz and 12 clocks, Q is -13.02 and rounds to -13, so the
    // reload is (256 + 13) mod 256 = 13. Divisor 243 then gives 128.6 bps, and the error is |128.6
    // + 2400| / 2400 = 105.4 percent.
    int32_t baud;
    uint8_t reload;
    const char* rate;  // general form, 15 digits
    const char* error; // percent, four significant digits
};

// In these rows Q = osc * 1e6 / baud / 32 / clocks is rounded half to even and the reload is 256
// minus that, mod 256. For the first row, Q = 12e6 / 2400 / 32 / 12 = 13.02, which rounds to 13
// and gives reload 243. The rate is then 12e6 / 32 / 12 / 13 = 2403.85, 0.1603 percent above 2400.
// With 13750 the quotient is 53 * 256 + 182, so the reload is 256 - 182 = 74.
const BaudCase kBaudCases[] = {
    {12, 12, 2400, 243, "2403.84615384615", "0.1603"},
    {11.0592, 12, 9600, 253, "9600", "0"},
    {11.0592, 6, 19200, 253, "19200", "0"},
    {12, 12, 2500, 244, "2604.16666666667", "4.167"},   // Q = 12.5: to even, 12
    {12, 12, 12500, 254, "15625", "25"},                // Q = 2.5: to even, 2
    {12, 12, 62500, 0, "122.0703125", "99.8"},          // Q = 0.5: to even, 0
    {11.0592, 4, 19200, 251, "17280", "10"},            // Q just above 4.5
    {11.0592, 12, 57600, 255, "28800", "50"},           // Q just above 0.5
    {9.216, 4, 9600, 249, "10285.7142857143", "7.143"}, // Q just below 7.5
    {33, 1, 75, 74, "5666.20879120879", "7455"},        // X = 13750 wraps
    {12, 12, -2400, 13, "128.600823045268", "105.4"},
    {12, 12, 9600, 253, "10416.6666666667", "8.507"},
    {12, 12, 4800, 249, "4464.28571428571", "6.994"},
    {11.0592, 12, 115200, 0, "112.5", "99.9"},
    {11.0592, 1, 115200, 253, "115200", "0"},
};

class BaudTable : public testing::TestWithParam<BaudCase> {};

TEST_P(BaudTable, ReloadRateAndError)
{
    const BaudCase& c = GetParam();
    const std::optional<uint8_t> reload = CalcBaudReload(c.clocks, c.baud, c.oscMHz);
    ASSERT_TRUE(reload.has_value());
    EXPECT_EQ(*reload, c.reload);
    const double rate = CalcBaudRate(static_cast<uint8_t>(c.clocks), *reload, c.oscMHz);
    EXPECT_EQ(floatToStr(rate), c.rate);
    const std::optional<double> error = CalcBaudError(rate, c.baud);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(fourDigits(*error), c.error);
}

INSTANTIATE_TEST_SUITE_P(Table, BaudTable, testing::ValuesIn(kBaudCases));

TEST(CalcBaudReload, NearTiesPartFromPlainDoubleEvaluation)
{
    // In plain double arithmetic these quotients land exactly on .5 and would round the other
    // way; the table above expects the extended result. Check that they really are ties here,
    // so the table cases keep their meaning.
    struct Near {
        double osc;
        int clocks;
        int baud;
        double doubleQ;
    };
    const Near cases[] = {{11.0592, 4, 19200, 4.5}, {11.0592, 12, 57600, 0.5}, {9.216, 4, 9600, 7.5}};
    for (const Near& n : cases) {
        // The volatile read stops the compiler from folding the division chain at compile time, so
        // the quotient is worked out at run time.
        volatile double osc = n.osc;
        const double q = osc * 1000000.0 / n.baud / 32 / n.clocks;
        EXPECT_EQ(q, n.doubleQ) << n.osc << " " << n.baud;
    }
}

struct NoReloadCase {
    int32_t clocks;
    int32_t baud;
    double oscMHz;
};

// Each row gives no reload: zero baud, zero clocks, infinite or NaN crystal, or a quotient too
// large for a signed 64-bit integer. The 2^68 MHz rows land exactly on 2^63, one past the largest
// positive value; in the second row the two signs cancel to give +2^63.
const NoReloadCase kNoReloadCases[] = {
    {12, 0, 12},
    {12, 0, 0},
    {1, 2400, 1e300},
    {1, 1, 1e30},
    {12, 2400, kInf},
    {12, 2400, -kInf},
    {12, 2400, kNaN},
    {0, 2400, 12},
    // 2^68 MHz at 1T: Q = 2^63 * 1e6 / baud; exactly 2^63 for 1000000 bps.
    {1, 1000000, 295147905179352825856.0},
    {1, -1000000, -295147905179352825856.0},
};

class NoReload : public testing::TestWithParam<NoReloadCase> {};

TEST_P(NoReload, GivesNoValue)
{
    const NoReloadCase& c = GetParam();
    EXPECT_FALSE(CalcBaudReload(c.clocks, c.baud, c.oscMHz).has_value())
        << c.clocks << " " << c.baud << " " << c.oscMHz;
}

INSTANTIATE_TEST_SUITE_P(Table, NoReload, testing::ValuesIn(kNoReloadCases));

TEST(CalcBaudReload, LargestQuotientsStillGiveAByte)
{
    // Just inside the signed 64-bit range on either side.
    EXPECT_TRUE(CalcBaudReload(1, 1000001, 295147905179352825856.0).has_value());
    // Here the signs differ, so Q is -2^63, the smallest signed 64-bit value, which still fits.
    EXPECT_TRUE(CalcBaudReload(1, -1000000, 295147905179352825856.0).has_value()); // -2^63
    // 9e18 is a multiple of 256.
    EXPECT_EQ(CalcBaudReload(1, 1, 9e18 * 32 / 1e6), uint8_t{0});
}

TEST(CalcBaudRate, ReloadBounds)
{
    EXPECT_EQ(CalcBaudRate(12, 0, 12), 122.0703125); // divisor 256: slowest
    EXPECT_EQ(CalcBaudRate(12, 255, 12), 31250.0);   // divisor 1: fastest
    EXPECT_EQ(CalcBaudRate(1, 253, 11.0592), 115200.0);
    // Never infinite, even for values the crystal panel does not pass.
    EXPECT_EQ(CalcBaudRate(0, 243, 12), 0.0);
    EXPECT_TRUE(std::isfinite(CalcBaudRate(1, 255, 1.7e308)));
}

struct ErrorCase {
    double actual;
    double wanted;
    const char* expected; // four significant digits; nullptr: no value
};

// The error is |actual - wanted| / |wanted| * 100: 200 / 4500 gives 4.444, and 8400 against 9600
// gives 12.5, not -12.5. A zero wanted rate, or an actual rate that is NaN or infinite, gives no
// value.
const ErrorCase kErrorCases[] = {
    {9600, 9600, "0"},
    {0, 2400, "100"},
    {4700, 4500, "4.444"},
    {10800, 9600, "12.5"},
    {8400, 9600, "12.5"}, // never negative
    {128.600823045268, -2400, "105.4"},
    {2400, 0, nullptr},
    {0, 0, nullptr},
    {kNaN, 2400, nullptr},
    {kInf, 2400, nullptr},
};

class BaudErrorTable : public testing::TestWithParam<ErrorCase> {};

TEST_P(BaudErrorTable, PercentNeverNegative)
{
    const ErrorCase& c = GetParam();
    const std::optional<double> got = CalcBaudError(c.actual, c.wanted);
    ASSERT_EQ(got.has_value(), c.expected != nullptr) << c.actual << " / " << c.wanted;
    if (got) {
        EXPECT_EQ(fourDigits(*got), c.expected) << c.actual << " / " << c.wanted;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BaudErrorTable, testing::ValuesIn(kErrorCases));

TEST(BaudRateBeforeDoubling, HalvesToTheNearestWithTiesToEven)
{
    const struct {
        int32_t wanted;
        bool smod;
        int32_t expected;
    } cases[] = {{9600, true, 4800},
                 {75, true, 38},
                 {77, true, 38},
                 {1, true, 0},
                 {3, true, 2},
                 {-3, true, -2},
                 {0, true, 0},
                 {75, false, 75},
                 {2147483647, true, 1073741824},
                 {-2147483647 - 1, true, -1073741824}};
    // With smod the wanted rate is halved with ties to even: 75 gives 37.5, which becomes 38; 77
    // gives 38.5, also 38; 3 gives 2, and 2147483647 gives 1073741824. Without smod it is returned
    // unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(BaudRateBeforeDoubling(c.wanted, c.smod), c.expected) << c.wanted << (c.smod ? " doubled" : "");
}

// ---- UART example programs ----

std::vector<std::string> splitCrLf(const std::string& text)
{
    // A last piece without CRLF is kept with "<no line end>" appended, so a missing terminator
    // shows in the comparison. Text ending in CRLF yields no empty last element.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string joinCrLf(const std::vector<std::string>& lines)
{
    // Puts CRLF after every line including the last, so an empty last element makes the text end
    // in a blank line.
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

TEST(MakeUartAsm, StartUpValuesWithInterrupt)
{
    // Reload 243 appears as TH1 #0F3H, SCON value 80 as #50H, and smod false as PCON #00H.
    const std::string expected = joinCrLf({
        "    ORG 0000H",
        "    LJMP START",
        "    ORG 0023H",
        "    LJMP UARTInterrupt",
        "",
        "START:",
        "    MOV SP,#60H",
        "    LCALL InitUART",
        "",
        "LOOP:",
        "         ;add your code here!",
        "    LJMP LOOP",
        "",
        "InitUART:",
        "    MOV TMOD,#20H",
        "    MOV SCON,#50H",
        "    MOV TH1,#0F3H",
        "    MOV TL1,TH1",
        "    MOV PCON,#00H",
        "    SETB EA",
        "    SETB ES",
        "    SETB TR1",
        "    RET",
        "",
        "UARTInterrupt:",
        "    JB RI,IsUART_Receive",
        "    CLR TI",
        "    RETI",
        "IsUART_Receive:",
        "    CLR RI",
        "    PUSH ACC",
        "    MOV A,SBUF",
        "    ;========================",
        "         ;add your code here!",
        "    ;========================",
        "    POP ACC",
        "    RETI",
        "",
        "SendOneByte:",
        "    CLR ES",
        "    CLR TI",
        "    MOV SBUF,A",
        "WaitSendFinish:",
        "    JNB TI,WaitSendFinish",
        "    CLR TI",
        "    SETB ES",
        "    RET",
        "",
        "END",
    });
    EXPECT_EQ(MakeUartAsm(243, false, 80, true), expected);
}

TEST(MakeUartC, StartUpValuesWithInterrupt)
{
    const std::string expected = joinCrLf({
        "#include <reg51.h>",
        "",
        "void InitUART(void)",
        "{",
        "    TMOD = 0x20;",
        "    SCON = 0x50;",
        "    TH1 = 0xF3;",
        "    TL1 = TH1;",
        "    PCON = 0x00;",
        "    EA = 1;",
        "    ES = 1;",
        "    TR1 = 1;",
        "}",
        "",
        "void main(void)",
        "{",
        "    InitUART();",
        "}",
        "",
        "void UARTInterrupt(void) interrupt 4",
        "{",
        "    if(RI)",
        "    {",
        "        RI = 0;",
        "        //add your code here!",
        "    }",
        "    else",
        "        TI = 0;",
        "}",
        "",
        "void SendOneByte(unsigned char c)",
        "{",
        "    SBUF = c;",
        "    while(!TI);",
        "    TI = 0;",
        "}",
        "",
    });
    EXPECT_EQ(MakeUartC(243, false, 80, true), expected);
}

TEST(MakeUartText, WithoutInterruptTheRoutinesAndEnablesGo)
{
    // Without the interrupt the assembly loses 18 lines: the two vector lines, SETB EA and SETB
    // ES, and the 14-line UARTInterrupt block. That takes it from 49 lines to 31, and later
    // indices shift.
    const std::vector<std::string> a = splitCrLf(MakeUartAsm(243, false, 80, false));
    ASSERT_EQ(a.size(), 31u);
    EXPECT_EQ(a[1], "    LJMP START");
    EXPECT_EQ(a[2], "");
    EXPECT_EQ(a[16], "    MOV PCON,#00H");
    EXPECT_EQ(a[17], "    SETB TR1");
    EXPECT_EQ(a[19], "");
    EXPECT_EQ(a[20], "SendOneByte:");
    EXPECT_EQ(a[21], "    CLR ES"); // the send routine toggles ES either way
    EXPECT_EQ(a[30], "END");

    // The C text goes from 37 lines to 24: EA, ES and the interrupt function with its blank line
    // are gone.
    const std::vector<std::string> c = splitCrLf(MakeUartC(243, false, 80, false));
    ASSERT_EQ(c.size(), 24u);
    EXPECT_EQ(c[8], "    PCON = 0x00;");
    EXPECT_EQ(c[9], "    TR1 = 1;");
    EXPECT_EQ(c[16], "");
    EXPECT_EQ(c[17], "void SendOneByte(unsigned char c)");
    EXPECT_EQ(c[23], "");
}

struct UartBytesCase {
    uint8_t reload;
    bool smod;
    uint8_t scon;
    const char* asmScon;
    const char* asmTh1;
    const char* asmPcon;
    const char* cScon;
    const char* cTh1;
    const char* cPcon;
};

// Assembly hex values that begin with a letter get a leading 0 (0F3H, 0A0H, 0D0H) and the others
// do not (50H, 09H); C always uses 0x with two digits. smod true shows as PCON 80H.
const UartBytesCase kUartBytesCases[] = {
    {243, false, 80, "#50H", "#0F3H", "#00H", "0x50", "0xF3", "0x00"},
    {243, true, 80, "#50H", "#0F3H", "#80H", "0x50", "0xF3", "0x80"},
    {243, false, 64, "#40H", "#0F3H", "#00H", "0x40", "0xF3", "0x00"},
    {0, false, 80, "#50H", "#00H", "#00H", "0x50", "0x00", "0x00"},
    {9, false, 80, "#50H", "#09H", "#00H", "0x50", "0x09", "0x00"},
    {160, false, 80, "#50H", "#0A0H", "#00H", "0x50", "0xA0", "0x00"},
    {253, true, 64, "#40H", "#0FDH", "#80H", "0x40", "0xFD", "0x80"},
    {255, false, 0xD0, "#0D0H", "#0FFH", "#00H", "0xD0", "0xFF", "0x00"},
};

class UartBytes : public testing::TestWithParam<UartBytesCase> {};

TEST_P(UartBytes, AsmGetsLeadingZeroCDoesNot)
{
    const UartBytesCase& p = GetParam();
    for (bool interrupt : {true, false}) {
        const std::vector<std::string> a = splitCrLf(MakeUartAsm(p.reload, p.smod, p.scon, interrupt));
        // The indices below are those of the interrupt layout; the two vector lines missing
        // without it move each by 2.
        const std::size_t shift = interrupt ? 0 : 2; // no vector lines without the interrupt
        ASSERT_EQ(a.size(), interrupt ? 49u : 31u);
        EXPECT_EQ(a[15 - shift], std::string("    MOV SCON,") + p.asmScon);
        EXPECT_EQ(a[16 - shift], std::string("    MOV TH1,") + p.asmTh1);
        EXPECT_EQ(a[18 - shift], std::string("    MOV PCON,") + p.asmPcon);

        const std::vector<std::string> c = splitCrLf(MakeUartC(p.reload, p.smod, p.scon, interrupt));
        ASSERT_EQ(c.size(), interrupt ? 37u : 24u);
        EXPECT_EQ(c[5], std::string("    SCON = ") + p.cScon + ";");
        EXPECT_EQ(c[6], std::string("    TH1 = ") + p.cTh1 + ";");
        EXPECT_EQ(c[8], std::string("    PCON = ") + p.cPcon + ";");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, UartBytes, testing::ValuesIn(kUartBytesCases));

} // namespace
