// Crystal timing: the values that follow from a frequency and clock mode, the frequencies whose
// timing cannot be held in 64-bit floats, and the reading of the frequency box's text.

#include "calc/crystal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct HeldCase {
    // Also used as the generated test name, through the lambda at the end of the instantiation.
    const char* name;
    double mhz;
    uint8_t clocks;
    bool held;
};

class CrystalHeld : public ::testing::TestWithParam<HeldCase> {};

TEST_P(CrystalHeld, TimingIsRefusedWhereItCannotBeHeld)
{
    const HeldCase& c = GetParam();
    const std::optional<CrystalTiming> t = CrystalTimingFor(c.mhz, c.clocks);
    ASSERT_EQ(t.has_value(), c.held);
    if (t) {
        // Every field of a timing that is returned must be finite and non-negative.
        for (double v : {t->clockPeriodUs, t->machineCycleUs, t->rateTenThousands, t->minDelayUs, t->maxDelayUs})
            EXPECT_TRUE(std::isfinite(v) && v >= 0.0);
        EXPECT_GT(t->machineCycleUs, 0.0);
    }
}

// The frequency is refused when it is zero or negative, or when a derived value would be denormal
// or overflow; 1e300 MHz at 12 clocks is still held.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrystalHeld,
    ::testing::Values(HeldCase{"f12", 12.0, 12, true}, HeldCase{"zero", 0.0, 12, false},
                      HeldCase{"negative", -1.0, 12, false}, HeldCase{"denormalFrequency", 1e-310, 12, false},
                      HeldCase{"periodNearTheLargestDouble", 1e-308, 1, false},
                      HeldCase{"periodDenormal", 1e308, 12, false}, HeldCase{"rateOverflows", 1e305, 1, false},
                      HeldCase{"longestDelayOverflows", 1e-300, 12, false}, HeldCase{"fastButHeld", 1e300, 12, true}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

TEST(Crystal, MachineCycleAt12MHzIsExactlyOne)
{
    // 12 MHz with 12 clocks per cycle is 1 us per machine cycle and 1/12 us per clock.
    const std::optional<CrystalTiming> t = CrystalTimingFor(12.0, 12);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->machineCycleUs, 1.0);
    EXPECT_EQ(t->clockPeriodUs, 1.0 / 12.0);
}

struct TextCase {
    const char* text;
    bool held;
};

TEST(Crystal, FrequencyTextIsReadWithBlanksAndControlCharactersAround)
{
    // Blanks and control characters around the number are accepted, but not between digits or
    // followed by a unit. ".5" is read, while "1e-310" is refused like the denormal frequency
    // above.
    const TextCase cases[] = {{"12", true},   {" 12 ", true}, {"\t12\r\n", true}, {"1.2e1", true},
                              {"", false},    {"0", false},   {"-12", false},     {"12MHz", false},
                              {"1 2", false}, {"abc", false}, {"1e-310", false},  {".5", true}};
    for (const TextCase& c : cases) {
        const std::optional<CrystalTiming> t = CrystalTimingFromText(c.text, 12);
        EXPECT_EQ(t.has_value(), c.held) << '"' << c.text << '"';
    }
    EXPECT_EQ(CrystalTimingFromText("\t12\r\n", 12)->machineCycleUs, 1.0);
}

TEST(Crystal, PanelTexts)
{
    // At 11.0592 MHz a machine cycle is 12 / 11.0592 = 1.08507 us, so about 921600 instructions
    // run each second, shown as 92.16 ten-thousands. The shortest delay is two cycles, 2.17014 us.
    const CrystalPanelTexts texts = CrystalPanelTextsFor(*CrystalTimingFor(11.0592, 12));
    EXPECT_EQ(texts.clockPeriod, "时钟周期 0.09042us");
    EXPECT_EQ(texts.machineCycle, "机器周期 1.08507us");
    EXPECT_EQ(texts.rate, "每秒大约执行 92.16 万条指令");
    EXPECT_EQ(texts.minDelay, "2.17013888888889");
    EXPECT_EQ(texts.maxDelay, "9230079446.61458");
}

} // namespace
