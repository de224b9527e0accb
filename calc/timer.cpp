#include "calc/timer.h"

#include "calc/programtext.h"
#include "calc/pubUnit.h"
#include "platform/numtext.h"

#include <cmath>
#include <limits>
#include <optional>

uint8_t TmodValue(int32_t TimerNo, bool Gate, bool CounterMode, uint8_t Mode)
{
    uint8_t r = 0;
    if (TimerNo == 0) {
        if (Gate)
            r |= 0x08;
        if (CounterMode)
            r |= 0x04;
        r |= Mode;
    } else if (TimerNo == 1) {
        if (Gate)
            r |= 0x80;
        if (CounterMode)
            r |= 0x40;
        r |= static_cast<uint8_t>(Mode << 4);
    }
    return r;
}

// The quotient, the rounding and the error stay in 80-bit long double: a double quotient can land
// on a tie that the extended one misses. Ties go to the even count (1.5 cycles -> 65534,
// 2.5 cycles -> 65534).
//
// Times so long (or so negative) that C - q, rounded, leaves the signed 32-bit range, i.e. about
// 2^31 machine cycles and more, and non-finite inputs or errors: we return 0 and leave ErrorUs as
// it was.
// Wrapping to the low 32 bits would show such a time as a plausible positive count, and a huge
// negative time would otherwise come back as a huge positive one; 0 is what the timer page reads
// as "cannot be reached".
int32_t TimerCounterSize(int32_t Mode)
{
    switch (Mode) {
    case 0: return 8192;
    case 1: return 65536;
    case 2:
    case 3: return 256;
    default: return 0;
    }
}

int32_t CalcTimerInitial(int32_t Mode, double& ErrorUs, double TimeUs, double MachineCycleUs)
{
    const int32_t size = TimerCounterSize(Mode);
    if (size == 0)
        return 0;
    const long double c = size;

    const long double t = TimeUs;
    const long double cycle = MachineCycleUs;
    const long double q = t / cycle;
    const long double x = std::nearbyint(c - q); // current rounding mode: nearest, ties to even
    if (!(x >= std::numeric_limits<int32_t>::min() && x <= std::numeric_limits<int32_t>::max()))
        return 0;

    // At most half a machine cycle in size, so finite for any finite cycle; checked on the stored
    // double all the same, since it goes straight into a field.
    const double err = static_cast<double>((c - x) * cycle - t);
    if (!std::isfinite(err))
        return 0;
    ErrorUs = err;
    return static_cast<int32_t>(x);
}

std::string IntStrToAsmHex(const std::string& S)
{
    return AsmHexPrefix(intToHex(strToIntDef(S, 0), 2));
}

namespace {

std::string hexByte(uint32_t value)
{
    return intToHex(value & 0xFF, 2);
}

// The low 32 bits of a hex text; only the low bits matter to the timer. No value for an empty
// text or one with anything but hex digits.
std::optional<uint32_t> lowBitsOfHex(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    uint32_t v = 0;
    for (const char ch : text) {
        const int digit = hexDigitValue(ch);
        if (digit < 0)
            return std::nullopt;
        v = (v << 4) | static_cast<uint32_t>(digit);
    }
    return v;
}

} // namespace

TimerRegs SplitTimerInitial(int32_t Mode, const std::string& InitHex)
{
    const std::optional<uint32_t> x = lowBitsOfHex(InitHex);
    // Mode 0 is a 13-bit counter made of all of TH with the low five bits of TL below it (TL's
    // upper three bits are not counted), so a 16-bit split would load a count far off the wanted
    // one: 7192 split as 1C/18 loads 920 and overflows after 7272 cycles, not 1000.
    if (Mode == 0 && x)
        return {hexByte(*x >> 5), hexByte(*x & 0x1F)};
    // Mode 2 reloads TL from TH on every overflow; TH must hold X too, or every period
    // after the first is the full 256 cycles.
    if (Mode == 2 && x)
        return {hexByte(*x), hexByte(*x)};
    // substr with a start beyond the end would throw; a short InitHex just gives short bytes.
    return {InitHex.substr(0, 2), InitHex.size() > 2 ? InitHex.substr(2, 2) : std::string()};
}

namespace {

struct TimerBytes {
    std::string n; // timer number as given
    std::string m; // TMOD literal body
    std::string h; // TH literal body
    std::string l; // TL literal body
};

TimerBytes timerBytes(const std::string& TimerNo, const std::string& TmodDec, const std::string& InitHex)
{
    const auto tmod = static_cast<uint32_t>(strToIntDef(TmodDec, 0));
    const auto mode = static_cast<int32_t>((TimerNo == "1" ? tmod >> 4 : tmod) & 0x03);
    const TimerRegs regs = SplitTimerInitial(mode, InitHex);
    return {TimerNo, IntStrToAsmHex(TmodDec), AsmHexPrefix(regs.th), AsmHexPrefix(regs.tl)};
}

} // namespace

std::string MakeTimerAsm(bool UseInterrupt, const std::string& TimerNo, const std::string& TmodDec,
                         const std::string& InitHex)
{
    const TimerBytes b = timerBytes(TimerNo, TmodDec, InitHex);
    ProgramText out;
    out.add("ORG 0000H");
    out.add("LJMP START");
    if (UseInterrupt) {
        out.add("ORG 00" + b.n + "BH");
        out.add("LJMP Timer" + b.n + "Interrupt");
    }
    out.blankLine();
    out.add("START:", 0);
    out.add("MOV SP,#60H");
    out.add("LCALL InitTimer" + b.n);
    out.blankLine();
    out.add("LOOP:", 0);
    out.add(";add your code here!", 9);
    out.add("LJMP LOOP");
    out.blankLine();
    out.add("InitTimer" + b.n + ":", 0);
    out.add("MOV TMOD,#" + b.m + "H");
    out.add("MOV TH" + b.n + ",#" + b.h + "H");
    out.add("MOV TL" + b.n + ",#" + b.l + "H");
    if (UseInterrupt) {
        out.add("SETB EA");
        out.add("SETB ET" + b.n);
    }
    out.add("SETB TR" + b.n);
    out.add("RET");
    if (UseInterrupt) {
        out.blankLine();
        out.add("Timer" + b.n + "Interrupt:", 0);
        out.add("PUSH DPH");
        out.add("PUSH DPL");
        out.add("PUSH ACC");
        out.add("MOV TH" + b.n + ",#" + b.h + "H");
        out.add("MOV TL" + b.n + ",#" + b.l + "H");
        out.add(";========================");
        out.add(";add your code here!", 9);
        out.add(";========================");
        out.add("POP ACC");
        out.add("POP DPL");
        out.add("POP DPH");
        out.add("RETI");
        out.blankLine();
    }
    out.add("END", 0);
    return out.take();
}

std::string MakeTimerC(bool UseInterrupt, const std::string& TimerNo, const std::string& TmodDec,
                       const std::string& InitHex)
{
    const TimerBytes b = timerBytes(TimerNo, TmodDec, InitHex);
    ProgramText out;
    out.add("#include <reg51.h>", 0);
    out.blankLine();
    out.add("void InitTimer" + b.n + "(void)", 0);
    out.add("{", 0);
    out.add("TMOD = 0x" + b.m + ";");
    out.add("TH" + b.n + " = 0x" + b.h + ";");
    out.add("TL" + b.n + " = 0x" + b.l + ";");
    if (UseInterrupt) {
        out.add("EA = 1;");
        out.add("ET" + b.n + " = 1;");
    }
    out.add("TR" + b.n + " = 1;");
    out.add("}", 0);
    out.blankLine();
    out.add("void main(void)", 0);
    out.add("{", 0);
    out.add("InitTimer" + b.n + "();");
    out.add("}", 0);
    out.blankLine();
    if (UseInterrupt) {
        // Interrupt numbers: timer 0 overflow is 1, timer 1 overflow is 3.
        out.add("void Timer" + b.n + "Interrupt(void) interrupt " + (b.n == "1" ? "3" : "1"), 0);
        out.add("{", 0);
        out.add("TH" + b.n + " = 0x" + b.h + ";");
        out.add("TL" + b.n + " = 0x" + b.l + ";");
        out.add("//add your code here!");
        out.add("}", 0);
    }
    return out.take();
}
