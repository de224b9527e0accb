#include "calc/crystal.h"

#include "calc/delay.h"
#include "platform/numtext.h"

#include <cfloat>
#include <cmath>

namespace {

bool usable(double v)
{
    return std::isfinite(v) && v >= DBL_MIN;
}

} // namespace

std::optional<CrystalTiming> CrystalTimingFor(double oscMHz, uint8_t clocksPerCycle)
{
    if (!(oscMHz > 0.0) || !std::isfinite(oscMHz))
        return std::nullopt;
    CrystalTiming t;
    t.oscMHz = oscMHz;
    // Each step in extended precision, rounded to 64 bits where the value is stored.
    t.clockPeriodUs = static_cast<double>(1.0L / static_cast<long double>(oscMHz));
    t.machineCycleUs = static_cast<double>(static_cast<long double>(clocksPerCycle) * t.clockPeriodUs);
    if (!usable(t.clockPeriodUs) || !usable(t.machineCycleUs))
        return std::nullopt;
    // Machine cycles per second must fit a 64-bit float too, although the rate shown (in ten
    // thousands, computed in extended precision) would still fit for a little longer.
    if (!std::isfinite(1000000.0 / t.machineCycleUs))
        return std::nullopt;
    t.rateTenThousands = static_cast<double>((1000000.0L / t.machineCycleUs) / 10000.0L);
    t.minDelayUs = GetMinDelay(t.machineCycleUs);
    t.maxDelayUs = GetMaxDelay(t.machineCycleUs);
    if (!std::isfinite(t.rateTenThousands) || !std::isfinite(t.minDelayUs) || !std::isfinite(t.maxDelayUs))
        return std::nullopt;
    return t;
}

std::optional<CrystalTiming> CrystalTimingFromText(std::string_view mhzText, uint8_t clocksPerCycle)
{
    const double mhz = readDecimal(trimmedText(mhzText)).value_or(0.0);
    if (!(mhz > 0.0))
        return std::nullopt;
    return CrystalTimingFor(mhz, clocksPerCycle);
}

CrystalPanelTexts CrystalPanelTextsFor(const CrystalTiming& timing)
{
    return {"时钟周期 " + formatFixed(timing.clockPeriodUs, 5) + "us",
            "机器周期 " + formatFixed(timing.machineCycleUs, 5) + "us",
            "每秒大约执行 " + formatFixed(timing.rateTenThousands, 2) + " 万条指令", floatToStr(timing.minDelayUs),
            floatToStr(timing.maxDelayUs)};
}
