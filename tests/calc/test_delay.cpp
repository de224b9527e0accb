/*
 * Tests the 8051 delay-routine generator. CalcDelayLoops picks up to four nested DJNZ loop counts
 * plus fill cycles for a wanted delay and machine cycle. BuildAsmDelay and BuildCDelay turn that
 * record into assembler or C51 text, and MakeAsmDelay and MakeCDelay give the text straight from a
 * delay. The small interpreters runAsm and runC count the machine cycles of the generated text, so
 * each test can check that both texts take exactly the cycles the record promises. Tables at a 1
 * us cycle pin the counts, fill, deviation and Loops codes, and other tests cover range limits,
 * the four-loop question, invalid input and formatting helpers.
 */
#include "calc/delay.h"

#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Machine cycles and delays below are in microseconds, matching the "us" the generated headers
// print.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kCycle12MHz1T = 1.0 / 12.0;     // 12 MHz at 1 clock per cycle
constexpr double kCycle11M = 1.0850694444444444; // 11.0592 MHz at 12 clocks
constexpr double kCycleSlow = 366.2109375;       // 0.032768 MHz at 12 clocks

// Texts returned instead of a routine: for a delay past the maximum, for one below the two-cycle
// minimum, and when no routine is found or the input is unusable (see ErrorTexts).
const std::string kTooLong = "延时时间大于最大范围";
const std::string kTooShort = "延时时间小于两机器周期";
const std::string kUnknown = "未知";
// One C51 fill line of one machine cycle; runC recognises NOP lines by comparing against it.
const std::string kCNop = "    _nop_();  //if Keil,require use intrins.h\r\n";

// The question's stand-in: counts the calls and gives a fixed answer.
struct QuestionSpy {
    // The value every call returns; true lets the four-loop search go ahead, false ends it with
    // Loops -1.
    bool answer = true;
    int calls = 0;
    // The callable captures this, so the spy must outlive every call made through it.
    DelayQuestion fn()
    {
        return [this] {
            ++calls;
            return answer;
        };
    }
};

// The innermost loop (Count1) costs its MOV plus 2 per DJNZ pass, and each outer level costs
// (inner + its own DJNZ 2) per pass plus its MOV. For counts {2, 142, 1} this gives 5, then
// 7*142+1 = 995, then 997*1+1 = 998, and 1000 with RET.
int64_t loopCycles(const TDelayResult& r)
{
    int64_t cycles = 0; // the loops alone, RET not included
    const uint16_t counts[4] = {r.Count1, r.Count2, r.Count3, r.Count4};
    for (int level = 0; level < r.Loops; ++level)
        cycles = (level == 0 ? 2 * int64_t{counts[0]} : (cycles + 2) * counts[level]) + 1;
    return cycles;
}

// A trailing CRLF yields no empty last line, and a text without one keeps its last piece, so the
// asm text (ending at RET) and the C text (ending in CRLF) split alike.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Runs a generated assembler routine on a model of the 8051 subset it uses (MOV Rn,#data 1,
// DJNZ 2, NOP 1, RET 2 machine cycles) and returns its machine cycles through RET; -1 when the
// text holds anything else or RET is not its last line.
int64_t runAsm(const std::string& text)
{
    // Labels stay in the program as free no-ops so the label map can point at their index.
    enum class Op { Label, Mov, Djnz, Nop, Ret };
    struct Ins {
        explicit Ins(Op o, int r = 0, int v = 0, std::string t = {}) : op(o), reg(r), value(v), target(std::move(t)) {}
        Op op;
        int reg;
        int value;
        std::string target;
    };
    std::vector<Ins> program;
    std::map<std::string, size_t> labels;
    for (const std::string& line : splitLines(text)) {
        // Any line not starting with a space must be a label ending at its first colon; the rest,
        // such as the header's remark, is ignored.
        if (!line.empty() && line[0] != ' ') {
            const size_t colon = line.find(':');
            if (colon == std::string::npos)
                return -1;
            labels[line.substr(0, colon)] = program.size();
            program.emplace_back(Op::Label);
            continue;
        }
        // Instructions must be indented by four spaces.
        if (line.compare(0, 4, "    ") != 0)
            return -1;
        const std::string ins = line.substr(4);
        if (ins == "RET") {
            program.emplace_back(Op::Ret);
        } else if (ins == "NOP") {
            program.emplace_back(Op::Nop);
        } else if (ins.rfind("MOV R", 0) == 0 && ins.size() > 9 && ins.substr(6, 2) == ",#" && ins.back() == 'H') {
            program.emplace_back(Op::Mov, ins[5] - '0', std::stoi(ins.substr(8, ins.size() - 9), nullptr, 16));
        } else if (ins.rfind("DJNZ R", 0) == 0 && ins.size() > 8 && ins[7] == ',') {
            program.emplace_back(Op::Djnz, ins[6] - '0', 0, ins.substr(8));
        } else {
            return -1;
        }
    }
    // The run below ends only at RET, so the last instruction must be RET.
    if (program.empty() || program.back().op != Op::Ret)
        return -1;
    // Registers start at 0; a DJNZ on a register at 0 makes 256 passes.
    int reg[8] = {};
    int64_t cycles = 0;
    for (size_t pc = 0;;) {
        const Ins& ins = program.at(pc);
        switch (ins.op) {
        case Op::Label: ++pc; break;
        case Op::Nop:
            cycles += 1;
            ++pc;
            break;
        // A RET that is not the last instruction leaves dead lines behind it, so the text does not
        // count as the expected shape.
        case Op::Ret: return pc + 1 == program.size() ? cycles + 2 : -1;
        case Op::Mov:
            // Values above a byte, such as AsmHexByte's "100" for 256, are refused as MOV
            // immediates.
            if (ins.value > 255)
                return -1;
            reg[ins.reg] = ins.value;
            cycles += 1;
            ++pc;
            break;
        case Op::Djnz:
            if (ins.target == "$") { // a DJNZ on itself runs down its register at once
                // Register 0 counts as 256 passes of 2 cycles each.
                cycles += 2 * int64_t{reg[ins.reg] == 0 ? 256 : reg[ins.reg]};
                reg[ins.reg] = 0;
                ++pc;
                break;
            }
            // The decrement wraps 0 to 255, and the jump back to the label is taken while the
            // register stays nonzero.
            reg[ins.reg] = (reg[ins.reg] + 255) % 256;
            cycles += 2;
            pc = reg[ins.reg] == 0 ? pc + 1 : labels.at(ins.target);
            break;
        }
    }
}

// The same for the C51 text: nested for loops cost like their DJNZ counterparts (load 1, each
// pass body + 2), _nop_() 1 and the return 2. -1 when the text does not have the expected shape.
int64_t runC(const std::string& text)
{
    const std::vector<std::string> lines = splitLines(text);
    if (lines.size() < 3 || lines[1] != "{" || lines.back() != "}")
        return -1;
    std::vector<int> loopCounts; // outermost first
    int64_t fill = 0;
    for (size_t i = 2; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t at = line.find("for(");
        // Declarations cost no cycles.
        if (line.rfind("    unsigned char ", 0) == 0)
            continue;
        if (line + "\r\n" == kCNop) {
            fill += 1;
        } else if (at != std::string::npos) {
            // The loop variable is the character after "for(" and the count starts after "x=",
            // which stoi reads up to the ';'; the rest of the header must be ";x>0;x--)" for the
            // same variable.
            const char v = line[at + 4];
            const int count = std::stoi(line.substr(at + 6));
            const std::string tail = std::string(";") + v + ">0;" + v + "--)";
            if (line.find(tail) == std::string::npos)
                return -1;
            // A loop on n is fill, costed like MOV R5 plus DJNZ R5,$; the other loops nest in the
            // order they appear.
            if (v == 'n')
                fill += 1 + 2 * int64_t{count};
            else
                loopCounts.push_back(count);
        } else {
            return -1;
        }
    }
    int64_t cycles = 0;
    // Costs run from the innermost (last) loop outward with the same formula as loopCycles.
    for (size_t i = loopCounts.size(); i-- > 0;)
        cycles = (i + 1 == loopCounts.size() ? 2 * int64_t{loopCounts[i]} : (cycles + 2) * loopCounts[i]) + 1;
    return cycles + fill + 2;
}

TEST(DelayRange, MinAndMaxDelay)
{
    // A bare RET takes 2 cycles. The maximum is four loops at 255: 511, 130816, 33358591 and
    // 8506441216 loop cycles, plus RET.
    EXPECT_EQ(GetMinDelay(1.0), 2.0);
    EXPECT_EQ(GetMaxDelay(1.0), 8506441218.0);
    // The range as the crystal panel shows it (general form) for a few crystals.
    const struct {
        double cycle;
        const char* min;
        const char* max;
    } shown[] = {
        {1.0, "2", "8506441218"},
        {kCycle11M, "2.17013888888889", "9230079446.61458"},
        {kCycle12MHz1T, "0.166666666666667", "708870101.5"},
        {0.9375, "1.875", "7974788641.875"},
        {120000.0, "240000", "1.02077294616E15"},
    };
    for (const auto& row : shown) {
        EXPECT_EQ(floatToStr(GetMinDelay(row.cycle)), row.min);
        EXPECT_EQ(floatToStr(GetMaxDelay(row.cycle)), row.max);
    }
    // The search's upper limit and GetMaxDelay agree to the last bit: exactly that delay is
    // accepted (all counts 255), the next double up is refused.
    for (double t : {1.0, kCycle12MHz1T, kCycle11M, kCycleSlow, 0.9375, 120000.0, 3e-7}) {
        SCOPED_TRACE(t);
        TDelayResult r;
        const double max = GetMaxDelay(t);
        ASSERT_TRUE(CalcDelayLoops(r, max, t));
        EXPECT_EQ(r.Loops, 4);
        EXPECT_EQ(r.Count1 + r.Count2 + r.Count3 + r.Count4, 4 * 255);
        EXPECT_EQ(r.MaxDelay, max);
        EXPECT_FALSE(CalcDelayLoops(r, std::nextafter(max, kInf), t));
        // Loops holds the outcome code: -3 too long, -2 too short, -1 nothing found, 0 a routine
        // without loops.
        EXPECT_EQ(r.Loops, -3);
        EXPECT_FALSE(CalcDelayLoops(r, std::nextafter(GetMinDelay(t), 0.0), t));
        EXPECT_EQ(r.Loops, -2);
        ASSERT_TRUE(CalcDelayLoops(r, GetMinDelay(t), t));
        EXPECT_EQ(r.Loops, 0);
    }
}

// How the four-loop question should go: Never expects no call, while Yes and No set the spy's
// answer and expect exactly one call.
enum class Ask { Never, Yes, No };

// One CalcDelayLoops outcome: the result, the Loops code, the counts innermost first (Count1
// onward), FillCycles and Deviation.
struct SearchCase {
    double delay;
    Ask ask; // Never: the question must not come
    bool ok;
    int loops;
    std::vector<int> counts;
    int fill;
    double deviation;
};

// Wanted delays at a 1 us machine cycle.
const SearchCase kSearchCases[] = {
    {1.9, Ask::Never, false, -2, {}, 0, 0},
    {2, Ask::Never, true, 0, {}, 0, 0},
    {4.5, Ask::Never, true, 0, {}, 2, -0.5},
    {5, Ask::Never, true, 1, {1}, 0, 0},
    {6, Ask::Never, true, 1, {1}, 1, 0},
    {10, Ask::Never, true, 2, {2, 1}, 0, 0},
    {10.5, Ask::Never, true, 2, {2, 1}, 0, -0.5},
    {11, Ask::Never, true, 3, {1, 1, 1}, 0, 0},
    {14, Ask::Never, true, 4, {1, 1, 1, 1}, 0, 0},
    {13.5, Ask::Never, true, 1, {5}, 0, -0.5},
    {18, Ask::Never, true, 2, {1, 3}, 0, 0},
    {1000, Ask::Never, true, 3, {2, 142, 1}, 0, 0},
    {513, Ask::Never, true, 1, {255}, 0, 0},
    {514, Ask::Never, true, 2, {2, 73}, 0, 0},
    {515, Ask::Never, true, 3, {1, 1, 64}, 0, 0},
    {130819, Ask::Never, true, 3, {1, 233, 112}, 0, 0},
    {29967402, Ask::Never, true, 3, {255, 229, 255}, 9999, 0},
    {29967403, Ask::Never, false, -1, {}, 0, 0},
    {33358592, Ask::Never, false, -1, {}, 0, 0},
    {33358593, Ask::Never, true, 3, {255, 255, 255}, 0, 0},
    {33358594, Ask::Yes, true, 4, {5, 139, 190, 97}, 0, 0},
    {33358594, Ask::No, false, -1, {}, 0, 0},
    {100000000, Ask::Yes, true, 4, {30, 229, 231, 30}, 7, 0},
    {8506441217, Ask::Yes, false, -1, {}, 0, 0},
    {8506441218, Ask::Never, true, 4, {255, 255, 255, 255}, 0, 0},
    {8506441219, Ask::Never, false, -3, {}, 0, 0},
};

class DelaySearch : public ::testing::TestWithParam<SearchCase> {};

// Besides the table's fields, counts past the used depth must stay 0 and Count5 is never set. The
// recorded range is 5 to 8506441218, where 5 is the one-loop minimum (2*1 + 1 + RET) and not
// GetMinDelay's 2.
TEST_P(DelaySearch, AtOneMicrosecond)
{
    const SearchCase& c = GetParam();
    QuestionSpy spy;
    // Never also answers yes, so only the call count shows an unexpected question.
    spy.answer = c.ask != Ask::No;
    TDelayResult r;
    // Worked example: 29967402 is three loops {255, 229, 255} (29957403 cycles with RET) plus 9999
    // fill. 29967403 is refused with -1 because that candidate lies exactly 10000 us short.
    // 33358594, one past the three-loop maximum, asks before the four-loop search.
    EXPECT_EQ(CalcDelayLoops(r, c.delay, 1.0, spy.fn()), c.ok);
    EXPECT_EQ(spy.calls, c.ask == Ask::Never ? 0 : 1);
    EXPECT_EQ(r.Loops, c.loops);
    std::vector<int> counts = {r.Count1, r.Count2, r.Count3, r.Count4};
    counts.resize(c.counts.size());
    EXPECT_EQ(counts, c.counts);
    const uint16_t unused[4] = {r.Count1, r.Count2, r.Count3, r.Count4};
    for (size_t i = c.counts.size(); i < 4; ++i)
        EXPECT_EQ(unused[i], 0) << "count " << i + 1;
    EXPECT_EQ(r.Count5, 0);
    EXPECT_EQ(r.FillCycles, c.fill);
    EXPECT_EQ(r.Deviation, c.deviation);
    EXPECT_EQ(r.MinDelay, 5.0);
    EXPECT_EQ(r.MaxDelay, 8506441218.0);
    if (c.ok && c.loops > 0) {
        // Truncating the delay gives the cycle count because Deviation lies in (-1, 0] cycles
        // here: 10.5 keeps {2, 1}, which is 10 cycles.
        EXPECT_EQ(loopCycles(r) + 2 + r.FillCycles, static_cast<int64_t>(c.delay));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DelaySearch, ::testing::ValuesIn(kSearchCases));

// 47607604.98046875 us is 130000.5 cycles, and no two-loop count lies within 10000 us (about 27
// cycles) below it. Three loops {11, 106, 49} give 23, 2651 and 129998 cycles, plus RET makes
// 130000, half a cycle (-183.10546875 us) short.
TEST(DelaySearchSlowCrystal, ThreeLoopsWhenTwoLoopWindowIsEmpty)
{
    TDelayResult r;
    ASSERT_TRUE(CalcDelayLoops(r, 47607604.98046875, kCycleSlow));
    EXPECT_EQ(r.Loops, 3);
    EXPECT_EQ(r.Count1, 11);
    EXPECT_EQ(r.Count2, 106);
    EXPECT_EQ(r.Count3, 49);
    EXPECT_EQ(r.FillCycles, 0);
    EXPECT_EQ(r.Deviation, -183.10546875);
}

// Without a question argument the four-loop search goes ahead as if answered yes.
TEST(DelayQuestionTest, EmptyCallableMeansYes)
{
    TDelayResult r;
    ASSERT_TRUE(CalcDelayLoops(r, 100000000, 1.0));
    EXPECT_EQ(r.Loops, 4);
    EXPECT_EQ(r.Count1, 30);
}

TEST(DelayQuestionTest, NoEndsBeforeAnySearch)
{
    // Declining leaves the record as the range checks left it: no counts, no fill.
    QuestionSpy spy;
    spy.answer = false;
    TDelayResult r;
    EXPECT_FALSE(CalcDelayLoops(r, 100000000, 1.0, spy.fn()));
    // CalcDelayLoops, MakeAsmDelay and MakeCDelay each ask once.
    EXPECT_EQ(spy.calls, 1);
    EXPECT_EQ(r.Loops, -1);
    EXPECT_EQ(r.Count1 + r.Count2 + r.Count3 + r.Count4, 0);
    EXPECT_EQ(r.FillCycles, 0);
    EXPECT_EQ(MakeAsmDelay(100000000, 1.0, spy.fn()), kUnknown);
    EXPECT_EQ(MakeCDelay(100000000, 1.0, spy.fn()), kUnknown);
    EXPECT_EQ(spy.calls, 3);
}

TEST(DelayQuestionTest, AskedOnlyInsideTheFourLoopRange)
{
    // Exact matches (the four-loop minimum and both maxima) and delays the three-loop search
    // covers never ask, at any machine cycle.
    for (double t : {1.0, kCycle12MHz1T, kCycle11M, kCycleSlow}) {
        SCOPED_TRACE(t);
        QuestionSpy spy;
        TDelayResult r;
        for (double cycles : {14.0, 1000.0, 33358593.0, 8506441218.0}) {
            // The product is taken in long double and rounded once, so the delay is the double
            // nearest cycles * t.
            CalcDelayLoops(r, static_cast<double>(static_cast<long double>(cycles) * t), t, spy.fn());
        }
        EXPECT_EQ(spy.calls, 0);
        // One cycle past the three-loop maximum needs four loops, so the question comes.
        CalcDelayLoops(r, static_cast<double>(33358594.0L * t), t, spy.fn());
        EXPECT_EQ(spy.calls, 1);
    }
}

// Machine cycles or delays that are not usable numbers give an error text, never a routine
// with inf or nan in it.
TEST(DelayInvalidInput, ErrorTexts)
{
    struct Case {
        double delay, cycle;
        std::string text;
    };
    // -inf, negatives and 0 read as too short and +inf as too long. A NaN delay, or a machine
    // cycle that is not positive and finite, gives the unknown text. 1e308 at 1e308 is one cycle,
    // so it is too short.
    const Case cases[] = {
        {1000, 0.0, kUnknown},     {1000, -1.0, kUnknown},
        {1000, kNaN, kUnknown},    {1000, kInf, kUnknown},
        {kNaN, 1.0, kUnknown},     {kInf, 1.0, kTooLong},
        {-kInf, 1.0, kTooShort},   {-5, 1.0, kTooShort},
        {0, 1.0, kTooShort},       {1e308, 1.0, kTooLong},
        {1e308, 1e308, kTooShort}, {1e308, 1e300, kUnknown}, // 1e8 cycles, but the window holds no whole cycle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " at " << c.cycle);
        EXPECT_EQ(MakeAsmDelay(c.delay, c.cycle), c.text);
        EXPECT_EQ(MakeCDelay(c.delay, c.cycle), c.text);
    }
}

TEST(DelayInvalidInput, ExtremeMagnitudesStaySound)
{
    // Cycles run from the smallest subnormal to 1e298, with multiples from the two-cycle minimum
    // to past the four-loop maximum. A refused delay is skipped, and an accepted one must have a
    // finite Deviation in (-t, 0], nonnegative fill and no inf or nan in its text.
    const double cycles[] = {5e-324, 1e-310, 1e-300, 3e-9, 1e-6, 1e6, 1e290, 1e298};
    const double multiples[] = {2, 4.5, 7, 130000.5, 33358594, 1e8, 8e9};
    for (double t : cycles)
        for (double m : multiples) {
            const double delay = static_cast<double>(static_cast<long double>(m) * t);
            SCOPED_TRACE(testing::Message() << delay << " at " << t);
            TDelayResult r;
            if (!CalcDelayLoops(r, delay, t))
                continue;
            EXPECT_TRUE(std::isfinite(r.Deviation));
            EXPECT_LE(r.Deviation, 0.0);
            EXPECT_GT(r.Deviation, -t);
            EXPECT_GE(r.FillCycles, 0);
            const std::string text = MakeAsmDelay(delay, t);
            EXPECT_EQ(text.find("inf"), std::string::npos);
            EXPECT_EQ(text.find("nan"), std::string::npos);
        }
}

// The fill never outgrows FillCycles: at its largest, just under the four-loop maximum, it is
// the gap to the next shorter four-loop delay, whatever the machine cycle.
TEST(DelayFill, LargestFillAtTinyMachineCycle)
{
    const double t = 1e-7;
    TDelayResult r;
    // 8506441217 cycles is one under the four-loop maximum, and the next shorter four-loop routine
    // takes 8473278468 cycles, so the fill is the 33162749-cycle gap. It is checked within 1
    // because 8506441217e-7 is rounded to a double.
    ASSERT_TRUE(CalcDelayLoops(r, static_cast<double>(8506441217.0L * t), t));
    EXPECT_EQ(r.Loops, 4);
    EXPECT_EQ(loopCycles(r) + 2, 8473278468);
    EXPECT_NEAR(r.FillCycles, 33162749, 1);
    // The generated text, fill included, runs for exactly those cycles.
    EXPECT_EQ(runAsm(BuildAsmDelay(r)), 8473278468 + r.FillCycles);
}

// Expected texts at 1 us. The asm names the loops R4, R7, R6, R5 and the C51 text d, c, b, a, from
// outer to inner; a fill loop uses R5 again or n.
struct TextCase {
    const char* name;
    double delay;
    const char* asmText;
    const char* cText;
};

// 1001 is two loops {248, 2}: 497, then 499*2+1 = 999, plus RET. 100000000 ends with a 7-cycle
// fill (MOV R5,#03H 1, plus 3 passes at 2). The asm text stops at RET without CRLF, while the C
// text ends with one.
const TextCase kTextCases[] = {
    {"1000", 1000,
     "DELAY:   ;误差 0us\r\n"
     "    MOV R7,#01H\r\n"
     "DL1:\r\n"
     "    MOV R6,#8EH\r\n"
     "DL0:\r\n"
     "    MOV R5,#02H\r\n"
     "    DJNZ R5,$\r\n"
     "    DJNZ R6,DL0\r\n"
     "    DJNZ R7,DL1\r\n"
     "    RET",
     "void delay(void)   //误差 0us\r\n"
     "{\r\n"
     "    unsigned char a,b,c;\r\n"
     "    for(c=1;c>0;c--)\r\n"
     "        for(b=142;b>0;b--)\r\n"
     "            for(a=2;a>0;a--);\r\n"
     "}\r\n"},
    {"1001", 1001,
     "DELAY:   ;误差 0us\r\n"
     "    MOV R6,#02H\r\n"
     "DL0:\r\n"
     "    MOV R5,#0F8H\r\n"
     "    DJNZ R5,$\r\n"
     "    DJNZ R6,DL0\r\n"
     "    RET",
     "void delay(void)   //误差 0us\r\n"
     "{\r\n"
     "    unsigned char a,b;\r\n"
     "    for(b=2;b>0;b--)\r\n"
     "        for(a=248;a>0;a--);\r\n"
     "}\r\n"},
    {"4_5", 4.5,
     "DELAY:   ;误差 -0.5us\r\n"
     "    NOP\r\n"
     "    NOP\r\n"
     "    RET",
     "void delay(void)   //误差 -0.5us\r\n"
     "{\r\n"
     "    _nop_();  //if Keil,require use intrins.h\r\n"
     "    _nop_();  //if Keil,require use intrins.h\r\n"
     "}\r\n"},
    {"100000000", 100000000,
     "DELAY:   ;误差 0us\r\n"
     "    MOV R4,#1EH\r\n"
     "DL2:\r\n"
     "    MOV R7,#0E7H\r\n"
     "DL1:\r\n"
     "    MOV R6,#0E5H\r\n"
     "DL0:\r\n"
     "    MOV R5,#1EH\r\n"
     "    DJNZ R5,$\r\n"
     "    DJNZ R6,DL0\r\n"
     "    DJNZ R7,DL1\r\n"
     "    DJNZ R4,DL2\r\n"
     "    MOV R5,#03H\r\n"
     "    DJNZ R5,$\r\n"
     "    RET",
     "void delay(void)   //误差 0us\r\n"
     "{\r\n"
     "    unsigned char a,b,c,d,n;\r\n"
     "    for(d=30;d>0;d--)\r\n"
     "        for(c=231;c>0;c--)\r\n"
     "            for(b=229;b>0;b--)\r\n"
     "                for(a=30;a>0;a--);\r\n"
     "    for(n=3;n>0;n--);\r\n"
     "}\r\n"},
    {"two_cycles", 2,
     "DELAY:   ;误差 0us\r\n"
     "    RET",
     "void delay(void)   //误差 0us\r\n"
     "{\r\n"
     "}\r\n"},
    {"three_cycles", 3,
     "DELAY:   ;误差 0us\r\n"
     "    NOP\r\n"
     "    RET",
     "void delay(void)   //误差 0us\r\n"
     "{\r\n"
     "    _nop_();  //if Keil,require use intrins.h\r\n"
     "}\r\n"},
    {"too_short", 1.9, "延时时间小于两机器周期", "延时时间小于两机器周期"},
    {"too_long", 8506441219, "延时时间大于最大范围", "延时时间大于最大范围"},
    {"none_in_window", 29967403, "未知", "未知"},
};

class DelayText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DelayText, AtOneMicrosecond)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(MakeAsmDelay(c.delay, 1.0), c.asmText);
    EXPECT_EQ(MakeCDelay(c.delay, 1.0), c.cText);
}

// Each instance is named after the case's name field, so names must be valid and unique test
// names.
INSTANTIATE_TEST_SUITE_P(Worked, DelayText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 6 us is one loop {1} plus a 1-cycle fill done as a NOP. n is declared only when the fill uses a
// for loop, which FillCycles 3 does and 2 (two _nop_ calls) does not.
TEST(DelayText, CDeclarationGetsNOnlyForAFillLoop)
{
    TDelayResult r;
    ASSERT_TRUE(CalcDelayLoops(r, 6, 1.0));
    EXPECT_NE(BuildCDelay(r).find("    unsigned char a;\r\n"), std::string::npos);
    ASSERT_TRUE(CalcDelayLoops(r, 10.5, 1.0));
    EXPECT_NE(BuildCDelay(r).find("    unsigned char a,b;\r\n"), std::string::npos);
    // The builders take the record as given, so FillCycles set by hand changes only the fill.
    r.FillCycles = 3;
    const std::string withLoop = BuildCDelay(r);
    EXPECT_NE(withLoop.find("    unsigned char a,b,n;\r\n"), std::string::npos);
    EXPECT_NE(withLoop.find("        for(a=2;a>0;a--);\r\n    for(n=1;n>0;n--);\r\n"), std::string::npos);
    r.FillCycles = 2;
    EXPECT_NE(BuildCDelay(r).find("    unsigned char a,b;\r\n"), std::string::npos);
}

// Counts of 160 and above begin with a hex letter, so the asm gets a leading 0, while the C text
// stays decimal.
TEST(DelayText, CountsFrom160WrittenWithLeadingZero)
{
    TDelayResult r;
    r.Loops = 2;
    r.Count1 = 200;
    r.Count2 = 160;
    const std::string a = BuildAsmDelay(r);
    EXPECT_NE(a.find("    MOV R6,#0A0H\r\nDL0:\r\n    MOV R5,#0C8H\r\n"), std::string::npos);
    const std::string c = BuildCDelay(r);
    EXPECT_NE(c.find("    for(b=160;b>0;b--)\r\n        for(a=200;a>0;a--);\r\n"), std::string::npos);
}

// At least two upper-case hex digits, with a 0 in front when the first is A to F. Values over a
// byte keep all their digits, so 256 is "100" and 2748 is "0ABC".
TEST(DelayText, AsmHexByte)
{
    const std::pair<uint16_t, const char*> cases[] = {
        {0, "00"},    {1, "01"},    {9, "09"},    {10, "0A"},   {30, "1E"},     {142, "8E"},      {159, "9F"},
        {160, "0A0"}, {200, "0C8"}, {255, "0FF"}, {256, "100"}, {2748, "0ABC"}, {65535, "0FFFF"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(AsmHexByte(value), text) << value;
}

// Deviation is rounded to at most 12 decimals with trailing zeros dropped, and anything that
// rounds to zero, -0.0 included, prints as 0. A record with only Deviation set builds a bare RET
// routine.
TEST(DelayText, DeviationText)
{
    const std::pair<double, const char*> cases[] = {
        {-0.5, "-0.5"},
        {-3.25, "-3.25"},
        {-0.0850694444444444, "-0.085069444444"},
        {-0.0000000000006, "-0.000000000001"},
        {-0.00000000000025, "0"},
        {0.0, "0"},
        {-0.0, "0"},
        {-183.10546875, "-183.10546875"},
    };
    for (const auto& [deviation, text] : cases) {
        TDelayResult r;
        r.Deviation = deviation;
        EXPECT_EQ(BuildAsmDelay(r), std::string("DELAY:   ;误差 ") + text + "us\r\n    RET");
        EXPECT_EQ(BuildCDelay(r), std::string("void delay(void)   //误差 ") + text + "us\r\n{\r\n}\r\n");
    }
}

// No fill for 0 or less, NOPs for 1 and 2, and from 3 on a MOV R5 plus DJNZ R5,$ (1 + 2n cycles),
// with one NOP after it for even counts. So 321 = 1 + 2*160 and 512 = 511 + 1.
TEST(DelayFill, UpTo512Cycles)
{
    struct Case {
        int32_t cycles;
        const char* asmText;
        const char* cText;
    };
    const Case cases[] = {
        {-5, "", ""},
        {0, "", ""},
        {1, "    NOP\r\n", "    _nop_();  //if Keil,require use intrins.h\r\n"},
        {2, "    NOP\r\n    NOP\r\n",
         "    _nop_();  //if Keil,require use intrins.h\r\n"
         "    _nop_();  //if Keil,require use intrins.h\r\n"},
        {3, "    MOV R5,#01H\r\n    DJNZ R5,$\r\n", "    for(n=1;n>0;n--);\r\n"},
        {4, "    MOV R5,#01H\r\n    DJNZ R5,$\r\n    NOP\r\n",
         "    for(n=1;n>0;n--);\r\n    _nop_();  //if Keil,require use intrins.h\r\n"},
        {321, "    MOV R5,#0A0H\r\n    DJNZ R5,$\r\n", "    for(n=160;n>0;n--);\r\n"},
        {512, "    MOV R5,#0FFH\r\n    DJNZ R5,$\r\n    NOP\r\n",
         "    for(n=255;n>0;n--);\r\n    _nop_();  //if Keil,require use intrins.h\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AsmCycleFill(c.cycles), c.asmText) << c.cycles;
        EXPECT_EQ(CCycleFill(c.cycles), c.cText) << c.cycles;
    }
}

// Past 512, whole 511-cycle blocks with n = 255 come first and the remainder is filled as above:
// 1497 = 2*511 + 475, with 475 = 1 + 2*237 (0EDH).
TEST(DelayFill, Beyond512RepeatsTheLongestLoop)
{
    const std::string block = "    MOV R5,#0FFH\r\n    DJNZ R5,$\r\n";
    const std::string cBlock = "    for(n=255;n>0;n--);\r\n";
    EXPECT_EQ(AsmCycleFill(513), block + "    NOP\r\n    NOP\r\n");
    EXPECT_EQ(AsmCycleFill(1023), block + block + "    NOP\r\n");
    EXPECT_EQ(AsmCycleFill(1024), block + block + "    NOP\r\n    NOP\r\n");
    EXPECT_EQ(AsmCycleFill(1497), block + block + "    MOV R5,#0EDH\r\n    DJNZ R5,$\r\n");
    EXPECT_EQ(CCycleFill(1023), cBlock + cBlock + kCNop);
    EXPECT_EQ(CCycleFill(1497), cBlock + cBlock + "    for(n=237;n>0;n--);\r\n");

    // Every fill takes exactly its cycles, uses R5 / n alone, and needs two lines (one in C51)
    // per 511 cycles plus at most three.
    for (int32_t n : {513, 514, 515, 1022, 1025, 1533, 1534, 4097, 9999, 119999, 1000000}) {
        SCOPED_TRACE(n);
        TDelayResult r;
        // Only FillCycles is set, so the routine is the fill and RET, and both runners must count
        // n + 2.
        r.FillCycles = n;
        const std::string a = BuildAsmDelay(r);
        EXPECT_EQ(runAsm(a), n + 2);
        for (const char* other : {"R4", "R6", "R7"})
            EXPECT_EQ(a.find(other), std::string::npos);
        const size_t asmLines = splitLines(AsmCycleFill(n)).size();
        EXPECT_LE(asmLines, 2 * static_cast<size_t>(n / 511) + 3);
        const std::string c = BuildCDelay(r);
        EXPECT_EQ(runC(c), n + 2);
        EXPECT_NE(c.find("    unsigned char n;\r\n"), std::string::npos);
        EXPECT_LE(splitLines(CCycleFill(n)).size(), static_cast<size_t>(n / 511) + 2);
    }
}

// Whatever the search returns, both texts take exactly the loops' and fill's machine cycles,
// and those fall short of the wanted delay by Deviation.
TEST(DelayRoutine, TextsTakeTheComputedCycles)
{
    struct Case {
        double cycle;
        std::vector<double> delays;
    };
    const Case cases[] = {
        {1.0, {2, 3, 4.5, 5, 6, 13.5, 18, 1000, 1001, 514, 515, 130819, 29967402, 24200000.5, 33358594, 100000000}},
        {kCycle12MHz1T, {0.2, 7.7, 1000, 123456.789, 2500000, 20000000}},
        {kCycle11M, {3, 1000, 55555.5, 9999999, 30000000}},
        {kCycleSlow, {800, 47607604.98046875, 1e9}},
    };
    for (const Case& c : cases)
        for (double delay : c.delays) {
            SCOPED_TRACE(testing::Message() << delay << " at " << c.cycle);
            TDelayResult r;
            ASSERT_TRUE(CalcDelayLoops(r, delay, c.cycle));
            // RET's 2 cycles close every routine.
            const int64_t cycles = loopCycles(r) + r.FillCycles + 2;
            EXPECT_EQ(runAsm(MakeAsmDelay(delay, c.cycle)), cycles);
            EXPECT_EQ(runC(MakeCDelay(delay, c.cycle)), cycles);
            // The tolerance is relative to the delay, since the cycle count times the cycle and
            // Deviation both come from rounded products.
            EXPECT_NEAR(static_cast<double>(cycles) * c.cycle - delay, r.Deviation, 1e-9 * delay);
            EXPECT_LE(r.Deviation, 0.0);
            EXPECT_GT(r.Deviation, -c.cycle);
        }
}

} // namespace
