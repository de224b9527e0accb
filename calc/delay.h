#pragma once
// Exact 8051 software delays: the search for nested DJNZ loop counts (none to four loops) whose
// delay is the longest not above the wanted one, and the assembler / C51 text of the routine.
// All times are in microseconds; the machine cycle is passed in, nothing is kept between calls.

#include "calc/delayresult.h"

#include <cstdint>
#include <functional>
#include <string>

// Asked before the four-loop search; returns true to go on (Yes). An empty function means Yes.
using DelayQuestion = std::function<bool()>;

// The text of that question, its caption "提示".
extern const char* const kLongDelayQuestion;

// 2 machine cycles (a routine of RET alone), the shortest delay CalcDelayLoops accepts.
double GetMinDelay(double MachineCycleUs);
// 8506441218 machine cycles, equal to the last bit to the longest delay CalcDelayLoops accepts.
double GetMaxDelay(double MachineCycleUs);
// Fills R with the routine whose delay is the longest not above DelayUs (false: R.Loops tells
// why). Asks `ask` before a four-loop search. A machine cycle that is not a finite positive
// number, or a NaN delay, gives false with Loops -1.
bool CalcDelayLoops(TDelayResult& R, double DelayUs, double MachineCycleUs, const DelayQuestion& ask = {});

// The routine as assembler ("DELAY:" ... "    RET", no final line end) or C51 text, or the
// one-line error text of a failed search.
std::string MakeAsmDelay(double DelayUs, double MachineCycleUs, const DelayQuestion& ask = {});
std::string MakeCDelay(double DelayUs, double MachineCycleUs, const DelayQuestion& ask = {});
// The routine text for a result with Loops 0 to 4.
std::string BuildAsmDelay(const TDelayResult& R);
std::string BuildCDelay(const TDelayResult& R);
// Lines that spend exactly N machine cycles using R5 (n in C51) alone; empty for N <= 0.
std::string AsmCycleFill(int32_t N);
std::string CCycleFill(int32_t N);
// A count as assembler hex digits without the "H": two or more, "0" in front of A to F.
std::string AsmHexByte(uint16_t V);
