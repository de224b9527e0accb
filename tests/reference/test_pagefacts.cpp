// The facts of the assembler pages held to the real 8051 tools: every instruction form of the five
// instruction pages, with concrete operands, is assembled by mcu8051ide and run in the s51
// simulator, and its length and machine cycles must be what the page says; every directive
// example must assemble as written.

#include "pagefiles.h"

#include "mcs51tools.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

const char* const kInstructionPages[] = {"ASM51_MOV", "ASM51_ARITHMETIC", "ASM51_LOGIC", "ASM51_CONTROLMOV",
                                         "ASM51_BOOLEAN"};

struct PageRowFact {
    std::string page;
    std::string form;  // as the page writes it, "MOV direct,#data"
    std::string bytes; // the page's cells
    std::string cycles;
};

// One form made into a program piece: what prepares it, the instruction, and what puts things
// back (a call leaves its return address on the stack) so the pieces run one after another.
struct Instance {
    std::vector<std::string> before;
    std::string instruction;
    std::vector<std::string> after;
};

// Concrete operands; a branch or call goes to the instruction after it, so that the next piece
// runs whether it is taken or not.
std::optional<Instance> instantiate(const std::string& form, const std::string& next)
{
    static const std::map<std::string, std::string> kOperands = {
        {"A", "A"},
        {"C", "C"},
        {"AB", "AB"},
        {"DPTR", "DPTR"},
        {"@DPTR", "@DPTR"},
        {"@A+DPTR", "@A+DPTR"},
        {"@A+PC", "@A+PC"},
        {"Rn", "R5"},
        {"@Ri", "@R1"},
        {"#data", "#5AH"},
        {"#data16", "#1234H"},
        {"direct", "30H"},
        {"direct1", "31H"},
        {"direct2", "32H"},
        {"bit", "20H.3"},
        {"/bit", "/20H.3"},
    };
    Instance instance;
    const auto blank = form.find(' ');
    const std::string mnemonic = form.substr(0, blank);
    instance.instruction = mnemonic;
    if (blank != std::string::npos) {
        std::istringstream operands(form.substr(blank + 1));
        std::string operand;
        char separator = ' ';
        while (std::getline(operands, operand, ',')) {
            const bool target = operand == "rel" || operand == "addr11" || operand == "addr16";
            const auto it = kOperands.find(operand);
            if (!target && it == kOperands.end())
                return std::nullopt;
            instance.instruction += separator + (target ? next : it->second);
            separator = ',';
        }
    }
    if (form == "JMP @A+DPTR")
        instance.before = {"MOV A,#0", "MOV DPTR,#" + next};
    if (mnemonic == "RET" || mnemonic == "RETI")
        instance.before = {"MOV DPTR,#" + next, "PUSH DPL", "PUSH DPH"};
    if (mnemonic == "ACALL" || mnemonic == "LCALL")
        instance.after = {"DEC SP", "DEC SP"};
    return instance;
}

// Short labels: the assembler tells labels apart by their first few characters only.
std::string label(char kind, std::size_t i)
{
    return std::string("P") + kind + std::to_string(100 + i);
}

struct Stop {
    uint32_t pc = 0;
    uint64_t ticks = 0; // oscillator clocks since the stop before
};

struct Stops {
    bool ok = false;
    std::string problem;
    std::vector<Stop> stops;
};

// Runs dir/stem.hex in s51 from one breakpoint to the next, each address once, in order. All
// breakpoints are set before the first run and nothing else is asked between the runs: over a
// few hundred runs, commands between them (register dumps) came back garbled in the tool's output.
Stops runToEachBreakpoint(const std::filesystem::path& dir, const std::string& stem,
                          const std::vector<uint16_t>& addresses)
{
    Stops result;
    const auto tool = findOnPath("s51");
    if (!tool) {
        result.problem = "s51 was not found on PATH; it comes with the Debian package sdcc-ucsim";
        return result;
    }
    std::string script;
    for (const uint16_t address : addresses)
        script += "tbreak 0x" + hex4(address) + "\n";
    for (std::size_t i = 0; i < addresses.size(); ++i)
        script += "run\n";
    script += "quit\n";
    const std::filesystem::path commands = dir / (stem + ".s51");
    if (!writeFile(commands, script)) {
        result.problem = "cannot write " + commands.string();
        return result;
    }
    const ToolRun run = runTool(*tool, {"-t", "C51", "-X", "12M", "-b", stem + ".hex"}, dir, commands,
                                dir / (stem + ".simulator.log"), 120s);
    static const std::regex stopLine(R"(^Stop at 0x([0-9a-fA-F]+): )");
    static const std::regex ticksLine(R"(^Simulated (\d+) ticks)");
    std::istringstream lines(run.output);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, m, stopLine))
            result.stops.push_back({static_cast<uint32_t>(std::stoul(m[1].str(), nullptr, 16)), 0});
        else if (!result.stops.empty() && std::regex_search(line, m, ticksLine))
            result.stops.back().ticks = std::stoull(m[1].str());
    }
    if (!run.succeeded() || result.stops.size() != addresses.size()) {
        result.problem = "s51 did not stop at each of the " + std::to_string(addresses.size()) + " breakpoints (" +
                         std::to_string(result.stops.size()) + " stops)\n" + run.describe();
        return result;
    }
    result.ok = true;
    return result;
}

TEST(AssemblerPageFacts, EveryInstructionFormHasThePagesBytesAndCycles)
{
    std::vector<PageRowFact> facts;
    for (const char* name : kInstructionPages) {
        const LaidOutPage page = layOutStoredPage(name);
        ASSERT_TRUE(page.problems.empty()) << name << ": " << page.problems.front();
        ASSERT_EQ(page.framed.size(), 1u) << name;
        for (const auto& row : page.framed[0].rows)
            facts.push_back({name, row[0].cell->text, row[2].cell->text, row[3].cell->text});
    }
    ASSERT_EQ(facts.size(), 29u + 24u + 24u + 17u + 17u);

    std::string program = "    ORG 0000H\r\n"
                          "    MOV SP,#60H\r\n"
                          "    MOV R1,#40H\r\n";
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const auto instance = instantiate(facts[i].form, label('B', i));
        ASSERT_TRUE(instance) << "no operands known for " << facts[i].form;
        for (const std::string& line : instance->before)
            program += "    " + line + "\r\n";
        program += label('A', i) + ":\r\n    " + instance->instruction + "\r\n" + label('B', i) + ":\r\n";
        for (const std::string& line : instance->after)
            program += "    " + line + "\r\n";
        // Keeps the next piece's start apart from this one's end, so each has its own breakpoint.
        program += "    NOP\r\n";
    }
    program += "DONE:\r\n    SJMP DONE\r\n    END\r\n";

    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const Assembly a = assemble51(dir.path(), "forms", program);
    ASSERT_TRUE(a.ok) << a.problem;

    std::vector<uint16_t> breakpoints;
    std::vector<std::pair<uint16_t, uint16_t>> spans;
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const auto start = a.label(label('A', i));
        const auto end = a.label(label('B', i));
        ASSERT_TRUE(start && end) << facts[i].form;
        spans.emplace_back(*start, *end);
        breakpoints.push_back(*start);
        breakpoints.push_back(*end);
    }
    const Stops s = runToEachBreakpoint(dir.path(), "forms", breakpoints);
    ASSERT_TRUE(s.ok) << s.problem;

    for (std::size_t i = 0; i < facts.size(); ++i) {
        const PageRowFact& fact = facts[i];
        const auto [start, end] = spans[i];
        const Stop& atStart = s.stops[2 * i];
        const Stop& atEnd = s.stops[2 * i + 1];
        SCOPED_TRACE(fact.page + ": " + fact.form);
        EXPECT_EQ(fact.bytes, std::to_string(end - start)) << "bytes";
        ASSERT_EQ(atStart.pc, start);
        ASSERT_EQ(atEnd.pc, end);
        ASSERT_EQ(atEnd.ticks % kClocksPerMachineCycle, 0u);
        EXPECT_EQ(fact.cycles, std::to_string(atEnd.ticks / kClocksPerMachineCycle)) << "machine cycles";
    }
}

TEST(AssemblerPageFacts, EveryDirectiveExampleAssembles)
{
    const LaidOutPage page = layOutStoredPage("ASM51_8CODE");
    ASSERT_TRUE(page.problems.empty()) << page.problems.front();
    ASSERT_EQ(page.framed.size(), 1u);
    const std::string marker = "例如：";
    std::vector<std::string> examples;
    for (const auto& row : page.framed[0].rows) {
        const std::string& description = row[1].cell->text;
        const auto at = description.find(marker);
        if (at != std::string::npos)
            examples.push_back(description.substr(at + marker.size()));
    }
    ASSERT_EQ(examples.size(), 6u);

    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const ParallelResults<Assembly> results(examples.size(), [&](std::size_t i) {
        const std::filesystem::path folder = dir.path() / std::to_string(i);
        std::filesystem::create_directories(folder);
        // An instruction at address 0 keeps the assembler from warning about a program of data only.
        return assemble51(folder, "example", "    ORG 0000H\r\n    NOP\r\n" + examples[i] + "\r\n    END\r\n");
    });
    for (std::size_t i = 0; i < examples.size(); ++i)
        EXPECT_TRUE(results.get(i).ok) << examples[i] << "\n" << results.get(i).problem;
}

} // namespace

namespace {

// Two byte orders the pages state in words: MOV direct2,direct1 is coded with the source address
// first, and DW stores the high byte first.
TEST(AssemblerPageFacts, ByteOrdersThePagesDescribe)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const Assembly a = assemble51(dir.path(), "orders",
                                  "    ORG 0000H\r\n"
                                  "    MOV 32H,31H\r\n"
                                  "TAB2: DW 1234H\r\n"
                                  "    END\r\n");
    ASSERT_TRUE(a.ok) << a.problem;
    const std::string listing = readFile(dir.path() / "orders.lst");
    EXPECT_NE(listing.find("0000 853132 "), std::string::npos) << listing.substr(0, 400);
    EXPECT_NE(listing.find("0003 1234 "), std::string::npos) << listing.substr(0, 400);

    const LaidOutPage mov = layOutStoredPage("ASM51_MOV");
    ASSERT_TRUE(mov.problems.empty());
    bool described = false;
    for (const auto& row : mov.framed.at(0).rows)
        if (row[0].cell->text == "MOV direct2,direct1")
            described = row[1].cell->text.find("85H、源地址、目的地址") != std::string::npos;
    EXPECT_TRUE(described);
    const LaidOutPage directives = layOutStoredPage("ASM51_8CODE");
    ASSERT_TRUE(directives.problems.empty());
    EXPECT_NE(directives.utf8.find("高8位在前"), std::string::npos);
}

} // namespace
