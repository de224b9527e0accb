// The baud-rate page on any crystal and wanted rate, and the UART program texts. Input lines:
// crystal in MHz, clocks per machine cycle, wanted rate, flags (first character "d" for doubling
// with SMOD, second "r" for reception, third "i" for the interrupt version).
//
// As the page computes it: the reload value's divisor 256 - reload is the nearest to the quotient
// where that lies in 1 to 256; the actual rate, its general-form text, the doubled rate and the
// error percentage are finite, never negative, and their texts hold no "inf" or "nan"; the
// programs load the reload value, SCON and PCON and end every line with CR LF.

#include "fuzz/fuzzcheck.h"

#include "calc/combaudrate.h"
#include "calc/crystal.h"
#include "calc/pubUnit.h"
#include "platform/numtext.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void checkProgram(const std::string& text, const std::string& expectedLine, const std::string& what)
{
    std::vector<std::string_view> lines;
    FUZZ_CHECK(splitCrLfLines(text, false, lines) && !lines.empty(), what + shown(text));
    FUZZ_CHECK(!hasNonFiniteWord(text), what + shown(text));
    FUZZ_CHECK(text.find(expectedLine) != std::string::npos, what + expectedLine + " in " + shown(text));
}

void checkRate(int32_t clocks, int32_t wanted, double oscMHz, bool smod, uint8_t scon, bool interrupt,
               const std::string& what)
{
    const std::optional<uint8_t> reload = CalcBaudReload(clocks, wanted, oscMHz);
    if (wanted == 0)
        FUZZ_CHECK(!reload, what);
    if (!reload)
        return;
    const long double quotient = static_cast<long double>(oscMHz) * 1000000.0L / wanted / 32 / clocks;
    const long double divisor = std::nearbyint(quotient);
    if (divisor >= 1 && divisor <= 256)
        FUZZ_CHECK(256 - *reload == static_cast<int>(divisor), what + "reload " + std::to_string(*reload));
    if (clocks < 1 || clocks > 255)
        return;
    const double actual = CalcBaudRate(static_cast<uint8_t>(clocks), *reload, oscMHz);
    FUZZ_CHECK(std::isfinite(actual), what);
    if (oscMHz > 0)
        FUZZ_CHECK(actual >= 0, what);
    const std::string stored = floatToStr(actual);
    const std::string shownRate = smod ? floatToStr(actual * 2) : stored;
    FUZZ_CHECK(!hasNonFiniteWord(stored) && !hasNonFiniteWord(shownRate), what + stored);
    const std::optional<double> error = CalcBaudError(strToFloatDef(stored, 0.0), wanted);
    if (error) {
        FUZZ_CHECK(std::isfinite(*error) && *error >= 0, what);
        FUZZ_CHECK(!hasNonFiniteWord(formatFixed(*error, 2)), what);
    }

    const std::string reloadHex = intToHex(*reload, 2);
    checkProgram(MakeUartAsm(*reload, smod, scon, interrupt), "MOV TH1,#" + AsmHexPrefix(reloadHex) + "H\r\n", what);
    checkProgram(MakeUartC(*reload, smod, scon, interrupt), "TH1 = 0x" + reloadHex + ";\r\n", what);
    checkProgram(MakeUartC(*reload, smod, scon, interrupt), std::string("PCON = 0x") + (smod ? "80" : "00") + ";\r\n",
                 what);
    checkProgram(MakeUartAsm(*reload, smod, scon, interrupt), "MOV SCON,#" + AsmHexPrefix(intToHex(scon, 2)) + "H\r\n",
                 what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> in = inputFields(data, size, 4);
    const int32_t clocks = strToIntDef(in[1], 12);
    const bool smod = !in[3].empty() && in[3][0] == 'd';
    const bool receive = in[3].size() > 1 && in[3][1] == 'r';
    const bool interrupt = in[3].size() > 2 && in[3][2] == 'i';
    const int32_t typed = strToIntDef(in[2], 0);
    const int32_t wanted = BaudRateBeforeDoubling(typed, smod);
    FUZZ_CHECK(smod ? std::fabs(wanted - typed / 2.0) <= 0.5 : wanted == typed, std::to_string(typed));
    const std::string what =
        shown(in[0]) + " clocks " + std::to_string(clocks) + " rate " + std::to_string(wanted) + ": ";
    const uint8_t scon = receive ? 0x50 : 0x40;

    // As the page: a crystal the panel took, one of its clock modes.
    const auto mode = static_cast<uint8_t>(clocks == 1 || clocks == 4 || clocks == 6 ? clocks : 12);
    if (const std::optional<CrystalTiming> timing = CrystalTimingFromText(in[0], mode))
        checkRate(mode, wanted, timing->oscMHz, smod, scon, interrupt, what);
    // And the calculators on any numbers at all.
    checkRate(clocks, wanted, strToFloatDef(in[0], 0.0), smod, scon, interrupt, what);
    const std::optional<double> error = CalcBaudError(strToFloatDef(in[0], 0.0), wanted);
    FUZZ_CHECK(!error || (std::isfinite(*error) && *error >= 0), what);
    return 0;
}
