#pragma once
// What follows from a crystal: clock period, machine cycle, instruction rate and the range of
// delays that can be generated. Plain arithmetic, no window.

#include <cstdint>
#include <optional>

struct CrystalTiming {
    double clockPeriodUs = 0.0;     // 1 / MHz, rounded to a 64-bit float
    double machineCycleUs = 0.0;    // clocks per cycle x the rounded clock period, rounded again
    double rateTenThousands = 0.0;  // machine cycles per second, in units of ten thousand
    double minDelayUs = 0.0;
    double maxDelayUs = 0.0;
};

// No value for a frequency that is not above 0, and for one so far out that a value derived from
// it cannot be held: the clock period or the machine cycle overflows or underflows to a
// denormal or zero, the machine cycles per second or the delay range are not finite.
std::optional<CrystalTiming> CrystalTimingFor(double oscMHz, uint8_t clocksPerCycle);
