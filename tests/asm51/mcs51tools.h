#pragma once
// The two real 8051 tools behind the generated-code tests: the mcu8051ide assembler, which turns a
// program text into an Intel hex file and a listing, and the s51 simulator, which runs that hex
// file from a command script, stopping at breakpoints and reporting elapsed clock ticks and the
// special function registers at each stop. Every call reports what went wrong with the whole
// tool output, so a failing test shows what the tool said.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The simulated core is a classic 8051: twelve oscillator clocks per machine cycle.
constexpr uint64_t kClocksPerMachineCycle = 12;

// Special function register addresses read by the tests.
namespace Sfr {
constexpr uint8_t PCON = 0x87, TCON = 0x88, TMOD = 0x89, TL0 = 0x8A, TL1 = 0x8B, TH0 = 0x8C, TH1 = 0x8D, SP = 0x81,
                  SCON = 0x98, IE = 0xA8;
}

struct ListedInstruction {
    uint16_t address = 0;
    std::string source; // the source line, blanks at both ends removed
};

struct Assembly {
    bool ok = false;
    std::string problem; // why not ok: the tool's account and the program text
    std::filesystem::path hexFile;
    std::map<std::string, uint16_t> labels; // code labels as the listing has them (upper case)
    std::vector<ListedInstruction> instructions;

    std::optional<uint16_t> label(const std::string& name) const; // any case
    // The first instruction at or after `from` whose source line is `source` (blanks inside
    // compared exactly, case ignored).
    std::optional<uint16_t> instruction(const std::string& source, uint16_t from = 0) const;
};

// Writes `source` to dir/stem.asm and assembles it. Not ok on any error or warning.
Assembly assemble51(const std::filesystem::path& dir, const std::string& stem, const std::string& source);

// Commands for one simulator run. Every breakpoint is temporary (removed when hit); each run()
// yields one stop, after which all special function registers are dumped.
class SimScript {
public:
    SimScript& breakAt(uint16_t address);
    SimScript& breakOnSfrWrite(uint8_t address);
    SimScript& run();
    int runs() const { return m_runs; }
    std::string text() const;

private:
    std::vector<std::string> m_commands;
    int m_runs = 0;
};

struct SimStop {
    uint32_t pc = 0;
    std::string reason;             // "Breakpoint", "Event break", ...
    uint64_t ticks = 0;             // oscillator clocks simulated by the run that ended here
    std::array<uint8_t, 128> sfr{}; // 0x80 .. 0xFF

    uint8_t at(uint8_t address) const { return sfr[static_cast<uint8_t>(address - 0x80)]; }
};

struct Simulation {
    bool ok = false;
    std::string problem;
    std::vector<SimStop> stops;
};

// Runs dir/stem.hex (from assemble51) in s51 at 12 MHz with the script on its standard input. Not
// ok unless the tool ended normally within `timeout` and every run of the script reported a stop.
Simulation simulate51(const std::filesystem::path& dir, const std::string& stem, const SimScript& script,
                      std::chrono::milliseconds timeout);

// Machine cycles of a subroutine, from its first instruction through its RET (the call is not
// counted): `routine` is appended to a caller that sets the stack, calls `entry` and then spins at
// a label of its own; the simulator stops at the entry and at the return address.
struct RoutineTiming {
    bool ok = false;
    std::string problem;
    uint64_t callerCycles = 0; // reset to the entry: LJMP, MOV SP, LCALL, always 6
    uint64_t cycles = 0;
};

RoutineTiming timeRoutine(const std::filesystem::path& dir, const std::string& stem, const std::string& routine,
                          const std::string& entry, std::chrono::milliseconds timeout);

std::string hex2(unsigned value);
std::string hex4(unsigned value);
