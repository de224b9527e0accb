// Generated timer set-up programs, assembled by mcu8051ide and run in the s51 simulator: when the
// set-up routine is about to start the timer, TMOD, TH and TL hold what the timer values computed;
// at LOOP the timer runs and, with the interrupt, the timer's interrupt arrives through the
// program's vector and its routine loads TH and TL again.

#include "calc/timer.h"
#include "mcs51tools.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto kSimulatorTimeout = 60s;

struct TimerCase {
    const char* name;
    int timer;
    bool gate;
    bool counter;
    uint8_t mode;
    double timeUs;  // at 1 us per machine cycle (12 MHz, 12 clocks)
    bool interrupt;
};

void PrintTo(const TimerCase& c, std::ostream* os)
{
    *os << c.name;
}

const TimerCase kCases[] = {
    {"T0Mode1Interrupt", 0, false, false, 1, 1000, true},
    {"T1Mode1Interrupt", 1, false, false, 1, 1000, true},
    {"T1Mode1LongInterrupt", 1, false, false, 1, 40000, true},
    {"T0Mode2Interrupt", 0, false, false, 2, 100, true},
    {"T1Mode2", 1, false, false, 2, 200, false},
    {"T0Mode0Interrupt", 0, false, false, 0, 1000, true},
    {"T1Mode0Interrupt", 1, false, false, 0, 5000, true},
    {"T0Mode3Interrupt", 0, false, false, 3, 50, true},
    {"T0GateMode1Interrupt", 0, true, false, 1, 250, true},
    {"T0GateCounterMode1", 0, true, true, 1, 100, false},
    {"T0CounterMode2Interrupt", 0, false, true, 2, 10, true},
    {"T1GateMode2", 1, true, false, 2, 100, false},
    {"T1GateCounterMode1", 1, true, true, 1, 300, false},
};

struct Prepared {
    uint8_t tmod = 0;
    int32_t initial = 0;
    std::string program;
};

Prepared prepare(const TimerCase& c)
{
    Prepared p;
    p.tmod = TmodValue(c.timer, c.gate, c.counter, c.mode);
    double errorUs = 0;
    p.initial = CalcTimerInitial(c.mode, errorUs, c.timeUs, 1.0);
    // As the timer page passes them: TMOD in decimal, the initial value as four or more hex digits.
    p.program = MakeTimerAsm(c.interrupt, std::to_string(c.timer), std::to_string(p.tmod),
                             hex4(static_cast<unsigned>(p.initial)));
    return p;
}

// Counters see no pulses in the simulator, so their interrupt never comes.
bool expectsInterrupt(const TimerCase& c)
{
    return c.interrupt && !c.counter;
}

struct Outcome {
    Prepared prepared;
    Assembly assembly;
    Simulation simulation;
    uint16_t startTimer = 0, loop = 0, isr = 0;
};

Outcome run(const TimerCase& c)
{
    Outcome o;
    o.prepared = prepare(c);
    TempDir dir;
    if (!dir.valid()) {
        o.assembly.problem = "cannot create a temporary folder";
        return o;
    }
    o.assembly = assemble51(dir.path(), "timer", o.prepared.program);
    if (!o.assembly.ok)
        return o;
    const std::string n = std::to_string(c.timer);
    const auto startTimer = o.assembly.instruction("SETB TR" + n);
    const auto loop = o.assembly.label("LOOP");
    const auto isr = o.assembly.label("Timer" + n + "Interrupt");
    if (!startTimer || !loop || (c.interrupt && !isr)) {
        o.assembly.ok = false;
        o.assembly.problem = "the program has no SETB TR" + n + ", LOOP or interrupt routine:\n"
                             + o.prepared.program;
        return o;
    }
    o.startTimer = *startTimer;
    o.loop = *loop;
    SimScript script;
    script.breakAt(o.startTimer).run().breakAt(o.loop).run();
    if (expectsInterrupt(c)) {
        o.isr = *isr;
        script.breakAt(o.isr).run().breakOnSfrWrite(c.timer == 0 ? Sfr::TL0 : Sfr::TL1).run();
    }
    o.simulation = simulate51(dir.path(), "timer", script, kSimulatorTimeout);
    return o;
}

class GeneratedTimerProgram : public ::testing::TestWithParam<TimerCase> {
protected:
    static void SetUpTestSuite()
    {
        s_results = std::make_unique<ParallelResults<Outcome>>(
            std::size(kCases), [](std::size_t i) { return run(kCases[i]); });
    }
    static void TearDownTestSuite() { s_results.reset(); }

    const Outcome& outcome() const
    {
        std::size_t i = 0;
        while (std::string(kCases[i].name) != GetParam().name)
            ++i;
        return s_results->get(i);
    }

    static std::unique_ptr<ParallelResults<Outcome>> s_results;
};

std::unique_ptr<ParallelResults<Outcome>> GeneratedTimerProgram::s_results;

TEST_P(GeneratedTimerProgram, LoadsTheComputedValuesAndRuns)
{
    const TimerCase& c = GetParam();
    const Outcome& o = outcome();
    ASSERT_GT(o.prepared.initial, 0) << "the case asks for a time the timer cannot reach";
    ASSERT_TRUE(o.assembly.ok) << o.assembly.problem;
    ASSERT_TRUE(o.simulation.ok) << o.simulation.problem;
    SCOPED_TRACE("program:\n" + o.prepared.program);

    const uint8_t th = c.timer == 0 ? Sfr::TH0 : Sfr::TH1;
    const uint8_t tl = c.timer == 0 ? Sfr::TL0 : Sfr::TL1;
    const uint8_t run = c.timer == 0 ? 0x10 : 0x40;       // TR0 / TR1 in TCON
    const uint8_t overflow = c.timer == 0 ? 0x20 : 0x80;  // TF0 / TF1
    const uint8_t ie = c.interrupt ? (c.timer == 0 ? 0x82 : 0x88) : 0x00;  // EA and ET0 / ET1
    const unsigned wantTh = (static_cast<unsigned>(o.prepared.initial) >> 8) & 0xFF;
    const unsigned wantTl = static_cast<unsigned>(o.prepared.initial) & 0xFF;

    const SimStop& ready = o.simulation.stops[0];
    EXPECT_EQ(ready.pc, o.startTimer);
    EXPECT_EQ(ready.at(Sfr::TMOD), o.prepared.tmod);
    EXPECT_EQ(ready.at(th), wantTh);
    EXPECT_EQ(ready.at(tl), wantTl);
    EXPECT_EQ(ready.at(Sfr::TCON) & run, 0);
    EXPECT_EQ(ready.at(Sfr::IE), ie);

    const SimStop& looping = o.simulation.stops[1];
    EXPECT_EQ(looping.pc, o.loop);
    EXPECT_EQ(looping.at(Sfr::TCON) & run, run) << "the timer was not started";
    EXPECT_EQ(looping.at(Sfr::TMOD), o.prepared.tmod);
    EXPECT_EQ(looping.at(Sfr::IE), ie);
    EXPECT_EQ(looping.at(Sfr::SP), 0x60);
    if (c.counter) {
        EXPECT_EQ(looping.at(th), wantTh);
        EXPECT_EQ(looping.at(tl), wantTl);
    }

    if (expectsInterrupt(c)) {
        const SimStop& entered = o.simulation.stops[2];
        EXPECT_EQ(entered.pc, o.isr) << "the overflow did not reach the interrupt routine";
        EXPECT_EQ(entered.at(Sfr::TCON) & overflow, 0);
        EXPECT_EQ(entered.at(Sfr::SP), 0x62);
        const SimStop& reloaded = o.simulation.stops[3];
        EXPECT_EQ(reloaded.reason, "Event break");
        EXPECT_EQ(reloaded.at(th), wantTh);
        // The timer counts on during the two-cycle MOV that loads TL.
        EXPECT_LE(static_cast<uint8_t>(reloaded.at(tl) - wantTl), 2)
            << "TL " << int(reloaded.at(tl)) << ", loaded " << wantTl;
    }
}

INSTANTIATE_TEST_SUITE_P(Asm51, GeneratedTimerProgram, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
