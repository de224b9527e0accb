// The timer page on any crystal, time and mode, and the timer program texts on any mode and
// initial-value texts. Input lines: crystal in MHz, clocks per machine cycle, time in microseconds,
// timer mode (any integer), the mode byte's decimal text, the initial value's hex text, and flags
// (first character: "1" for timer 1; second: "i" for the interrupt version).
//
// Where a count is given it is the nearest to the time, its error is at most half a machine cycle
// and finite, and the TH and TL bytes the page shows and the program loads give the count back in
// every mode. Program texts end every line with CR LF and, from the page's own values, load those
// bytes and hold no "inf" or "nan".

#include "fuzz/fuzzcheck.h"

#include "calc/crystal.h"
#include "calc/pubUnit.h"
#include "calc/timer.h"
#include "platform/numtext.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

int32_t byteOfHex(const std::string& hex)
{
    const std::optional<int32_t> v = readInteger("$" + hex);
    return hex.size() == 2 && v ? *v : -1;
}

void checkProgram(const std::string& text, bool assembler, const std::string& what)
{
    std::vector<std::string_view> lines;
    FUZZ_CHECK(splitCrLfLines(text, false, lines) && !lines.empty(), what + shown(text));
    if (assembler)
        FUZZ_CHECK(lines.back() == "END", what + shown(text));
}

// The page's path: the count for the time, its bytes, the programs that load them.
void checkPage(double time, int32_t mode, double cycle, bool timer1, bool interrupt, const std::string& what)
{
    const double untouched = 123.25;
    double error = untouched;
    const int32_t count = CalcTimerInitial(mode, error, time, cycle);
    const int32_t size = TimerCounterSize(mode);
    if (size == 0) {
        FUZZ_CHECK(count == 0 && error == untouched, what);
        return;
    }
    if (error != untouched || count != 0) {
        FUZZ_CHECK(std::isfinite(error), what);
        FUZZ_CHECK(!hasNonFiniteWord(formatFixed(error, 10)), what);
        // Nearest count: size - count differs from time / cycle by at most half a cycle.
        const long double cycles = static_cast<long double>(time) / cycle;
        FUZZ_CHECK(std::fabs(static_cast<long double>(size - count) - cycles) <= 0.5L + 1e-9L, what);
        FUZZ_CHECK(std::fabs(error) <= 0.5 * std::fabs(cycle) * (1 + 1e-12), what + "error " + floatToStr(error));
    }
    if (count <= 0 || count >= size)
        return; // the page shows "不支持" and keeps its stored value
    const std::string hex = intToHex(count, 4);
    const TimerRegs regs = SplitTimerInitial(mode, hex);
    const int32_t th = byteOfHex(regs.th);
    const int32_t tl = byteOfHex(regs.tl);
    FUZZ_CHECK(th >= 0 && tl >= 0, what + regs.th + "/" + regs.tl);
    switch (mode) {
    case 0: FUZZ_CHECK(tl < 32 && (th << 5 | tl) == count, what + regs.th + "/" + regs.tl); break;
    case 2: FUZZ_CHECK(th == count && tl == count, what + regs.th + "/" + regs.tl); break;
    default: FUZZ_CHECK(th * 256 + tl == count, what + regs.th + "/" + regs.tl); break;
    }
    const std::string timerNo = timer1 ? "1" : "0";
    const uint8_t tmod = TmodValue(timer1 ? 1 : 0, false, false, static_cast<uint8_t>(mode));
    const std::string tmodDec = std::to_string(tmod);
    const std::string asmText = MakeTimerAsm(interrupt, timerNo, tmodDec, hex);
    const std::string cText = MakeTimerC(interrupt, timerNo, tmodDec, hex);
    FUZZ_CHECK(!hasNonFiniteWord(asmText) && !hasNonFiniteWord(cText), what);
    checkProgram(asmText, true, what);
    checkProgram(cText, false, what);
    const std::string th1 = "MOV TH" + timerNo + ",#" + AsmHexPrefix(regs.th) + "H\r\n";
    const std::string tl1 = "MOV TL" + timerNo + ",#" + AsmHexPrefix(regs.tl) + "H\r\n";
    FUZZ_CHECK(asmText.find(th1) != std::string::npos && asmText.find(tl1) != std::string::npos, what + asmText);
    // The C51 text writes the bytes as the assembler does (0x0FC): still the same value in C.
    const std::string th2 = "TH" + timerNo + " = 0x" + AsmHexPrefix(regs.th) + ";\r\n";
    const std::string tl2 = "TL" + timerNo + " = 0x" + AsmHexPrefix(regs.tl) + ";\r\n";
    FUZZ_CHECK(cText.find(th2) != std::string::npos && cText.find(tl2) != std::string::npos, what + cText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> in = inputFields(data, size, 7);
    const auto clocks = static_cast<uint8_t>(strToIntDef(in[1], 12));
    const double time = strToFloatDef(in[2], 0.0);
    const int32_t mode = strToIntDef(in[3], 0);
    const bool timer1 = !in[6].empty() && in[6][0] == '1';
    const bool interrupt = in[6].size() > 1 && in[6][1] == 'i';
    const std::string what = shown(in[0]) + " " + shown(in[2]) + " mode " + std::to_string(mode) + ": ";

    if (const std::optional<CrystalTiming> timing = CrystalTimingFromText(in[0], clocks))
        checkPage(time, mode, timing->machineCycleUs, timer1, interrupt, what);
    else // any machine cycle at all, zero and non-finite ones included
        checkPage(time, mode, strToFloatDef(in[0], 0.0), timer1, interrupt, what);

    // The generators on texts of any kind; the timer number is always "0" or "1" on the page.
    const std::string timerNo = timer1 ? "1" : "0";
    const std::string tmodDec(in[4]);
    const std::string initHex(in[5]);
    // The page only ever passes its own hex text; a line end inside one would stay in the program.
    const std::string asmText = MakeTimerAsm(interrupt, timerNo, tmodDec, initHex);
    const std::string cText = MakeTimerC(interrupt, timerNo, tmodDec, initHex);
    if (initHex.find('\r') == std::string::npos) {
        checkProgram(asmText, true, what);
        checkProgram(cText, false, what);
    }
    const TimerRegs regs = SplitTimerInitial(mode, initHex);
    FUZZ_CHECK(regs.th.size() <= 2 && regs.tl.size() <= 2, what + shown(initHex));
    const std::string literal = IntStrToAsmHex(tmodDec);
    FUZZ_CHECK(!literal.empty() && literal.front() >= '0' && literal.front() <= '9', what + shown(tmodDec));
    return 0;
}
