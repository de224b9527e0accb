// Generated delay routines, assembled by mcu8051ide and timed in the s51 simulator: the machine
// cycles from the routine's first instruction through its RET must be those of its own loops and
// fill, and, where the routine comes from a wanted delay, must not exceed that delay and fall
// short of it by less than one machine cycle, as its deviation comment says.

#include "calc/delay.h"
#include "mcs51tools.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// One generous limit per simulator run: the longest routine here, about 30 million machine
// cycles, takes two seconds on one core.
constexpr auto kSimulatorTimeout = 180s;

struct DelayCase {
    std::string name;
    // Either a wanted delay searched by CalcDelayLoops (and written by MakeAsmDelay) ...
    std::optional<double> delayUs;
    double machineCycleUs = 1.0;
    int wantLoops = 0; // what the search must give, so the table covers what it claims
    int wantFill = 0;
    // ... or a result record written directly by BuildAsmDelay.
    TDelayResult record;
    std::size_t index = 0;
};

DelayCase searched(const char* name, double delayUs, double machineCycleUs, int loops, int fill)
{
    DelayCase c;
    c.name = name;
    c.delayUs = delayUs;
    c.machineCycleUs = machineCycleUs;
    c.wantLoops = loops;
    c.wantFill = fill;
    return c;
}

DelayCase built(const char* name, std::vector<uint16_t> counts, int32_t fill)
{
    DelayCase c;
    c.name = name;
    c.record.Loops = static_cast<int32_t>(counts.size());
    uint16_t* fields[] = {&c.record.Count1, &c.record.Count2, &c.record.Count3, &c.record.Count4};
    for (std::size_t i = 0; i < counts.size(); ++i)
        *fields[i] = counts[i];
    c.record.FillCycles = fill;
    c.wantLoops = c.record.Loops;
    c.wantFill = fill;
    return c;
}

const std::vector<DelayCase>& allCases()
{
    static const std::vector<DelayCase> cases = [] {
        const double us11_0592 = 12.0 / 11.0592;
        std::vector<DelayCase> v{
            // Depths 0 to 4 and fills 0 to 4, 512 and beyond, as the search gives them at
            // 1 us per machine cycle; three-loop fills come from gaps between three-loop delays.
            searched("RetAlone", 2, 1, 0, 0),
            searched("RetAndOneNop", 3, 1, 0, 1),
            searched("RetAndTwoNops", 4.5, 1, 0, 2),
            searched("OneLoopAndNop", 6, 1, 1, 1),
            searched("OneLoopLongest", 513, 1, 1, 0),
            searched("TwoLoopsHalfCycleShort", 10.5, 1, 2, 0),
            searched("TwoLoops1001", 1001, 1, 2, 0),
            searched("ThreeLoops1000", 1000, 1, 3, 0),
            searched("FourLoopsAllOnes", 14, 1, 4, 0),
            searched("ThreeLoopsFill1", 130820, 1, 3, 1),
            searched("ThreeLoopsFill2", 130830, 1, 3, 2),
            searched("ThreeLoopsFill3", 130902, 1, 3, 3),
            searched("ThreeLoopsFill4", 133847, 1, 3, 4),
            searched("ThreeLoopsFill512", 24186548, 1, 3, 512),
            searched("ThreeLoopsFill513", 24186549, 1, 3, 513),
            searched("ThreeLoopsFill9999", 29967402, 1, 3, 9999),
            searched("SlowCrystal", 47607604.98046875, 366.2109375, 3, 0),
            searched("Crystal11_0592_1ms", 1000, us11_0592, 2, 0),
            searched("Crystal11_0592_500ms", 500000, us11_0592, 3, 1),
            // Records the search rarely or never gives, for the other depths' fills and for
            // fills beyond one 8-bit loop around each multiple of its 511 cycles.
            built("TwoLoopsFill3", {3, 4}, 3),
            built("FourLoopsHexCounts", {160, 2, 3, 255}, 0),
            built("FourLoopsFill4", {255, 1, 1, 1}, 4),
            built("FourLoopsFill1024", {1, 1, 1, 2}, 1024),
            built("OneLoopFill512", {1}, 512),
            built("OneLoopFill513", {1}, 513),
            built("OneLoopFill514", {1}, 514),
            built("OneLoopFill1023", {1}, 1023),
            built("OneLoopFill1024", {1}, 1024),
            built("OneLoopFill1025", {1}, 1025),
            built("OneLoopFill1535", {1}, 1535),
            built("OneLoopFill1536", {1}, 1536),
            built("OneLoopFill9998", {1}, 9998),
        };
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i].index = i;
        return v;
    }();
    return cases;
}

void PrintTo(const DelayCase& c, std::ostream* os)
{
    *os << c.name;
}

uint64_t ownCycles(const TDelayResult& r)
{
    uint64_t cycles = 2; // RET
    if (r.Loops > 0) {
        const uint64_t counts[] = {r.Count1, r.Count2, r.Count3, r.Count4};
        cycles = 2 * counts[0] + 3;
        for (int i = 1; i < r.Loops; ++i)
            cycles = cycles * counts[i] + 3;
    }
    return cycles + static_cast<uint64_t>(r.FillCycles);
}

struct Outcome {
    bool searchOk = true;
    TDelayResult record;
    std::string routine;
    RoutineTiming timing;
};

Outcome measure(const DelayCase& c)
{
    Outcome o;
    if (c.delayUs) {
        const auto decline = [] { return false; };
        o.searchOk = CalcDelayLoops(o.record, *c.delayUs, c.machineCycleUs, decline);
        if (!o.searchOk)
            return o;
        o.routine = MakeAsmDelay(*c.delayUs, c.machineCycleUs, decline);
    } else {
        o.record = c.record;
        o.routine = BuildAsmDelay(c.record);
    }
    TempDir dir;
    if (!dir.valid()) {
        o.timing.problem = "cannot create a temporary folder";
        return o;
    }
    o.timing = timeRoutine(dir.path(), "delay", o.routine, "DELAY", kSimulatorTimeout);
    return o;
}

class GeneratedDelay : public ::testing::TestWithParam<DelayCase> {
protected:
    // Every case is assembled and simulated side by side as the suite starts; each test then
    // waits for its own.
    static void SetUpTestSuite()
    {
        s_results = std::make_unique<ParallelResults<Outcome>>(allCases().size(),
                                                               [](std::size_t i) { return measure(allCases()[i]); });
    }
    static void TearDownTestSuite() { s_results.reset(); }

    static std::unique_ptr<ParallelResults<Outcome>> s_results;
};

std::unique_ptr<ParallelResults<Outcome>> GeneratedDelay::s_results;

TEST_P(GeneratedDelay, TakesItsOwnCyclesInTheSimulator)
{
    const DelayCase& c = GetParam();
    const Outcome& o = s_results->get(c.index);
    ASSERT_TRUE(o.searchOk) << "CalcDelayLoops found no routine, Loops " << o.record.Loops;
    ASSERT_EQ(o.record.Loops, c.wantLoops) << "the case no longer covers the depth it names";
    ASSERT_EQ(o.record.FillCycles, c.wantFill) << "the case no longer covers the fill it names";
    ASSERT_TRUE(o.timing.ok) << o.timing.problem;

    EXPECT_EQ(o.timing.callerCycles, 6u);
    const uint64_t expected = ownCycles(o.record);
    EXPECT_EQ(o.timing.cycles, expected) << "loops " << o.record.Loops << ", counts " << o.record.Count1 << ", "
                                         << o.record.Count2 << ", " << o.record.Count3 << ", " << o.record.Count4
                                         << ", fill " << o.record.FillCycles << "\nroutine:\n"
                                         << o.routine;

    if (c.delayUs) {
        const long double measuredUs = static_cast<long double>(o.timing.cycles) * c.machineCycleUs;
        const long double shortBy = *c.delayUs - measuredUs;
        const long double slack = 1e-9L * *c.delayUs;
        EXPECT_GE(shortBy, -slack) << "the routine lasts longer than the wanted delay";
        EXPECT_LT(shortBy, c.machineCycleUs + slack)
            << "the routine falls a machine cycle or more short of the wanted delay";
        EXPECT_NEAR(static_cast<double>(-shortBy), o.record.Deviation, 1e-6)
            << "the deviation in the routine's comment is not what it really deviates";
    }
}

INSTANTIATE_TEST_SUITE_P(Asm51, GeneratedDelay, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
