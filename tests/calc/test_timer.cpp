#include "calc/timer.h"

#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUntouched = 123.25;

// ---- TMOD ----

struct TmodCase {
    int32_t timer;
    bool gate;
    bool counter;
    uint8_t mode;
    uint8_t expected;
};

const TmodCase kTmodCases[] = {
    {0, false, false, 1, 1},    {0, true, true, 1, 0x0D},   {0, false, false, 0, 0},   {0, true, false, 3, 0x0B},
    {1, false, false, 1, 0x10}, {1, false, false, 2, 0x20}, {1, true, false, 2, 0xA0}, {1, true, true, 1, 0xD0},
    {1, false, true, 3, 0x70}, // mode 3 is not refused for timer 1 here
    {2, true, true, 1, 0},      {-1, true, true, 3, 0},
};

class TmodValueTable : public testing::TestWithParam<TmodCase> {};

TEST_P(TmodValueTable, FillsOnlyTheChosenTimersNibble)
{
    const TmodCase& c = GetParam();
    EXPECT_EQ(TmodValue(c.timer, c.gate, c.counter, c.mode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TmodValueTable, testing::ValuesIn(kTmodCases));

// ---- initial value ----

struct InitialCase {
    int32_t mode;
    double timeUs;
    double cycleUs;
    int32_t x;
    std::optional<double> error; // no value: ErrorUs must stay as it was
};

// At 12 MHz / 12T the machine cycle is exactly 1 us, so every error below is exact.
const InitialCase kInitialCases[] = {
    {1, 100, 1, 65436, 0.0},
    {0, 100, 1, 8092, 0.0},
    {2, 100, 1, 156, 0.0},
    {3, 100, 1, 156, 0.0},
    {1, 1000, 1, 64536, 0.0},
    {0, 1000, 1, 7192, 0.0},
    // Nearest count; ties to even.
    {1, 100.25, 1, 65436, -0.25},
    {1, 100.75, 1, 65435, 0.25},
    {1, 100.4, 1, 65436, 100.0 - 100.4},
    {1, 100.6, 1, 65435, 101.0 - 100.6},
    {1, 1.5, 1, 65534, 0.5},
    {1, 2.5, 1, 65534, -0.5},
    // Within half a cycle of zero: X = C.
    {1, 0, 1, 65536, 0.0},
    {1, 0.5, 1, 65536, -0.5},
    {1, -0.5, 1, 65536, 0.5},
    {0, 0.5, 1, 8192, -0.5},
    {2, 0.5, 1, 256, -0.5},
    {3, 0.4, 1, 256, -0.4},
    // The long end of each mode.
    {1, 65535, 1, 1, 0.0},
    {1, 65534.5, 1, 2, -0.5},
    {1, 65535.5, 1, 0, 0.5},
    {1, 65536, 1, 0, 0.0},
    {2, 255, 1, 1, 0.0},
    {2, 256, 1, 0, 0.0},
    {1, 70000, 1, -4464, 0.0},
    {1, -100, 1, 65636, 0.0},
    // Positive huge times still in range come back negative: not reachable.
    {1, 2147483648.0, 1, -2147418112, 0.0},
    // Beyond the signed 32-bit range of C - q: 0, error untouched.
    {1, 4294967396.0, 1, 0, std::nullopt},
    {1, 1e30, 1, 0, std::nullopt},
    {1, -2147483648.0, 1, 0, std::nullopt},
    {1, -1e30, 1, 0, std::nullopt},
    {0, 1e300, 1e-300, 0, std::nullopt},
    {1, 0.4e306, 1e306, 65536, -0.4e306},
    {2, 0x1p1000, 0x1.8p1000, 255, 0x1p999},
    {1, kInf, 1, 0, std::nullopt},
    {1, -kInf, 1, 0, std::nullopt},
    {1, kNaN, 1, 0, std::nullopt},
    {1, 100, 0, 0, std::nullopt},
    {1, 0, 0, 0, std::nullopt},
    {1, 100, kNaN, 0, std::nullopt},
    // Unknown modes.
    {4, 100, 1, 0, std::nullopt},
    {-1, 100, 1, 0, std::nullopt},
};

class CalcTimerInitialTable : public testing::TestWithParam<InitialCase> {};

TEST_P(CalcTimerInitialTable, NearestCountAndError)
{
    const InitialCase& c = GetParam();
    double error = kUntouched;
    EXPECT_EQ(CalcTimerInitial(c.mode, error, c.timeUs, c.cycleUs), c.x);
    EXPECT_EQ(error, c.error.value_or(kUntouched));
}

INSTANTIATE_TEST_SUITE_P(Table, CalcTimerInitialTable, testing::ValuesIn(kInitialCases));

TEST(CalcTimerInitial, HugeNegativeTimeIsNotShownAsReachable)
{
    // Just inside the range a negative time still gives a (large) count above C; from 2^31
    // machine cycles on it must not wrap round to a plausible positive count.
    double error = kUntouched;
    EXPECT_EQ(CalcTimerInitial(1, error, -(2147483647.0 - 65536), 1), INT32_MAX);
    for (double t : {-2147483648.0, -4294967296.0 + 65436, -4294967296.0 * 3 - 100, -1e18}) {
        for (int32_t mode = 0; mode <= 3; ++mode) {
            error = kUntouched;
            EXPECT_LE(CalcTimerInitial(mode, error, t, 1), 0) << t << " mode " << mode;
            EXPECT_EQ(error, kUntouched);
        }
    }
}

TEST(CalcTimerInitial, ElevenMegahertzCrystal)
{
    // 11.0592 MHz, 12T, mode 1, 1000 us: FC66 with the error the timer page shows.
    const double cycle = 12.0 * (1.0 / 11.0592);
    double error = 0;
    const int32_t x = CalcTimerInitial(1, error, 1000, cycle);
    EXPECT_EQ(intToHex(x, 4), "FC66");
    EXPECT_EQ(formatFixed(error, 10), "0.4340277778");
}

TEST(CalcTimerInitial, ErrorIsAtMostHalfACycle)
{
    // Over many crystals and times the chosen count is the nearest one.
    std::mt19937_64 rng(51);
    std::uniform_real_distribution<double> mhz(1.0, 48.0);
    std::uniform_real_distribution<double> time(-1000.0, 200000.0);
    const int clocks[] = {12, 6, 4, 1};
    for (int i = 0; i < 20000; ++i) {
        const double cycle = clocks[i % 4] * (1.0 / mhz(rng));
        const double t = time(rng);
        const int32_t mode = (i / 4) % 4;
        double error = kUntouched;
        CalcTimerInitial(mode, error, t, cycle);
        ASSERT_NE(error, kUntouched);
        ASSERT_LE(std::fabs(error), cycle / 2 * (1 + 1e-12)) << t << " " << cycle;
    }
}

// ---- TMOD literal ----

struct AsmHexCase {
    const char* in;
    const char* out;
};

const AsmHexCase kAsmHexCases[] = {
    {"1", "01"}, {"16", "10"}, {"160", "0A0"}, {"255", "0FF"}, {"300", "12C"}, {"208", "0D0"},      {"13", "0D"},
    {"0", "00"}, {"", "00"},   {"abc", "00"},  {"13 ", "00"},  {" 13", "0D"},  {"-1", "0FFFFFFFF"},
};

class IntStrToAsmHexTable : public testing::TestWithParam<AsmHexCase> {};

TEST_P(IntStrToAsmHexTable, DecimalTextToAsmLiteralBody)
{
    EXPECT_EQ(IntStrToAsmHex(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Table, IntStrToAsmHexTable, testing::ValuesIn(kAsmHexCases));

// ---- TH and TL ----

struct RegsCase {
    int32_t mode;
    const char* initHex;
    const char* th;
    const char* tl;
};

const RegsCase kRegsCases[] = {
    // Mode 0 counts in TH and the low five bits of TL.
    {0, "1C18", "E0", "18"}, // 1000 us
    {0, "1F9C", "FC", "1C"}, // 100 us
    {0, "1FFF", "FF", "1F"},
    {0, "0020", "01", "00"},
    {0, "0001", "00", "01"},
    {0, "00C0", "06", "00"},
    {0, "2000", "00", "00"},         // 8192: the whole count
    {0, "2064", "03", "04"},         // 8292 (-100 us) keeps its low 13 bits
    {0, "123456789ABC", "D5", "1C"}, // only the low bits matter
    {0, "1c18", "E0", "18"},
    {0, "9C", "04", "1C"},
    // Mode 1 as a 16-bit number; a fifth digit is not used.
    {1, "FC18", "FC", "18"},
    {1, "FF9C", "FF", "9C"},
    {1, "0001", "00", "01"},
    {1, "10000", "10", "00"},
    // Mode 2 reloads TL from TH.
    {2, "009C", "9C", "9C"},
    {2, "00FF", "FF", "FF"},
    {2, "0001", "01", "01"},
    {2, "0100", "00", "00"}, // 256: the whole count
    {2, "00ce", "CE", "CE"},
    {2, "9C", "9C", "9C"},
    // Mode 3 counts in TL alone.
    {3, "009C", "00", "9C"},
    {3, "0001", "00", "01"},
    {3, "0100", "01", "00"},
    // Any other mode: the digits as they stand.
    {4, "1C18", "1C", "18"},
    {-1, "009C", "00", "9C"},
    // Short texts never fail; a text of anything but hex digits is split by digits.
    {1, "9C", "9C", ""},
    {1, "ABC", "AB", "C"},
    {1, "F", "F", ""},
    {3, "", "", ""},
    {0, "", "", ""},
    {2, "", "", ""},
    {0, "ZZ12", "ZZ", "12"},
    {2, " 9C", " 9", "C"},
    {0, "-1", "-1", ""},
};

// Two upper-case hex digits.
bool isByteText(const std::string& s)
{
    return s.size() == 2 && std::all_of(s.begin(), s.end(),
                                        [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'); });
}

class SplitTimerInitialTable : public testing::TestWithParam<RegsCase> {};

TEST_P(SplitTimerInitialTable, BytesAsTheModeCountsThem)
{
    const RegsCase& c = GetParam();
    const TimerRegs r = SplitTimerInitial(c.mode, c.initHex);
    EXPECT_EQ(r.th, c.th);
    EXPECT_EQ(r.tl, c.tl);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitTimerInitialTable, testing::ValuesIn(kRegsCases));

TEST(SplitTimerInitial, EveryReachableCountLandsInTheCounter)
{
    // What the timer register really holds after the two loads, for each mode and each X from 1
    // to C - 1, passed as the page does: four hex digits. (X = C is in the table above.)
    for (int32_t mode = 0; mode <= 3; ++mode) {
        double error = 0;
        const uint32_t c = static_cast<uint32_t>(CalcTimerInitial(mode, error, 0, 1));
        for (uint32_t x = 1; x < c; ++x) {
            const TimerRegs r = SplitTimerInitial(mode, intToHex(x, 4));
            ASSERT_TRUE(isByteText(r.th) && isByteText(r.tl)) << mode << " " << x;
            const uint32_t th = std::stoul(r.th, nullptr, 16);
            const uint32_t tl = std::stoul(r.tl, nullptr, 16);
            switch (mode) {
            case 0:
                ASSERT_LE(tl, 0x1Fu) << x;
                ASSERT_EQ((th << 5 | tl), x % 8192) << x;
                break;
            case 1: ASSERT_EQ((th << 8 | tl), x % 65536) << x; break;
            case 2:
                ASSERT_EQ(tl, x % 256) << x;
                ASSERT_EQ(th, tl) << x;
                break;
            default: ASSERT_EQ(tl, x % 256) << x; break;
            }
        }
    }
}

// ---- example programs ----

std::string joinCrLf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

TEST(MakeTimerAsm, TimerZeroModeOneWithInterrupt)
{
    const std::string expected = joinCrLf({
        "    ORG 0000H",
        "    LJMP START",
        "    ORG 000BH",
        "    LJMP Timer0Interrupt",
        "",
        "START:",
        "    MOV SP,#60H",
        "    LCALL InitTimer0",
        "",
        "LOOP:",
        "         ;add your code here!",
        "    LJMP LOOP",
        "",
        "InitTimer0:",
        "    MOV TMOD,#01H",
        "    MOV TH0,#0FCH",
        "    MOV TL0,#18H",
        "    SETB EA",
        "    SETB ET0",
        "    SETB TR0",
        "    RET",
        "",
        "Timer0Interrupt:",
        "    PUSH DPH",
        "    PUSH DPL",
        "    PUSH ACC",
        "    MOV TH0,#0FCH",
        "    MOV TL0,#18H",
        "    ;========================",
        "         ;add your code here!",
        "    ;========================",
        "    POP ACC",
        "    POP DPL",
        "    POP DPH",
        "    RETI",
        "",
        "END",
    });
    EXPECT_EQ(MakeTimerAsm(true, "0", "1", "FC18"), expected);
}

TEST(MakeTimerAsm, WithoutInterruptRetIsFollowedByEnd)
{
    const std::string expected = joinCrLf({
        "    ORG 0000H",
        "    LJMP START",
        "",
        "START:",
        "    MOV SP,#60H",
        "    LCALL InitTimer1",
        "",
        "LOOP:",
        "         ;add your code here!",
        "    LJMP LOOP",
        "",
        "InitTimer1:",
        "    MOV TMOD,#0A0H",
        "    MOV TH1,#9CH",
        "    MOV TL1,#9CH",
        "    SETB TR1",
        "    RET",
        "END",
    });
    EXPECT_EQ(MakeTimerAsm(false, "1", "160", "009C"), expected);
}

TEST(MakeTimerC, TimerZeroModeOneWithInterrupt)
{
    const std::string expected = joinCrLf({
        "#include <reg51.h>",
        "",
        "void InitTimer0(void)",
        "{",
        "    TMOD = 0x01;",
        "    TH0 = 0x0FC;",
        "    TL0 = 0x18;",
        "    EA = 1;",
        "    ET0 = 1;",
        "    TR0 = 1;",
        "}",
        "",
        "void main(void)",
        "{",
        "    InitTimer0();",
        "}",
        "",
        "void Timer0Interrupt(void) interrupt 1",
        "{",
        "    TH0 = 0x0FC;",
        "    TL0 = 0x18;",
        "    //add your code here!",
        "}",
    });
    EXPECT_EQ(MakeTimerC(true, "0", "1", "FC18"), expected);
}

TEST(MakeTimerC, WithoutInterruptEndsWithEmptyLine)
{
    const std::string expected = joinCrLf({
        "#include <reg51.h>",
        "",
        "void InitTimer1(void)",
        "{",
        "    TMOD = 0x0A0;",
        "    TH1 = 0x9C;",
        "    TL1 = 0x9C;",
        "    TR1 = 1;",
        "}",
        "",
        "void main(void)",
        "{",
        "    InitTimer1();",
        "}",
        "",
    });
    EXPECT_EQ(MakeTimerC(false, "1", "160", "009C"), expected);
}

// How the initial value's hex text reaches TH and TL, with the mode taken from the chosen timer's
// nibble of TMOD, and how timer 1 names its vector.
struct SplitCase {
    const char* timer;
    const char* tmod;
    const char* initHex;
    const char* asmLines; // substring expected in the assembler text
    const char* cLines;   // substring expected in the C51 text
};

const SplitCase kSplitCases[] = {
    {"0", "1", "FF9C", "    MOV TH0,#0FFH\r\n    MOV TL0,#9CH\r\n", "    TH0 = 0x0FF;\r\n    TL0 = 0x9C;\r\n"},
    // Mode 0, 1000 us: 7192 as 13 bits.
    {"0", "0", "1C18", "    MOV TMOD,#00H\r\n    MOV TH0,#0E0H\r\n    MOV TL0,#18H\r\n",
     "    TMOD = 0x00;\r\n    TH0 = 0x0E0;\r\n    TL0 = 0x18;\r\n"},
    {"0", "0", "1F9C", "    MOV TH0,#0FCH\r\n    MOV TL0,#1CH\r\n", "    TH0 = 0x0FC;\r\n    TL0 = 0x1C;\r\n"},
    // Timer 1 reads its own nibble: TMOD 01 leaves timer 1 in mode 0, 32 (20H) puts it in mode 2.
    {"1", "1", "1C18", "    MOV TH1,#0E0H\r\n    MOV TL1,#18H\r\n", "    TH1 = 0x0E0;\r\n    TL1 = 0x18;\r\n"},
    {"1", "32", "009C", "    MOV TH1,#9CH\r\n    MOV TL1,#9CH\r\n", "    TH1 = 0x9C;\r\n    TL1 = 0x9C;\r\n"},
    {"0", "32", "009C", "    MOV TH0,#04H\r\n    MOV TL0,#1CH\r\n", "    TH0 = 0x04;\r\n    TL0 = 0x1C;\r\n"},
    // GATE and C/T do not change the mode.
    {"0", "14", "00CE", "    MOV TMOD,#0EH\r\n    MOV TH0,#0CEH\r\n    MOV TL0,#0CEH\r\n",
     "    TH0 = 0x0CE;\r\n    TL0 = 0x0CE;\r\n"},
    {"0", "2", "009C", "    MOV TH0,#9CH\r\n    MOV TL0,#9CH\r\n", "    TH0 = 0x9C;\r\n    TL0 = 0x9C;\r\n"},
    {"0", "3", "009C", "    MOV TH0,#00H\r\n    MOV TL0,#9CH\r\n", "    TH0 = 0x00;\r\n    TL0 = 0x9C;\r\n"},
    // Both interrupt lines load the same bytes as the set-up routine.
    {"0", "0", "1C18", "    PUSH ACC\r\n    MOV TH0,#0E0H\r\n    MOV TL0,#18H\r\n",
     "interrupt 1\r\n{\r\n    TH0 = 0x0E0;\r\n    TL0 = 0x18;\r\n"},
    {"0", "1", "10000", "    MOV TH0,#10H\r\n    MOV TL0,#00H\r\n", "    TH0 = 0x10;\r\n    TL0 = 0x00;\r\n"},
    {"1", "160", "00A0", "    ORG 001BH\r\n    LJMP Timer1Interrupt\r\n", "void Timer1Interrupt(void) interrupt 3\r\n"},
    {"1", "208", "FF9C", "    SETB EA\r\n    SETB ET1\r\n    SETB TR1\r\n", "    TMOD = 0x0D0;\r\n"},
    // Too short a hex text never fails; the bytes simply come out short or empty.
    {"0", "1", "9C", "    MOV TH0,#9CH\r\n    MOV TL0,#H\r\n", "    TH0 = 0x9C;\r\n    TL0 = 0x;\r\n"},
    {"0", "1", "", "    MOV TH0,#H\r\n    MOV TL0,#H\r\n", "    TH0 = 0x;\r\n    TL0 = 0x;\r\n"},
    {"0", "1", "ABC", "    MOV TH0,#0ABH\r\n    MOV TL0,#0CH\r\n", "    TL0 = 0x0C;\r\n"},
    {"0", "0", "", "    MOV TH0,#H\r\n    MOV TL0,#H\r\n", "    TH0 = 0x;\r\n    TL0 = 0x;\r\n"},
    {"0", "0", "9C", "    MOV TH0,#04H\r\n    MOV TL0,#1CH\r\n", "    TH0 = 0x04;\r\n    TL0 = 0x1C;\r\n"},
};

class TimerTextSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(TimerTextSplit, BytesAndVectors)
{
    const SplitCase& c = GetParam();
    const std::string a = MakeTimerAsm(true, c.timer, c.tmod, c.initHex);
    const std::string cc = MakeTimerC(true, c.timer, c.tmod, c.initHex);
    EXPECT_NE(a.find(c.asmLines), std::string::npos) << a;
    EXPECT_NE(cc.find(c.cLines), std::string::npos) << cc;
}

INSTANTIATE_TEST_SUITE_P(Table, TimerTextSplit, testing::ValuesIn(kSplitCases));

} // namespace

TEST(TimerCounterSize, ModesAndOthers)
{
    const std::pair<int32_t, int32_t> cases[] = {{0, 8192}, {1, 65536}, {2, 256}, {3, 256}, {4, 0}, {-1, 0}};
    for (const auto& [mode, size] : cases)
        EXPECT_EQ(TimerCounterSize(mode), size) << "mode " << mode;
}
