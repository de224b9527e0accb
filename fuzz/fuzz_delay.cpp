// The crystal panel and the delay page on any crystal and delay a user can type: the panel's texts,
// and the delay routine for that crystal. Input: four lines, the crystal in MHz, the clocks per
// machine cycle, the wanted delay in microseconds, and the answer to the long-search question ("n"
// for No). A crystal text the panel refuses is taken as the machine cycle itself, so that any double
// reaches the search.
//
// The routine, where one is made: loop counts 1 to 255 on the levels in use and 0 elsewhere; its
// delay, counted from the counts and fill cycles, is not above the wanted one and less than one
// machine cycle below it, and equals the wanted delay plus Deviation; the assembler and C51 texts
// load exactly those counts and spend exactly FillCycles in their fill lines. Where none is made,
// the status fits the input. No text holds "inf" or "nan". One- and two-loop searches give what
// visiting every count gives.

#include "fuzz/fuzzcheck.h"

#include "calc/crystal.h"
#include "calc/delay.h"
#include "calc/delay_search.h"
#include "platform/numtext.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string kFailureTexts[] = {"未知", "延时时间小于两机器周期", "延时时间大于最大范围"};

// Machine cycles of the routine, RET included, from its counts: 2 for RET alone, then 2a + 3 for
// one loop and x (cycles of the loops inside) + 3 for each further loop of count x.
int64_t routineCycles(const TDelayResult& R)
{
    const uint16_t counts[] = {R.Count1, R.Count2, R.Count3, R.Count4};
    int64_t cycles = 2;
    for (int level = 0; level < R.Loops; ++level)
        cycles = level == 0 ? 2 * int64_t{counts[0]} + 3 : cycles * counts[level] + 3;
    return cycles + R.FillCycles;
}

// The value of an assembler byte literal "<hex digits>H" that starts with a decimal digit.
std::optional<int> asmByte(std::string_view literal)
{
    if (literal.size() < 2 || literal.back() != 'H' || literal.front() < '0' || literal.front() > '9')
        return std::nullopt;
    const std::optional<int32_t> v = readInteger("$" + std::string(literal.substr(0, literal.size() - 1)));
    if (!v || *v < 0 || *v > 255)
        return std::nullopt;
    return *v;
}

std::optional<int> decimalCount(std::string_view digits)
{
    const std::optional<int32_t> v = readInteger(digits);
    if (!v || *v < 0 || *v > 255 || std::to_string(*v) != digits)
        return std::nullopt;
    return *v;
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

void checkAsmText(const std::string& text, const TDelayResult& R, const std::string& what)
{
    std::vector<std::string_view> lines;
    FUZZ_CHECK(splitCrLfLines(text, true, lines) && lines.size() >= 2, what + shown(text));
    FUZZ_CHECK(lines.front() == "DELAY:   ;误差 " + formatFixed(R.Deviation, 12) + "us", what + shown(text));
    FUZZ_CHECK(lines.back() == "    RET", what + shown(text));
    static const char* const kRegisters[] = {"R5", "R6", "R7", "R4"};
    static const char* const kLabels[] = {"", "DL0:", "DL1:", "DL2:"};
    const uint16_t counts[] = {R.Count1, R.Count2, R.Count3, R.Count4};
    std::size_t i = 1;
    const auto next = [&]() -> std::string_view { return i + 1 < lines.size() ? lines[i++] : std::string_view("!"); };
    for (int level = R.Loops - 1; level >= 0; --level) {
        const std::string load = std::string("    MOV ") + kRegisters[level] + ",#";
        const std::string_view line = next();
        FUZZ_CHECK(startsWith(line, load) && asmByte(line.substr(load.size())) == counts[level], what + shown(text));
        if (level > 0)
            FUZZ_CHECK(next() == kLabels[level], what + shown(text));
    }
    if (R.Loops >= 1)
        FUZZ_CHECK(next() == "    DJNZ R5,$", what + shown(text));
    for (int level = 1; level < R.Loops; ++level) {
        const std::string label = kLabels[level];
        FUZZ_CHECK(next() == "    DJNZ " + std::string(kRegisters[level]) + "," + label.substr(0, label.size() - 1),
                   what + shown(text));
    }
    // The fill: NOPs and R5 loops up to the RET, exactly FillCycles machine cycles.
    int64_t fill = 0;
    while (i + 1 < lines.size()) {
        const std::string_view line = lines[i++];
        if (line == "    NOP") {
            fill += 1;
            continue;
        }
        FUZZ_CHECK(startsWith(line, "    MOV R5,#") && i + 1 < lines.size() && lines[i] == "    DJNZ R5,$",
                   what + shown(text));
        ++i;
        const std::optional<int> count = asmByte(line.substr(12));
        FUZZ_CHECK(count && *count >= 1, what + shown(text));
        fill += 1 + 2 * *count;
    }
    FUZZ_CHECK(fill == R.FillCycles, what + shown(text));
}

void checkCText(const std::string& text, const TDelayResult& R, const std::string& what)
{
    std::vector<std::string_view> lines;
    FUZZ_CHECK(splitCrLfLines(text, false, lines) && lines.size() >= 3, what + shown(text));
    FUZZ_CHECK(lines[0] == "void delay(void)   //误差 " + formatFixed(R.Deviation, 12) + "us", what + shown(text));
    FUZZ_CHECK(lines[1] == "{" && lines.back() == "}", what + shown(text));
    std::size_t i = 2;
    std::string declared;
    if (startsWith(lines[i], "    unsigned char ")) {
        declared = std::string(lines[i].substr(18));
        ++i;
    }
    static const char kVars[] = {'a', 'b', 'c', 'd'};
    const uint16_t counts[] = {R.Count1, R.Count2, R.Count3, R.Count4};
    for (int level = R.Loops - 1; level >= 0; --level) {
        const std::string_view line = i + 1 < lines.size() ? lines[i++] : std::string_view("!");
        const std::string head =
            std::string(static_cast<std::size_t>(4 * (R.Loops - level)), ' ') + "for(" + kVars[level] + "=";
        const std::string tail =
            std::string(";") + kVars[level] + ">0;" + kVars[level] + "--)" + (level == 0 ? ";" : "");
        FUZZ_CHECK(startsWith(line, head) && line.size() > head.size() + tail.size() &&
                       line.substr(line.size() - tail.size()) == tail,
                   what + shown(text));
        FUZZ_CHECK(decimalCount(line.substr(head.size(), line.size() - head.size() - tail.size())) == counts[level],
                   what + shown(text));
        FUZZ_CHECK(declared.find(kVars[level]) != std::string::npos, what + shown(text));
    }
    int64_t fill = 0;
    bool usesN = false;
    for (; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line == "    _nop_();  //if Keil,require use intrins.h") {
            fill += 1;
            continue;
        }
        const std::string_view head = "    for(n=";
        const std::string_view tail = ";n>0;n--);";
        FUZZ_CHECK(startsWith(line, head) && line.size() > head.size() + tail.size() &&
                       line.substr(line.size() - tail.size()) == tail,
                   what + shown(text));
        const std::optional<int> count =
            decimalCount(line.substr(head.size(), line.size() - head.size() - tail.size()));
        FUZZ_CHECK(count && *count >= 1, what + shown(text));
        fill += 1 + 2 * *count;
        usesN = true;
    }
    FUZZ_CHECK(fill == R.FillCycles, what + shown(text));
    // Every variable the body uses is declared.
    if (usesN)
        FUZZ_CHECK(declared.find('n') != std::string::npos, what + shown(text));
}

void checkSearchesAgainstEveryCount(double delay, double cycle)
{
    for (int depth = 1; depth <= 2; ++depth) {
        TDelayResult fast;
        TDelayResult plain;
        const std::optional<double> a =
            depth == 1 ? SearchLoops1(fast, delay, cycle) : SearchLoops2(fast, delay, cycle);
        const std::optional<double> b = enumerateLoops(depth, plain, delay, cycle);
        FUZZ_CHECK(a == b && fast.Count1 == plain.Count1 && fast.Count2 == plain.Count2,
                   "depth " + std::to_string(depth) + " delay " + floatToStr(delay) + " cycle " + floatToStr(cycle));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> in = inputFields(data, size, 4);
    const auto clocks = static_cast<uint8_t>(strToIntDef(in[1], 12));
    double cycle = 0.0;
    if (const std::optional<CrystalTiming> timing = CrystalTimingFromText(in[0], clocks)) {
        const CrystalPanelTexts texts = CrystalPanelTextsFor(*timing);
        for (const std::string* t :
             {&texts.clockPeriod, &texts.machineCycle, &texts.rate, &texts.minDelay, &texts.maxDelay})
            FUZZ_CHECK(!hasNonFiniteWord(*t), shown(in[0]) + " -> " + shown(*t));
        FUZZ_CHECK(timing->machineCycleUs > 0 && std::isfinite(timing->machineCycleUs) &&
                       std::isfinite(timing->rateTenThousands) &&
                       timing->minDelayUs == GetMinDelay(timing->machineCycleUs) &&
                       timing->maxDelayUs == GetMaxDelay(timing->machineCycleUs),
                   shown(in[0]));
        cycle = timing->machineCycleUs;
    } else {
        cycle = strToFloatDef(in[0], 0.0);
    }
    const double delay = strToFloatDef(in[2], 0.0);
    const bool yes = in[3].empty() || in[3].front() != 'n';
    int asked = 0;
    const DelayQuestion ask = [&] {
        ++asked;
        return yes;
    };
    const std::string what = "delay " + floatToStr(delay) + " cycle " + floatToStr(cycle) + ": ";

    TDelayResult R;
    const bool ok = CalcDelayLoops(R, delay, cycle, ask);
    FUZZ_CHECK(asked <= 1, what);
    if (!(cycle > 0.0) || !std::isfinite(cycle)) {
        FUZZ_CHECK(!ok && R.Loops == -1 && asked == 0, what);
        return 0;
    }
    const double maxTime3 = static_cast<double>(33358593.0L * cycle);
    const double maxDelay = GetMaxDelay(cycle);
    FUZZ_CHECK(R.MaxDelay == maxDelay && R.MinDelay == static_cast<double>(5.0L * cycle), what);
    if (std::isnan(delay))
        FUZZ_CHECK(!ok && R.Loops == -1, what);
    else if (static_cast<long double>(delay) < 2.0L * cycle)
        FUZZ_CHECK(!ok && R.Loops == -2, what);
    else if (delay > maxDelay)
        FUZZ_CHECK(!ok && R.Loops == -3, what);
    // The long search is never started without the question.
    if (delay > maxTime3 && delay < maxDelay)
        FUZZ_CHECK(asked == 1, what);
    if (asked == 1 && !yes)
        FUZZ_CHECK(!ok && R.Loops == -1, what);

    if (ok) {
        FUZZ_CHECK(R.Loops >= 0 && R.Loops <= 4 && R.Count5 == 0, what);
        const uint16_t counts[] = {R.Count1, R.Count2, R.Count3, R.Count4};
        for (int level = 0; level < 4; ++level)
            FUZZ_CHECK(level < R.Loops ? counts[level] >= 1 && counts[level] <= 255 : counts[level] == 0, what);
        FUZZ_CHECK(R.FillCycles >= 0 && (R.Loops > 0 || R.FillCycles <= 2), what);
        FUZZ_CHECK(R.Deviation <= 0.0 && R.Deviation > -cycle,
                   what + "deviation " + formatFixed(R.Deviation, 20) + " fill " + std::to_string(R.FillCycles));
        const long double routine = static_cast<long double>(routineCycles(R)) * cycle;
        const long double tolerance = 4e-16L * static_cast<long double>(delay);
        FUZZ_CHECK(std::fabs(routine - delay - R.Deviation) <= tolerance,
                   what + "routine " + std::to_string(static_cast<double>(routine)) + " deviation " +
                       floatToStr(R.Deviation));
    }

    // The texts, as the delay page gets them; the long search runs again only when asked for.
    const std::string asmText = ok ? BuildAsmDelay(R) : MakeAsmDelay(delay, cycle, ask);
    const std::string cText = ok ? BuildCDelay(R) : MakeCDelay(delay, cycle, ask);
    FUZZ_CHECK(!hasNonFiniteWord(asmText) && !hasNonFiniteWord(cText), what + shown(asmText) + shown(cText));
    if (ok) {
        checkAsmText(asmText, R, what);
        checkCText(cText, R, what);
        if (delay <= maxTime3) {
            FUZZ_CHECK(MakeAsmDelay(delay, cycle, ask) == asmText, what);
            FUZZ_CHECK(MakeCDelay(delay, cycle, ask) == cText, what);
        }
    } else {
        FUZZ_CHECK(R.Loops >= -3 && R.Loops <= -1 && asmText == kFailureTexts[-R.Loops - 1] && cText == asmText,
                   what + shown(asmText));
    }

    if (delay >= 2.0 * cycle && delay <= static_cast<double>(130818.0L * cycle))
        checkSearchesAgainstEveryCount(delay, cycle);
    return 0;
}
