#pragma once
// What follows from a crystal: clock period, machine cycle, instruction rate and the range of
// delays that can be generated. Plain arithmetic, no window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CrystalTiming {
    double oscMHz = 0.0;
    double clockPeriodUs = 0.0;    // 1 / MHz, rounded to a 64-bit float
    double machineCycleUs = 0.0;   // clocks per cycle x the rounded clock period, rounded again
    double rateTenThousands = 0.0; // machine cycles per second, in units of ten thousand
    double minDelayUs = 0.0;
    double maxDelayUs = 0.0;
};

// No value for a frequency that is not above 0, and for one so far out that a value derived from
// it cannot be held: the clock period or the machine cycle overflows or underflows to a
// denormal or zero, the machine cycles per second or the delay range are not finite.
std::optional<CrystalTiming> CrystalTimingFor(double oscMHz, uint8_t clocksPerCycle);

// The frequency box's text read as MHz (blanks and control characters around it ignored) and
// timed as above; no value for a text that is no number above 0 or a crystal that cannot be held.
std::optional<CrystalTiming> CrystalTimingFromText(std::string_view mhzText, uint8_t clocksPerCycle);

// What the crystal panel shows for a timing: its three lines and the two ends of the delay range.
struct CrystalPanelTexts {
    std::string clockPeriod;  // "时钟周期 0.08333us"
    std::string machineCycle; // "机器周期 1us"
    std::string rate;         // "每秒大约执行 100 万条指令"
    std::string minDelay;     // general form, as the delay page's range fields show it
    std::string maxDelay;
};
CrystalPanelTexts CrystalPanelTextsFor(const CrystalTiming& timing);
