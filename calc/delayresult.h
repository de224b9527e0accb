#pragma once
// The outcome of a delay-loop search: how many nested loops, their counts, and what is left over.
// Apart from the delay module so that its searches can fill it without including the module.

#include <cstdint>

struct TDelayResult {
    int32_t Loops = 0;      // 0..4 on success; -1 none found / declined, -2 too short, -3 too long
    uint16_t Count1 = 0;    // innermost loop (R5, a)
    uint16_t Count2 = 0;    // R6, b
    uint16_t Count3 = 0;    // R7, c
    uint16_t Count4 = 0;    // outermost (R4, d)
    uint16_t Count5 = 0;    // always 0
    double Deviation = 0.0; // routine delay minus wanted delay, never positive
    int32_t FillCycles = 0; // machine cycles spent after the loops, before RET
    double MinDelay = 0.0;  // 5 machine cycles
    double MaxDelay = 0.0;  // 8506441218 machine cycles
};
