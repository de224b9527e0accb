// Generated UART set-up programs, assembled by mcu8051ide and run in the s51 simulator: when the
// set-up routine is about to start timer 1, TMOD, SCON, TH1, TL1, PCON and IE hold what the
// baud-rate values computed, and at LOOP timer 1 runs with them unchanged.

#include "calc/combaudrate.h"
#include "mcs51tools.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr auto kSimulatorTimeout = 60s;

// oscMHz is the crystal frequency and clocksPerCycle the oscillator clocks per machine cycle.
// doubling sets SMOD in PCON, receive sets REN in SCON, and interrupt enables the serial
// interrupt.
struct UartCase {
    const char* name;
    double oscMHz;
    int32_t clocksPerCycle;
    int32_t baud;
    bool doubling;
    bool receive;
    bool interrupt;
};

void PrintTo(const UartCase& c, std::ostream* os)
{
    *os << c.name;
}

// The trailing numbers are the reload each case expects. Because the rate is halved under
// doubling, Doubled19200 asks for 9600 at 11.0592 MHz and gets the same 253 as
// Crystal11_0592_9600.
const UartCase kCases[] = {
    {"StartUpValues", 12, 12, 2400, false, true, true},             // reload 243
    {"Crystal11_0592_9600", 11.0592, 12, 9600, false, true, false}, // 253
    {"Doubled19200", 11.0592, 12, 19200, true, true, true},         // 253, SMOD
    {"SlowestReload0", 12, 12, 62500, false, false, true},          // 0
    {"Crystal9_216At4T", 9.216, 4, 9600, false, false, false},      // 249
    {"Doubled115200", 22.1184, 12, 115200, true, true, false},      // 255
    {"Reload160", 11.0592, 12, 300, false, true, true},             // 160
};

struct Outcome {
    // Empty when CalcBaudReload finds no reload for the case; the test then fails on it.
    std::optional<uint8_t> reload;
    uint8_t scon = 0;
    std::string program;
    Assembly assembly;
    Simulation simulation;
    uint16_t startTimer = 0, loop = 0;
};

Outcome run(const UartCase& c)
{
    Outcome o;
    // As the baud-rate page does: with doubling on it asks for half the rate.
    o.reload = CalcBaudReload(c.clocksPerCycle, c.doubling ? c.baud / 2 : c.baud, c.oscMHz);
    if (!o.reload)
        return o;
    // 80 is 50H, serial mode 1 with REN set; 64 is 40H, mode 1 without receiving.
    o.scon = c.receive ? 80 : 64;
    o.program = MakeUartAsm(*o.reload, c.doubling, o.scon, c.interrupt);
    TempDir dir;
    if (!dir.valid()) {
        o.assembly.problem = "cannot create a temporary folder";
        return o;
    }
    o.assembly = assemble51(dir.path(), "uart", o.program);
    if (!o.assembly.ok)
        return o;
    const auto startTimer = o.assembly.instruction("SETB TR1");
    const auto loop = o.assembly.label("LOOP");
    // A program missing either address is reported as an assembly failure along with its text, so
    // the test stops before reading stops that do not exist.
    if (!startTimer || !loop) {
        o.assembly.ok = false;
        o.assembly.problem = "the program has no SETB TR1 or LOOP:\n" + o.program;
        return o;
    }
    o.startTimer = *startTimer;
    o.loop = *loop;
    SimScript script;
    // The first stop comes before SETB TR1 runs, so TR1 must still be clear there. The second
    // comes at LOOP once the timer runs.
    script.breakAt(o.startTimer).run().breakAt(o.loop).run();
    o.simulation = simulate51(dir.path(), "uart", script, kSimulatorTimeout);
    return o;
}

class GeneratedUartProgram : public ParallelCases<::testing::TestWithParam<UartCase>, kCases, run> {};

TEST_P(GeneratedUartProgram, LoadsTheComputedValuesAndStartsTimer1)
{
    const UartCase& c = GetParam();
    const Outcome& o = outcome();
    ASSERT_TRUE(o.reload) << "no reload value for the case";
    ASSERT_TRUE(o.assembly.ok) << o.assembly.problem;
    ASSERT_TRUE(o.simulation.ok) << o.simulation.problem;
    SCOPED_TRACE("program:\n" + o.program);

    const uint8_t pcon = c.doubling ? 0x80 : 0x00;
    const uint8_t ie = c.interrupt ? 0x90 : 0x00; // EA and ES
    const uint8_t run = 0x40;                     // TR1 in TCON

    const SimStop& ready = o.simulation.stops[0];
    EXPECT_EQ(ready.pc, o.startTimer);
    // 20H puts timer 1 in mode 2, auto-reload, with GATE and C/T clear.
    EXPECT_EQ(ready.at(Sfr::TMOD), 0x20);
    EXPECT_EQ(ready.at(Sfr::SCON), o.scon);
    EXPECT_EQ(ready.at(Sfr::TH1), *o.reload);
    EXPECT_EQ(ready.at(Sfr::TL1), *o.reload);
    EXPECT_EQ(ready.at(Sfr::PCON), pcon);
    EXPECT_EQ(ready.at(Sfr::IE), ie);
    EXPECT_EQ(ready.at(Sfr::TCON) & run, 0);

    // TL1 is not checked here, because with the timer running it has already counted on from the
    // reload.
    const SimStop& looping = o.simulation.stops[1];
    EXPECT_EQ(looping.pc, o.loop);
    EXPECT_EQ(looping.at(Sfr::TCON) & run, run) << "timer 1 was not started";
    EXPECT_EQ(looping.at(Sfr::TMOD), 0x20);
    EXPECT_EQ(looping.at(Sfr::SCON), o.scon);
    EXPECT_EQ(looping.at(Sfr::TH1), *o.reload);
    EXPECT_EQ(looping.at(Sfr::PCON), pcon);
    EXPECT_EQ(looping.at(Sfr::IE), ie);
    // The set-up routine moves the stack pointer to 60H before reaching LOOP.
    EXPECT_EQ(looping.at(Sfr::SP), 0x60);
}

INSTANTIATE_TEST_SUITE_P(Asm51, GeneratedUartProgram, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
