// Generated timer set-up programs, assembled by mcu8051ide and run in the s51 simulator: when the
// set-up routine is about to start the timer, TMOD, TH and TL hold the computed initial value as
// the timer's mode lays it out; at LOOP the timer runs and, with the interrupt, the timer's
// interrupt arrives through the program's vector and its routine loads TH and TL again. Above
// all, the timer really overflows every C - X machine cycles: the time between two entries into
// the interrupt routine, and without the interrupt the time between two overflows as a program
// polling the overflow flag sees them.

#include "calc/timer.h"
#include "mcs51tools.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <regex>
#include <sstream>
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
    double timeUs; // at 1 us per machine cycle (12 MHz, 12 clocks)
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
    {"T0Mode0ShortInterrupt", 0, false, false, 0, 100, true},
    {"T1Mode0Interrupt", 1, false, false, 0, 5000, true},
    {"T0Mode0LongInterrupt", 0, false, false, 0, 8000, true},
    {"T0Mode3Interrupt", 0, false, false, 3, 50, true},
    {"T0GateMode1Interrupt", 0, true, false, 1, 250, true},
    {"T0GateCounterMode1", 0, true, true, 1, 100, false},
    {"T0CounterMode2Interrupt", 0, false, true, 2, 10, true},
    {"T1GateMode2", 1, true, false, 2, 100, false},
    {"T1GateCounterMode1", 1, true, true, 1, 300, false},
    {"T0Mode0", 0, false, false, 0, 3000, false},
    {"T1Mode1", 1, false, false, 1, 2000, false},
    {"T0Mode2", 0, false, false, 2, 100, false},
    {"T0Mode3", 0, false, false, 3, 200, false},
    // Odd periods: the main loop's 2-cycle LJMP meets the overflow at its other cycle.
    {"T0Mode1OddInterrupt", 0, false, false, 1, 333, true},
    {"T1Mode0OddInterrupt", 1, false, false, 0, 777, true},
    {"T0Mode2OddInterrupt", 0, false, false, 2, 77, true},
    {"T1Mode2Odd", 1, false, false, 2, 77, false},
    {"T0Mode0Odd", 0, false, false, 0, 1001, false},
};

// What each mode counts up to before it overflows.
uint32_t counterSize(uint8_t mode)
{
    switch (mode) {
    case 0: return 8192;
    case 1: return 65536;
    default: return 256;
    }
}

// TH and TL as the 8051 wants them for an initial count X: in mode 0 the 13-bit counter is TH
// with the low five bits of TL below it; in mode 2 TL is reloaded from TH on every overflow, so TH
// holds X as well; mode 3 uses TL alone.
struct TimerBytes {
    unsigned th, tl;
};

TimerBytes wantedBytes(uint8_t mode, int32_t x)
{
    const auto v = static_cast<uint32_t>(x);
    switch (mode) {
    case 0: return {(v >> 5) & 0xFF, v & 0x1F};
    case 2: return {v & 0xFF, v & 0xFF};
    default: return {(v >> 8) & 0xFF, v & 0xFF};
    }
}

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

// Counters see no pulses in the simulator, so they never overflow.
bool expectsInterrupt(const TimerCase& c)
{
    return c.interrupt && !c.counter;
}

bool expectsPolledOverflows(const TimerCase& c)
{
    return !c.interrupt && !c.counter;
}

// Three overflows of a program without the interrupt, seen as a program that polls the overflow
// flag in its main loop would see them: s51 stops at LOOP once TFn is set, the flag is cleared as
// such a program would, and the run goes on to the next one. The harness's scripts have no
// conditional breakpoints, so this one runs s51 itself.
struct PolledOverflows {
    bool ok = false;
    std::string problem;
    uint64_t firstCycles = 0;      // from the stop before SETB TRn to the first overflow seen
    std::vector<uint64_t> periods; // between consecutive overflows seen
};

PolledOverflows pollOverflows(const std::filesystem::path& dir, const std::string& stem, int timer, uint16_t startTimer,
                              uint16_t loop)
{
    constexpr int kOverflows = 3;
    PolledOverflows p;
    const auto s51 = findOnPath("s51");
    if (!s51) {
        p.problem = "s51 was not found on PATH; it comes with the Debian package sdcc-ucsim";
        return p;
    }
    const std::string flag = "TF" + std::to_string(timer);
    std::string script = "tbreak 0x" + hex4(startTimer) + "\nrun\n";
    for (int i = 0; i < kOverflows; ++i)
        script += "tbreak 0x" + hex4(loop) + " if " + flag + "\nrun\nexpression " + flag + "=0\n";
    script += "quit\n";
    const auto scriptFile = dir / (stem + ".poll.s51");
    if (!writeFile(scriptFile, script)) {
        p.problem = "cannot write " + scriptFile.string();
        return p;
    }
    const ToolRun run = runTool(*s51, {"-t", "C51", "-X", "12M", "-b", stem + ".hex"}, dir, scriptFile,
                                dir / (stem + ".poll.log"), kSimulatorTimeout);
    static const std::regex stopLine(R"(^Stop at 0x([0-9a-fA-F]+): )");
    static const std::regex ticksLine(R"(^Simulated (\d+) ticks)");
    std::vector<uint32_t> pcs;
    std::vector<uint64_t> ticks;
    std::istringstream in(run.output);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, stopLine))
            pcs.push_back(static_cast<uint32_t>(std::stoul(m[1].str(), nullptr, 16)));
        else if (std::regex_search(line, m, ticksLine))
            ticks.push_back(std::stoull(m[1].str()));
    }
    const bool stoppedRight = pcs.size() == kOverflows + 1 && ticks.size() == pcs.size() && pcs[0] == startTimer &&
                              std::all_of(pcs.begin() + 1, pcs.end(), [loop](uint32_t pc) { return pc == loop; });
    if (!run.succeeded() || !stoppedRight) {
        p.problem = "s51 did not stop at SETB TR and then " + std::to_string(kOverflows) + " times at LOOP with " +
                    flag + " set\n" + run.describe() + "\nsimulator commands:\n" + script;
        return p;
    }
    p.firstCycles = ticks[1] / kClocksPerMachineCycle;
    for (std::size_t i = 2; i < ticks.size(); ++i)
        p.periods.push_back(ticks[i] / kClocksPerMachineCycle);
    p.ok = true;
    return p;
}

struct Outcome {
    Prepared prepared;
    Assembly assembly;
    Simulation simulation;
    PolledOverflows polled;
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
        o.assembly.problem = "the program has no SETB TR" + n + ", LOOP or interrupt routine:\n" + o.prepared.program;
        return o;
    }
    o.startTimer = *startTimer;
    o.loop = *loop;
    SimScript script;
    script.breakAt(o.startTimer).run().breakAt(o.loop).run();
    if (expectsInterrupt(c)) {
        // Three entries into the routine, each followed by the stop where it has loaded TL.
        // (This s51 keeps a temporary event breakpoint after it was hit; setting it again is
        // harmless and keeps the script right where one does remove it.)
        o.isr = *isr;
        const uint8_t tl = c.timer == 0 ? Sfr::TL0 : Sfr::TL1;
        script.breakAt(o.isr).run().breakOnSfrWrite(tl).run();
        script.breakAt(o.isr).run().breakOnSfrWrite(tl).run();
        script.breakAt(o.isr).run();
    }
    o.simulation = simulate51(dir.path(), "timer", script, kSimulatorTimeout);
    if (expectsPolledOverflows(c))
        o.polled = pollOverflows(dir.path(), "timer", c.timer, o.startTimer, o.loop);
    return o;
}

class GeneratedTimerProgram : public ParallelCases<::testing::TestWithParam<TimerCase>, kCases, run> {};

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
    const uint8_t run = c.timer == 0 ? 0x10 : 0x40;                       // TR0 / TR1 in TCON
    const uint8_t overflow = c.timer == 0 ? 0x20 : 0x80;                  // TF0 / TF1
    const uint8_t ie = c.interrupt ? (c.timer == 0 ? 0x82 : 0x88) : 0x00; // EA and ET0 / ET1
    const TimerBytes want = wantedBytes(c.mode, o.prepared.initial);

    const SimStop& ready = o.simulation.stops[0];
    EXPECT_EQ(ready.pc, o.startTimer);
    EXPECT_EQ(ready.at(Sfr::TMOD), o.prepared.tmod);
    EXPECT_EQ(ready.at(th), want.th);
    EXPECT_EQ(ready.at(tl), want.tl);
    EXPECT_EQ(ready.at(Sfr::TCON) & run, 0);
    EXPECT_EQ(ready.at(Sfr::IE), ie);

    const SimStop& looping = o.simulation.stops[1];
    EXPECT_EQ(looping.pc, o.loop);
    EXPECT_EQ(looping.at(Sfr::TCON) & run, run) << "the timer was not started";
    EXPECT_EQ(looping.at(Sfr::TMOD), o.prepared.tmod);
    EXPECT_EQ(looping.at(Sfr::IE), ie);
    EXPECT_EQ(looping.at(Sfr::SP), 0x60);
    if (c.counter) {
        EXPECT_EQ(looping.at(th), want.th);
        EXPECT_EQ(looping.at(tl), want.tl);
    }

    const uint64_t period = counterSize(c.mode) - static_cast<uint32_t>(o.prepared.initial);
    if (expectsInterrupt(c)) {
        const SimStop& entered = o.simulation.stops[2];
        EXPECT_EQ(entered.pc, o.isr) << "the overflow did not reach the interrupt routine";
        EXPECT_EQ(entered.at(Sfr::TCON) & overflow, 0);
        EXPECT_EQ(entered.at(Sfr::SP), 0x62);
        const SimStop& reloaded = o.simulation.stops[3];
        EXPECT_EQ(reloaded.reason, "Event break");
        EXPECT_EQ(reloaded.at(th), want.th);
        // The timer counts on during the two-cycle MOV that loads TL.
        EXPECT_LE(static_cast<uint8_t>(reloaded.at(tl) - want.tl), 2)
            << "TL " << int(reloaded.at(tl)) << ", loaded " << want.tl;

        // The rest of the routine's entries and reloads: entry, TL loaded, entry, TL loaded, entry.
        const std::vector<SimStop>& s = o.simulation.stops;
        EXPECT_EQ(s[4].pc, o.isr);
        EXPECT_EQ(s[5].reason, "Event break");
        EXPECT_EQ(s[6].pc, o.isr);
        const auto cycles = [](uint64_t ticks) { return ticks / kClocksPerMachineCycle; };

        // The timer overflows C - X cycles after SETB TRn has run (1 cycle). From the overflow to
        // the routine's first instruction lies the interrupt response r: what is left of LOOP's
        // 2-cycle LJMP, the call to the vector and the vector's LJMP; s51 takes 2 to 4 cycles,
        // depending on where in the LJMP the overflow falls. So the first entry comes
        // C - X + 1 + r cycles after the stop at SETB TRn.
        const uint64_t first = cycles(looping.ticks + s[2].ticks);
        EXPECT_GE(first, period + 1 + 2) << "first entry; C - X = " << period;
        EXPECT_LE(first, period + 1 + 4) << "first entry; C - X = " << period;

        // From the overflow the timer counts from 0 until the routine has loaded TL again: r,
        // then three PUSHes and two MOVs, 10 cycles (measured: entry to TL written). Each period
        // is C - X plus those: the reload's cost, 12 to 14 cycles, is the tolerance.
        const uint64_t reload = cycles(s[3].ticks);
        EXPECT_EQ(reload, 10u) << "entry to TL loaded";
        for (const uint64_t between : {cycles(s[3].ticks + s[4].ticks), cycles(s[5].ticks + s[6].ticks)}) {
            EXPECT_GE(between, period + reload + 2) << "between entries; C - X = " << period;
            EXPECT_LE(between, period + reload + 4) << "between entries; C - X = " << period;
        }
    }

    if (expectsPolledOverflows(c)) {
        ASSERT_TRUE(o.polled.ok) << o.polled.problem;
        // LOOP's 2-cycle LJMP sees the flag only at every other cycle, so an overflow is seen 0
        // or 1 cycle late; over two periods, which start at the same point of the LJMP, that
        // evens out. The first one also counts SETB TRn's own cycle.
        EXPECT_GE(o.polled.firstCycles, period + 1) << "first overflow";
        EXPECT_LE(o.polled.firstCycles, period + 2) << "first overflow";
        // Mode 2 reloads TL from TH, so it keeps the period; the other modes count on from 0.
        const uint64_t later = c.mode == 2 ? period : counterSize(c.mode);
        ASSERT_EQ(o.polled.periods.size(), 2u);
        EXPECT_EQ(o.polled.periods[0] + o.polled.periods[1], 2 * later)
            << "between overflows: " << o.polled.periods[0] << ", " << o.polled.periods[1];
        for (const uint64_t between : o.polled.periods) {
            EXPECT_GE(between + 1, later) << "between overflows";
            EXPECT_LE(between, later + 1) << "between overflows";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Asm51, GeneratedTimerProgram, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
