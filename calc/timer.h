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
std::string IntStrToAsmHex(const std::string& S);

std::string MakeTimerAsm(bool UseInterrupt, const std::string& TimerNo, const std::string& TmodDec,
                         const std::string& InitHex);
std::string MakeTimerC(bool UseInterrupt, const std::string& TimerNo, const std::string& TmodDec,
                       const std::string& InitHex);
