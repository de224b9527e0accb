// The measuring instruments themselves: hand-written routines of known cost must measure exactly,
// registers must read back as written, and every way a tool run can go wrong must come back as a
// failure that shows the tool's own words.

#include "mcs51tools.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;

namespace {

// A hand-written routine and its cost in machine cycles from DELAY's first instruction through its
// RET. The caller's cycles are not included, since timeRoutine reports them separately as
// callerCycles.
struct KnownRoutine {
    const char* name;
    const char* text;
    uint64_t cycles;
};

// Same shapes as the generated delays; costs counted by hand from the 8051 instruction table.
const KnownRoutine kKnown[] = {
    {"RetAlone", "DELAY:\r\n    RET", 2},
    {"OneLoopAndNop", "DELAY:   ;误差 0us\r\n    MOV R5,#0AH\r\n    DJNZ R5,$\r\n    NOP\r\n    RET", 24},
    {"TwoLoops",
     "DELAY:\r\n    MOV R6,#03H\r\nDL0:\r\n    MOV R5,#0A0H\r\n    DJNZ R5,$\r\n"
     "    DJNZ R6,DL0\r\n    RET",
     (2 * 160 + 3) * 3 + 3},
    {"FourLoops",
     "DELAY:\r\n    MOV R4,#02H\r\nDL2:\r\n    MOV R7,#02H\r\nDL1:\r\n    MOV R6,#02H\r\nDL0:\r\n"
     "    MOV R5,#02H\r\n    DJNZ R5,$\r\n    DJNZ R6,DL0\r\n    DJNZ R7,DL1\r\n    DJNZ R4,DL2\r\n"
     "    RET",
     (((2 * 2 + 3) * 2 + 3) * 2 + 3) * 2 + 3},
};

class KnownRoutineTiming : public ::testing::TestWithParam<KnownRoutine> {};

TEST_P(KnownRoutineTiming, MeasuresTheHandCountedCycles)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const RoutineTiming t = timeRoutine(dir.path(), "known", GetParam().text, "DELAY", 60s);
    ASSERT_TRUE(t.ok) << t.problem;
    EXPECT_EQ(t.callerCycles, 6u) << "LJMP, MOV SP,#data and LCALL take two cycles each";
    // For TwoLoops, each outer pass costs MOV R5 (1), 160 DJNZ R5 (320) and DJNZ R6 (2), which is
    // 323 cycles. Three passes give 969, and MOV R6 (1) plus RET (2) brings it to 972.
    // OneLoopAndNop is likewise 1 + 20 + 1 + 2 = 24, with a non-ASCII comment on its label line.
    EXPECT_EQ(t.cycles, GetParam().cycles) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Asm51, KnownRoutineTiming, ::testing::ValuesIn(kKnown),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Asm51Tools, RegistersReadBackAsWrittenAtEachStop)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    // Each MOV direct,#data is three bytes and two cycles, so SECOND lands at address 12 and the
    // first stop comes after 8 machine cycles.
    const std::string program = "    ORG 0000H\r\n"
                                "    MOV TMOD,#21H\r\n"
                                "    MOV TH1,#0F3H\r\n"
                                "    MOV SCON,#50H\r\n"
                                "    MOV PCON,#80H\r\n"
                                "SECOND:\r\n"
                                "    MOV TH1,#12H\r\n"
                                "HERE:\r\n"
                                "    SJMP HERE\r\n"
                                "END\r\n";
    const Assembly a = assemble51(dir.path(), "sfr", program);
    ASSERT_TRUE(a.ok) << a.problem;
    // Label and instruction lookups ignore case, as the lower-case queries show.
    ASSERT_TRUE(a.label("second") && a.label("HERE"));
    EXPECT_EQ(*a.label("second"), 12u);
    EXPECT_EQ(a.instruction("mov th1,#12h"), a.label("SECOND"));
    // The second argument skips instructions before that address, so the TH1 write at 3 is still
    // found but the TMOD write at 0 is not.
    EXPECT_EQ(a.instruction("MOV TH1,#0F3H", 1), 3u);
    EXPECT_FALSE(a.instruction("MOV TMOD,#21H", 1));

    SimScript script;
    // The address breakpoint stops before SECOND's MOV runs, so TH1 still holds 0F3H. The
    // SFR-write break then stops once 12H has been written.
    script.breakAt(*a.label("SECOND")).run().breakOnSfrWrite(Sfr::TH1).run();
    const Simulation s = simulate51(dir.path(), "sfr", script, 30s);
    ASSERT_TRUE(s.ok) << s.problem;
    EXPECT_EQ(s.stops[0].reason, "Breakpoint");
    EXPECT_EQ(s.stops[0].at(Sfr::TMOD), 0x21);
    EXPECT_EQ(s.stops[0].at(Sfr::TH1), 0xF3);
    EXPECT_EQ(s.stops[0].at(Sfr::SCON), 0x50);
    // Only SMOD, PCON's bit 7, is checked.
    EXPECT_EQ(s.stops[0].at(Sfr::PCON) & 0x80, 0x80);
    EXPECT_EQ(s.stops[0].ticks, 4 * 2 * kClocksPerMachineCycle);
    EXPECT_EQ(s.stops[1].reason, "Event break");
    EXPECT_EQ(s.stops[1].at(Sfr::TH1), 0x12);
}

TEST(Asm51Tools, AssemblerErrorsFailWithTheAssemblersMessage)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    // MOVX has no register-immediate form and R9 does not exist, so assembly fails. The problem
    // text must quote the offending line and the assembler's error count.
    const Assembly a = assemble51(dir.path(), "bad", "    ORG 0000H\r\n    MOVX R9,#1\r\n    END\r\n");
    EXPECT_FALSE(a.ok);
    EXPECT_NE(a.problem.find("MOVX R9,#1"), std::string::npos) << a.problem;
    EXPECT_NE(a.problem.find("1 error"), std::string::npos) << a.problem;
}

TEST(Asm51Tools, AssemblerWarningsFailToo)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    // Without END the assembler still writes its hex file, with one warning.
    const Assembly a = assemble51(dir.path(), "warn", "    ORG 0000H\r\n    NOP\r\n");
    // A warning alone, even with a hex file written, still counts as a failed assembly.
    EXPECT_FALSE(a.ok);
    EXPECT_NE(a.problem.find("0 errors, 1 warning"), std::string::npos) << a.problem;
}

TEST(Asm51Tools, SimulatorThatNeverStopsIsKilledAtItsTimeLimit)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    // SJMP SPIN never falls through to NEVER, so the breakpoint is never reached and only the time
    // limit ends the run. The 10 s bound shows the simulator is stopped near 1.5 s rather than
    // left running.
    const Assembly a =
        assemble51(dir.path(), "spin", "    ORG 0000H\r\nSPIN:\r\n    SJMP SPIN\r\nNEVER:\r\n    NOP\r\n    END\r\n");
    ASSERT_TRUE(a.ok) << a.problem;
    SimScript script;
    script.breakAt(*a.label("NEVER")).run();
    const auto start = std::chrono::steady_clock::now();
    const Simulation s = simulate51(dir.path(), "spin", script, 1500ms);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(s.ok);
    EXPECT_NE(s.problem.find("time limit"), std::string::npos) << s.problem;
    EXPECT_LT(took, 10s);
}

TEST(Asm51Tools, MissingProgramIsReportedNotSkipped)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    EXPECT_FALSE(findOnPath("zorvik-no-such-tool"));
    // Running a path that does not exist must come back as not started, with the reason in
    // describe(), rather than as success.
    const ToolRun run =
        runTool(dir.path() / "zorvik-no-such-tool", {}, dir.path(), "/dev/null", dir.path() / "out.log", 5s);
    EXPECT_FALSE(run.started);
    EXPECT_FALSE(run.succeeded());
    EXPECT_NE(run.describe().find("could not start"), std::string::npos);
}

TEST(Asm51Tools, ChildGetsNoDisplayAndAPrivateHome)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const auto env = findOnPath("env");
    ASSERT_TRUE(env);
    // env prints the child's environment one variable per line. The trailing newline in each
    // search makes HOME and LC_ALL match whole values, not prefixes.
    const ToolRun run = runTool(*env, {}, dir.path(), "/dev/null", dir.path() / "env.log", 10s);
    ASSERT_TRUE(run.succeeded()) << run.describe();
    EXPECT_EQ(run.output.find("DISPLAY="), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("HOME=" + dir.path().string() + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("LC_ALL=C.UTF-8\n"), std::string::npos) << run.output;
}

TEST(Asm51Tools, TempDirIsRemovedWithItsFiles)
{
    // TempDir's destructor must remove its folder recursively, including a nested subfolder and
    // its file.
    std::filesystem::path kept;
    {
        TempDir dir;
        ASSERT_TRUE(dir.valid());
        kept = dir.path();
        ASSERT_TRUE(writeFile(kept / "a.asm", "x"));
        std::filesystem::create_directory(kept / "sub");
        ASSERT_TRUE(writeFile(kept / "sub" / "b", "y"));
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

} // namespace
