#pragma once
// Timer 0 / timer 1 arithmetic: the TMOD mode byte, the initial count for a wanted time with the
// error it leaves, and the example set-up programs in 8051 assembler and C51.

#include <cstdint>
#include <string>

uint8_t TmodValue(int32_t TimerNo, bool Gate, bool CounterMode, uint8_t Mode);
// Initial count X for TimeUs; ErrorUs := (C - X) * MachineCycleUs - TimeUs. Mode outside 0..3:
// returns 0 and leaves ErrorUs as it was. So does a time whose count C - q leaves the signed
// 32-bit range (about 2^31 machine cycles and more, either sign), or a non-finite input: 0 is
// what the timer page shows as not reachable.
int32_t CalcTimerInitial(int32_t Mode, double& ErrorUs, double TimeUs, double MachineCycleUs);
// The count C at which the timer overflows in a mode (8192, 65536, 256, 256); 0 for other modes.
int32_t TimerCounterSize(int32_t Mode);
std::string IntStrToAsmHex(const std::string& S);

// The TH and TL bytes of an initial value, two upper-case hex digits each, without the assembler
// literal's leading "0".
struct TimerRegs {
    std::string th;
    std::string tl;
};
// InitHex: X in hex, as the timer page stores it. Mode 0: TH = bits 12..5 of X, TL = bits 4..0;
// mode 2: TH and TL both the low byte; modes 1 and 3: TH = digits 1-2, TL = digits 3-4. A text of
// anything but hex digits is split by digits in every mode, a short one giving short or empty
// bytes; nothing fails.
TimerRegs SplitTimerInitial(int32_t Mode, const std::string& InitHex);

// The timer's mode is read from TmodDec: bits 1..0 for timer "0", bits 5..4 for timer "1".
std::string MakeTimerAsm(bool UseInterrupt, const std::string& TimerNo, const std::string& TmodDec,
                         const std::string& InitHex);
std::string MakeTimerC(bool UseInterrupt, const std::string& TimerNo, const std::string& TmodDec,
                       const std::string& InitHex);
