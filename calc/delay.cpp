#include "calc/delay.h"

#include "calc/delay_search.h"
#include "calc/programtext.h"
#include "calc/pubUnit.h"
#include "platform/numtext.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

const char* const kLongDelayQuestion = "您输入的延时时间较长，生成时间需要1分钟左右，是否继续？";

namespace {

constexpr int kDepths = 4;
constexpr int64_t kMinCycles[kDepths + 1] = {0, 5, 8, 11, 14};
constexpr int64_t kMaxCycles[kDepths + 1] = {0, 513, 130818, 33358593, int64_t{33358593} * 255 + 3};

// Cycles times the machine cycle in extended precision, stored as double.
double cycleTime(int64_t cycles, double machineCycleUs)
{
    return static_cast<double>(static_cast<long double>(cycles) * machineCycleUs);
}

// Truncation toward zero of a fill count; no value when it would not fit FillCycles. A fill is
// below the widest gap between neighbouring delays of the depth searched (33162750 cycles just
// under the four-loop maximum), so this guards only against absurd rounding, not real input.
std::optional<int32_t> truncateFill(long double cycles)
{
    const long double t = std::trunc(cycles);
    if (!(std::fabs(t) <= static_cast<long double>(std::numeric_limits<int32_t>::max())))
        return std::nullopt;
    return static_cast<int32_t>(t);
}

void setCounts(TDelayResult& R, int depth, uint16_t count)
{
    uint16_t* counts[kDepths] = {&R.Count1, &R.Count2, &R.Count3, &R.Count4};
    for (int i = 0; i < depth; ++i)
        *counts[i] = count;
}

std::optional<double> searchDepth(int depth, TDelayResult& R, double DelayUs, double MachineCycleUs)
{
    switch (depth) {
    case 1: return SearchLoops1(R, DelayUs, MachineCycleUs);
    case 2: return SearchLoops2(R, DelayUs, MachineCycleUs);
    case 3: return SearchLoops3(R, DelayUs, MachineCycleUs);
    default: return SearchLoops4(R, DelayUs, MachineCycleUs);
    }
}

const char* failureText(int32_t loops)
{
    switch (loops) {
    case -3: return "延时时间大于最大范围";
    case -2: return "延时时间小于两机器周期";
    default: return "未知";
    }
}

// A fill of more than 512 cycles needs more than one 8-bit loop, and the fill may use R5 (n)
// alone, so no nested loop is possible: it is written as the longest single loop, 511 cycles
// (count 255), repeated, followed by the ordinary fill for what is left. Taking whole blocks
// only while more than 512 remain leaves 2 to 512 cycles, which the ordinary rule writes
// exactly; the repeated block stays two lines (one in C51) per 511 cycles.
constexpr int32_t kBlockCycles = 511;
constexpr int32_t kSingleLoopMax = 512;

enum class Language { Asm, C };

// One R5 (n) loop of 2 x count + 1 cycles, with its load.
void addFillLoop(ProgramText& out, Language language, uint16_t count)
{
    if (language == Language::Asm) {
        out.add("MOV R5,#" + AsmHexByte(count) + "H");
        out.add("DJNZ R5,$");
    } else {
        out.add("for(n=" + std::to_string(count) + ";n>0;n--);");
    }
}

void addNop(ProgramText& out, Language language)
{
    out.add(language == Language::Asm ? "NOP" : "_nop_();  //if Keil,require use intrins.h");
}

// Lines that spend exactly N machine cycles: blocks of the longest loop while more than 512
// remain, then a loop for an odd rest of three or more, a loop and a NOP for an even one, and
// NOPs alone for one or two cycles.
void addCycleFill(ProgramText& out, Language language, int32_t N)
{
    for (; N > kSingleLoopMax; N -= kBlockCycles)
        addFillLoop(out, language, 255);
    if (N <= 0)
        return;
    if (N <= 2) {
        for (int i = 0; i < N; ++i)
            addNop(out, language);
        return;
    }
    addFillLoop(out, language, static_cast<uint16_t>((N - 1) / 2));
    if (N % 2 == 0)
        addNop(out, language);
}

} // namespace

double GetMinDelay(double MachineCycleUs)
{
    return static_cast<double>(2.0L * MachineCycleUs);
}

double GetMaxDelay(double MachineCycleUs)
{
    return cycleTime(kMaxCycles[kDepths], MachineCycleUs);
}

bool CalcDelayLoops(TDelayResult& R, double DelayUs, double MachineCycleUs, const DelayQuestion& ask)
{
    R = TDelayResult{};
    R.Loops = -1;
    // A machine cycle that is not a positive number gives no routine; DelayUs is checked below,
    // where an infinite one falls on the side it belongs to.
    if (!(MachineCycleUs > 0.0) || !std::isfinite(MachineCycleUs))
        return false;

    const long double t = MachineCycleUs;
    const long double d = DelayUs;
    double minTime[kDepths + 1];
    double maxTime[kDepths + 1];
    double diff[kDepths + 1];
    TDelayResult scratch[kDepths + 1];
    for (int k = 1; k <= kDepths; ++k) {
        minTime[k] = cycleTime(kMinCycles[k], MachineCycleUs);
        maxTime[k] = cycleTime(kMaxCycles[k], MachineCycleUs);
        diff[k] = 1.0;
    }
    R.MinDelay = minTime[1];
    R.MaxDelay = maxTime[kDepths];

    if (std::isnan(DelayUs))
        return false;
    if (2.0L * t > d) {
        R.Loops = -2;
        return false;
    }
    if (DelayUs < minTime[1]) {
        const long double rest = d - 2.0L * t;
        const std::optional<int32_t> fill = truncateFill(rest / t);
        if (!fill)
            return false;
        R.FillCycles = *fill;
        R.Loops = 0;
        R.Deviation = static_cast<double>(-(rest - static_cast<long double>(*fill) * t));
        return true;
    }
    // An infinite delay is also refused when the limit itself overflows to infinity.
    if (DelayUs > maxTime[kDepths] || std::isinf(DelayUs)) {
        R.Loops = -3;
        return false;
    }

    for (int k = 1; k <= kDepths; ++k) {
        const bool atMin = DelayUs == minTime[k];
        if (atMin || DelayUs == maxTime[k]) {
            R.Loops = k;
            setCounts(R, k, atMin ? 1 : 255);
            return true;
        }
    }

    bool exactHit = false;
    auto search = [&](int k) {
        const std::optional<double> found = searchDepth(k, scratch[k], DelayUs, MachineCycleUs);
        if (!found)
            return;
        diff[k] = *found;
        if (*found == 0.0) {
            R.Loops = k;
            R.Deviation = 0.0;
            exactHit = true;
        }
    };
    if (DelayUs <= maxTime[1])
        search(1);
    if (!exactHit && minTime[2] <= DelayUs && DelayUs <= maxTime[2])
        search(2);
    if (!exactHit && minTime[3] <= DelayUs && DelayUs <= maxTime[3])
        search(3);
    if (!exactHit && maxTime[3] <= DelayUs && DelayUs <= maxTime[4]) {
        if (ask && !ask())
            return false;
        search(4);
    }

    if (!exactHit) {
        int chosen = 0;
        for (int k = 1; k <= kDepths; ++k)
            if (diff[k] < 0.0 && (chosen == 0 || diff[k] > diff[chosen]))
                chosen = k;
        if (chosen == 0)
            return false;
        R.Loops = chosen;
        R.Deviation = diff[chosen];
    }

    const TDelayResult& kept = scratch[R.Loops];
    R.Count1 = kept.Count1;
    R.Count2 = kept.Count2;
    R.Count3 = kept.Count3;
    R.Count4 = kept.Count4;
    R.Count5 = kept.Count5;
    if (R.Deviation != 0.0) {
        const long double shortfall = std::fabs(static_cast<long double>(R.Deviation));
        const std::optional<int32_t> fill = truncateFill(static_cast<long double>(R.Deviation) / t);
        if (!fill) {
            const TDelayResult limits = R;
            R = TDelayResult{};
            R.Loops = -1;
            R.MinDelay = limits.MinDelay;
            R.MaxDelay = limits.MaxDelay;
            return false;
        }
        R.FillCycles = std::abs(*fill);
        R.Deviation = static_cast<double>(-(shortfall - static_cast<long double>(R.FillCycles) * t));
    }
    return true;
}

std::string AsmHexByte(uint16_t V)
{
    return AsmHexPrefix(intToHex(V, 2));
}

std::string AsmCycleFill(int32_t N)
{
    ProgramText out;
    addCycleFill(out, Language::Asm, N);
    return out.take();
}

std::string CCycleFill(int32_t N)
{
    ProgramText out;
    addCycleFill(out, Language::C, N);
    return out.take();
}

std::string BuildAsmDelay(const TDelayResult& R)
{
    const int loops = R.Loops;
    ProgramText out;
    out.add("DELAY:   ;误差 " + formatFixed(R.Deviation, 12) + "us", 0);
    if (loops >= 4) {
        out.add("MOV R4,#" + AsmHexByte(R.Count4) + "H");
        out.add("DL2:", 0);
    }
    if (loops >= 3) {
        out.add("MOV R7,#" + AsmHexByte(R.Count3) + "H");
        out.add("DL1:", 0);
    }
    if (loops >= 2) {
        out.add("MOV R6,#" + AsmHexByte(R.Count2) + "H");
        out.add("DL0:", 0);
    }
    if (loops >= 1) {
        out.add("MOV R5,#" + AsmHexByte(R.Count1) + "H");
        out.add("DJNZ R5,$");
    }
    if (loops >= 2)
        out.add("DJNZ R6,DL0");
    if (loops >= 3)
        out.add("DJNZ R7,DL1");
    if (loops >= 4)
        out.add("DJNZ R4,DL2");
    addCycleFill(out, Language::Asm, R.FillCycles);
    out.add("RET");
    return out.takeWithoutLastLineEnd();
}

std::string BuildCDelay(const TDelayResult& R)
{
    const int loops = R.Loops < 0 ? 0 : (R.Loops > kDepths ? kDepths : R.Loops);
    static const char kVars[kDepths] = {'a', 'b', 'c', 'd'};
    const uint16_t counts[kDepths] = {R.Count1, R.Count2, R.Count3, R.Count4};

    ProgramText out;
    out.add("void delay(void)   //误差 " + formatFixed(R.Deviation, 12) + "us", 0);
    out.add("{", 0);
    // The declaration names every variable the body uses: the loop variables, and n when the
    // fill has a loop. A one-loop result never has such a fill (at most two cycles), so there
    // the list is always "a".
    std::string list;
    for (int i = 0; i < loops; ++i) {
        if (i > 0)
            list += ',';
        list += kVars[i];
    }
    if (R.FillCycles >= 3)
        list += list.empty() ? "n" : ",n";
    if (!list.empty())
        out.add("unsigned char " + list + ";");
    for (int level = loops; level >= 1; --level) {
        const char v = kVars[level - 1];
        out.add(std::string("for(") + v + "=" + std::to_string(counts[level - 1]) + ";" + v + ">0;" + v + "--)" +
                    (level == 1 ? ";" : ""),
                4 * (loops - level + 1));
    }
    addCycleFill(out, Language::C, R.FillCycles);
    out.add("}", 0);
    return out.take();
}

std::string MakeAsmDelay(double DelayUs, double MachineCycleUs, const DelayQuestion& ask)
{
    TDelayResult R;
    if (CalcDelayLoops(R, DelayUs, MachineCycleUs, ask))
        return BuildAsmDelay(R);
    return failureText(R.Loops);
}

std::string MakeCDelay(double DelayUs, double MachineCycleUs, const DelayQuestion& ask)
{
    TDelayResult R;
    if (CalcDelayLoops(R, DelayUs, MachineCycleUs, ask))
        return BuildCDelay(R);
    return failureText(R.Loops);
}
