#pragma once
// Exact 8051 software delays: the search for nested DJNZ loop counts (none to four loops) whose
// delay is the longest not above the wanted one, and the assembler / C51 text of the routine.
// All times are in microseconds; the machine cycle is passed in, nothing is kept between calls.

#include <cstdint>
#include <functional>
#include <string>

struct TDelayResult {
    int32_t Loops = 0;  // 0..4 on success; -1 none found / declined, -2 too short, -3 too long
    uint16_t Count1 = 0;  // innermost loop (R5, a)
    uint16_t Count2 = 0;  // R6, b
    uint16_t Count3 = 0;  // R7, c
    uint16_t Count4 = 0;  // outermost (R4, d)
    uint16_t Count5 = 0;  // always 0
    double Deviation = 0.0;  // routine delay minus wanted delay, never positive
    int32_t FillCycles = 0;  // machine cycles spent after the loops, before RET
    double MinDelay = 0.0;  // 5 machine cycles
    double MaxDelay = 0.0;  // 8506441218 machine cycles
};

// Asked before the four-loop search; returns true to go on (Yes). An empty function means Yes.
using DelayQuestion = std::function<bool()>;

// The text of that question, its caption "提示".
extern const char* const kLongDelayQuestion;

double GetMinDelay(double MachineCycleUs);
double GetMaxDelay(double MachineCycleUs);
bool CalcDelayLoops(TDelayResult& R, double DelayUs, double MachineCycleUs,
                    const DelayQuestion& ask = {});

std::string MakeAsmDelay(double DelayUs, double MachineCycleUs, const DelayQuestion& ask = {});
std::string MakeCDelay(double DelayUs, double MachineCycleUs, const DelayQuestion& ask = {});
std::string BuildAsmDelay(const TDelayResult& R);
std::string BuildCDelay(const TDelayResult& R);
std::string AsmCycleFill(int32_t N);
std::string CCycleFill(int32_t N);
std::string AsmHexByte(uint16_t V);
