/*
 * Runs the mcu8051ide assembler and the s51 simulator as child processes and turns their text
 * output into the results the tests check. assemble51 writes and assembles a program, then reads
 * code addresses and labels from its listing. simulate51 feeds a SimScript to the simulator on
 * standard input and parses each stop it reports. timeRoutine chains the two around a fixed
 * caller. Each step returns at its first failure, with a problem text holding the tool output and
 * the program.
 */
#include "mcs51tools.h"

#include "toolrun.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// This is the upper bound for one assembler run. The simulator's timeout comes from the caller
// instead.
constexpr std::chrono::milliseconds kAssemblerTimeout{60000};

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Each byte goes through unsigned char, so bytes above 0x7F never reach toupper as negative
// values.
std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Splits at LF and drops one trailing CR per line, so CR LF output reads the same as LF output. A
// final line end adds no empty line.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::string numbered(const std::string& text)
{
    std::ostringstream s;
    int n = 0;
    for (const auto& line : lines(text))
        s << ++n << "\t" << line << "\n";
    return s.str();
}

// s51 ships in a package with a different name; every other tool is named after its own package.
std::string missingTool(const char* name)
{
    return std::string(name) + " was not found on PATH; it comes with the Debian package " +
           (std::string(name) == "s51" ? "sdcc-ucsim" : name) + " (scripts/deps.sh installs it)";
}

// Listing lines of code: address, code bytes, source line number, the source line.
void readListing(const std::string& listing, Assembly& a)
{
    // A code line is a four-digit hex address, hex code bytes, a decimal line number and
    // optionally the source. For example, "0003 758160    4     MOV SP,#60H" gives address 0x0003
    // and source "MOV SP,#60H".
    static const std::regex code(R"(^([0-9A-F]{4}) ([0-9A-F]+)\s+(\d+)(\s.*)?$)");
    // Only names of type C ADDR are kept, as the code labels. regex_search has no end anchor, so
    // more text may follow the "H".
    static const std::regex symbol(R"(^([A-Z0-9_?]+)[ .]*\s+C\s+ADDR\s+([0-9A-F]{4})H\b)");
    std::smatch m;
    for (const auto& line : lines(listing)) {
        if (std::regex_match(line, m, code)) {
            ListedInstruction i;
            i.address = static_cast<uint16_t>(std::stoul(m[1].str(), nullptr, 16));
            i.source = trim(m[4].str());
            a.instructions.push_back(i);
        } else if (std::regex_search(line, m, symbol)) {
            a.labels[m[1].str()] = static_cast<uint16_t>(std::stoul(m[2].str(), nullptr, 16));
        }
    }
}

} // namespace

std::string hex2(unsigned value)
{
    char b[16];
    // The mask keeps exactly two digits, so 0x1A5 gives "A5".
    std::snprintf(b, sizeof b, "%02X", value & 0xFFu);
    return b;
}

std::string hex4(unsigned value)
{
    char b[16];
    std::snprintf(b, sizeof b, "%04X", value);
    return b;
}

std::optional<uint16_t> Assembly::label(const std::string& name) const
{
    // Labels are stored as the listing prints them, in upper case, so the wanted name is
    // upper-cased before the lookup.
    const auto it = labels.find(upper(name));
    if (it == labels.end())
        return std::nullopt;
    return it->second;
}

std::optional<uint16_t> Assembly::instruction(const std::string& source, uint16_t from) const
{
    const std::string wanted = upper(trim(source));
    // The search follows listing order and the first match at or above `from` wins. A caller can
    // step past an earlier copy of the same line by passing that copy's address plus one.
    for (const auto& i : instructions)
        if (i.address >= from && upper(i.source) == wanted)
            return i.address;
    return std::nullopt;
}

Assembly assemble51(const fs::path& dir, const std::string& stem, const std::string& source)
{
    Assembly a;
    const std::string context = "\nprogram text:\n" + numbered(source);
    const auto tool = findOnPath("mcu8051ide");
    if (!tool) {
        a.problem = missingTool("mcu8051ide");
        return a;
    }
    const fs::path asmFile = dir / (stem + ".asm");
    if (!writeFile(asmFile, source)) {
        a.problem = "cannot write " + asmFile.string();
        return a;
    }
    const ToolRun run =
        runTool(*tool, {"--nocolor", "--no-opt", "--no-sim", "--no-bin", "--compile", asmFile.filename().string()}, dir,
                "/dev/null", dir / (stem + ".assembler.log"), kAssemblerTimeout);
    std::smatch m;
    static const std::regex counts(R"((\d+) errors?, (\d+) warnings?)");
    // A zero exit code is not enough: the summary must read 0 errors and 0 warnings, and both
    // output files must exist. For example, "0 errors, 1 warning" fails because m[2] is "1".
    const bool counted = std::regex_search(run.output, m, counts);
    const fs::path hexFile = dir / (stem + ".hex");
    const fs::path lstFile = dir / (stem + ".lst");
    if (!run.succeeded() || !counted || m[1].str() != "0" || m[2].str() != "0" || !fs::exists(hexFile) ||
        !fs::exists(lstFile)) {
        a.problem = "mcu8051ide did not assemble the program cleanly (wanted exit code 0, "
                    "\"0 errors, 0 warnings\", a .hex and a .lst file)\n" +
                    run.describe() + context;
        return a;
    }
    readListing(readFile(lstFile), a);
    // If no code line was parsed, nothing remains to look addresses up in. This is reported as a
    // failure rather than returned as an ok assembly.
    if (a.instructions.empty()) {
        a.problem = "the listing " + lstFile.string() + " holds no code lines\n" + context;
        return a;
    }
    a.hexFile = hexFile;
    a.ok = true;
    return a;
}

SimScript& SimScript::breakAt(uint16_t address)
{
    m_commands.push_back("tbreak 0x" + hex4(address));
    return *this;
}

SimScript& SimScript::breakOnSfrWrite(uint8_t address)
{
    m_commands.push_back("tbreak sfr w 0x" + hex2(address));
    return *this;
}

SimScript& SimScript::run()
{
    m_commands.push_back("run");
    // After each run, every SFR from 0x80 to 0xFF is dumped in rows of 16. simulate51 parses these
    // rows into the stop just reported.
    m_commands.push_back("dump /h sfr 0x80 0xff 16");
    ++m_runs;
    return *this;
}

std::string SimScript::text() const
{
    std::string t;
    for (const auto& c : m_commands)
        t += c + "\n";
    return t + "quit\n";
}

Simulation simulate51(const fs::path& dir, const std::string& stem, const SimScript& script,
                      std::chrono::milliseconds timeout)
{
    Simulation s;
    const auto tool = findOnPath("s51");
    if (!tool) {
        s.problem = missingTool("s51");
        return s;
    }
    const fs::path commands = dir / (stem + ".s51");
    if (!writeFile(commands, script.text())) {
        s.problem = "cannot write " + commands.string();
        return s;
    }
    // -X 12M sets a 12 MHz clock, so ticks count oscillator clocks. The script file becomes the
    // tool's standard input.
    const ToolRun run = runTool(*tool, {"-t", "C51", "-X", "12M", "-b", stem + ".hex"}, dir, commands,
                                dir / (stem + ".simulator.log"), timeout);
    const std::string context = "\nsimulator commands:\n" + script.text();

    static const std::regex loaded(R"(\d+ words read from)");
    // Each "Stop at 0x..." line opens a new stop. Tick and SFR lines are credited to the latest
    // stop and are ignored before the first one.
    static const std::regex stopLine(R"(^Stop at 0x([0-9a-fA-F]+): \(\d+\) (.*)$)");
    static const std::regex ticksLine(R"(^Simulated (\d+) ticks)");
    // An SFR row is an address from 0x80 to 0xF0 in steps of 0x10, followed by 16 hex bytes. For
    // example, row 0x90 fills sfr[16..31].
    static const std::regex sfrLine(R"(^0x([89a-f]0)((?: [0-9a-f]{2}){16}))");
    std::vector<SimStop> stops;
    std::vector<int> sfrRows;
    std::smatch m;
    for (const auto& line : lines(run.output)) {
        if (std::regex_search(line, m, stopLine)) {
            stops.emplace_back();
            sfrRows.push_back(0);
            stops.back().pc = static_cast<uint32_t>(std::stoul(m[1].str(), nullptr, 16));
            stops.back().reason = trim(m[2].str());
        } else if (!stops.empty() && std::regex_search(line, m, ticksLine)) {
            stops.back().ticks = std::stoull(m[1].str());
        } else if (!stops.empty() && std::regex_search(line, m, sfrLine)) {
            const unsigned row = std::stoul(m[1].str(), nullptr, 16);
            std::istringstream bytes(m[2].str());
            for (unsigned i = 0; i < 16; ++i) {
                unsigned v = 0;
                bytes >> std::hex >> v;
                stops.back().sfr[row - 0x80 + i] = static_cast<uint8_t>(v);
            }
            ++sfrRows.back();
        }
    }
    // Each stop needs exactly eight rows, which is the whole range 0x80..0xFF. A short or repeated
    // dump fails this check.
    const bool complete = std::all_of(sfrRows.begin(), sfrRows.end(), [](int n) { return n == 8; });
    if (!run.succeeded() || !std::regex_search(run.output, loaded) || static_cast<int>(stops.size()) != script.runs() ||
        !complete) {
        s.problem = "s51 did not run the program to its " + std::to_string(script.runs()) + " expected stop(s) (" +
                    std::to_string(stops.size()) + " seen)\n" + run.describe() + context;
        return s;
    }
    s.stops = std::move(stops);
    s.ok = true;
    return s;
}

RoutineTiming timeRoutine(const fs::path& dir, const std::string& stem, const std::string& routine,
                          const std::string& entry, std::chrono::milliseconds timeout)
{
    RoutineTiming t;
    // The routine text may end without a line end; the caller's labels avoid the generators'.
    const std::string program = "    ORG 0000H\r\n"
                                "    LJMP CALLER\r\n"
                                "CALLER:\r\n"
                                "    MOV SP,#60H\r\n"
                                "    LCALL " +
                                entry +
                                "\r\n"
                                "RETURNED:\r\n"
                                "    SJMP RETURNED\r\n" +
                                routine +
                                "\r\n"
                                "    END\r\n";
    const Assembly a = assemble51(dir, stem, program);
    if (!a.ok) {
        t.problem = a.problem;
        return t;
    }
    const auto entryAddress = a.label(entry);
    const auto returnAddress = a.label("RETURNED");
    if (!entryAddress || !returnAddress) {
        t.problem = "the listing names no label " + entry + " or RETURNED";
        return t;
    }
    SimScript script;
    // The first run stops at the entry, after the caller's instructions. The second run resumes
    // there and stops at RETURNED, so its ticks cover the routine through its RET only.
    script.breakAt(*entryAddress).breakAt(*returnAddress).run().run();
    const Simulation s = simulate51(dir, stem, script, timeout);
    if (!s.ok) {
        t.problem = s.problem + "\nprogram text:\n" + numbered(program);
        return t;
    }
    const SimStop& atEntry = s.stops[0];
    const SimStop& atReturn = s.stops[1];
    // Both tick counts must be whole multiples of 12. For example, 72 ticks at the entry give
    // callerCycles 6, while 78 would mean a partial machine cycle and fails.
    if (atEntry.pc != *entryAddress || atReturn.pc != *returnAddress || atEntry.ticks % kClocksPerMachineCycle != 0 ||
        atReturn.ticks % kClocksPerMachineCycle != 0) {
        t.problem = "s51 stopped at 0x" + hex4(atEntry.pc) + " after " + std::to_string(atEntry.ticks) +
                    " clocks and at 0x" + hex4(atReturn.pc) + " after " + std::to_string(atReturn.ticks) +
                    " clocks; wanted the entry 0x" + hex4(*entryAddress) + " and the return address 0x" +
                    hex4(*returnAddress) + ", each after whole machine cycles\nprogram text:\n" + numbered(program);
        return t;
    }
    t.callerCycles = atEntry.ticks / kClocksPerMachineCycle;
    t.cycles = atReturn.ticks / kClocksPerMachineCycle;
    t.ok = true;
    return t;
}
