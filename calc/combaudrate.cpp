#include "calc/combaudrate.h"

#include "calc/programtext.h"
#include "calc/pubUnit.h"
#include "platform/numtext.h"

#include <cmath>

// Every formula runs left to right in 80-bit long double, one rounding per operation, and is
// rounded to double only when returned. Crystal values such as 11.0592 have no exact double; the
// extended quotient keeps the excess that a double evaluation would lose, which decides the ties
// (11.0592 MHz, 4T, 19200 bps: Q just above 4.5, reload 251).

std::optional<uint8_t> CalcBaudReload(int32_t ClocksPerCycle, int32_t Baud, double OscMHz)
{
    if (Baud == 0)
        return std::nullopt;
    long double q = static_cast<long double>(OscMHz) * 1000000.0L;
    q = q / Baud;
    q = q / 32;
    q = q / ClocksPerCycle;
    const long double x = std::nearbyint(q); // ties to even under the default rounding mode
    // 2^63 is exact in long double; anything at or beyond it (or NaN) has no int64 form.
    constexpr long double kTwo63 = 9223372036854775808.0L;
    if (!(x >= -kTwo63 && x < kTwo63))
        return std::nullopt;
    const auto xi = static_cast<int64_t>(x);
    return static_cast<uint8_t>(0u - static_cast<uint64_t>(xi));
}

// A non-finite rate (only for a clocks-per-cycle of 0 or a crystal near the double limit, which
// the crystal panel never passes) comes back as 0 so that no "inf" can reach a field.
double CalcBaudRate(uint8_t ClocksPerCycle, uint8_t Reload, double OscMHz)
{
    long double r = static_cast<long double>(OscMHz) * 1000000.0L;
    r = r / (256 - static_cast<int>(Reload));
    r = r / 32;
    r = r / ClocksPerCycle;
    const double out = static_cast<double>(r);
    return std::isfinite(out) ? out : 0.0;
}

std::optional<double> CalcBaudError(double ActualBaud, double WantedBaud)
{
    if (WantedBaud == 0)
        return std::nullopt;
    long double e = static_cast<long double>(ActualBaud) - WantedBaud;
    e = e / WantedBaud;
    e = e * 100;
    const double out = static_cast<double>(std::fabs(e));
    if (!std::isfinite(out))
        return std::nullopt;
    return out;
}

namespace {

std::string hex2(uint8_t v)
{
    return intToHex(v, 2);
}

uint8_t pconValue(bool Smod)
{
    return Smod ? 0x80 : 0x00;
}

} // namespace

int32_t BaudRateBeforeDoubling(int32_t Wanted, bool Smod)
{
    if (!Smod)
        return Wanted;
    return static_cast<int32_t>(std::nearbyint(Wanted / 2.0));
}

std::string MakeUartAsm(uint8_t Reload, bool Smod, uint8_t Scon, bool UseInterrupt)
{
    ProgramText out;
    out.add("ORG 0000H");
    out.add("LJMP START");
    if (UseInterrupt) {
        out.add("ORG 0023H");
        out.add("LJMP UARTInterrupt");
    }
    out.blankLine();
    out.add("START:", 0);
    out.add("MOV SP,#60H");
    out.add("LCALL InitUART");
    out.blankLine();
    out.add("LOOP:", 0);
    out.add(";add your code here!", 9);
    out.add("LJMP LOOP");
    out.blankLine();
    out.add("InitUART:", 0);
    out.add("MOV TMOD,#20H");
    out.add("MOV SCON,#" + AsmHexPrefix(hex2(Scon)) + "H");
    out.add("MOV TH1,#" + AsmHexPrefix(hex2(Reload)) + "H");
    out.add("MOV TL1,TH1");
    out.add("MOV PCON,#" + AsmHexPrefix(hex2(pconValue(Smod))) + "H");
    if (UseInterrupt) {
        out.add("SETB EA");
        out.add("SETB ES");
    }
    out.add("SETB TR1");
    out.add("RET");
    out.blankLine();
    if (UseInterrupt) {
        out.add("UARTInterrupt:", 0);
        out.add("JB RI,IsUART_Receive");
        out.add("CLR TI");
        out.add("RETI");
        out.add("IsUART_Receive:", 0);
        out.add("CLR RI");
        out.add("PUSH ACC");
        out.add("MOV A,SBUF");
        out.add(";========================");
        out.add(";add your code here!", 9);
        out.add(";========================");
        out.add("POP ACC");
        out.add("RETI");
        out.blankLine();
    }
    out.add("SendOneByte:", 0);
    out.add("CLR ES");
    out.add("CLR TI");
    out.add("MOV SBUF,A");
    out.add("WaitSendFinish:", 0);
    out.add("JNB TI,WaitSendFinish");
    out.add("CLR TI");
    out.add("SETB ES");
    out.add("RET");
    out.blankLine();
    out.add("END", 0);
    return out.take();
}

std::string MakeUartC(uint8_t Reload, bool Smod, uint8_t Scon, bool UseInterrupt)
{
    ProgramText out;
    out.add("#include <reg51.h>", 0);
    out.blankLine();
    out.add("void InitUART(void)", 0);
    out.add("{", 0);
    out.add("TMOD = 0x20;");
    out.add("SCON = 0x" + hex2(Scon) + ";");
    out.add("TH1 = 0x" + hex2(Reload) + ";");
    out.add("TL1 = TH1;");
    out.add("PCON = 0x" + hex2(pconValue(Smod)) + ";");
    if (UseInterrupt) {
        out.add("EA = 1;");
        out.add("ES = 1;");
    }
    out.add("TR1 = 1;");
    out.add("}", 0);
    out.blankLine();
    out.add("void main(void)", 0);
    out.add("{", 0);
    out.add("InitUART();");
    out.add("}", 0);
    out.blankLine();
    if (UseInterrupt) {
        out.add("void UARTInterrupt(void) interrupt 4", 0);
        out.add("{", 0);
        out.add("if(RI)");
        out.add("{");
        out.add("RI = 0;", 8);
        out.add("//add your code here!", 8);
        out.add("}");
        out.add("else");
        out.add("TI = 0;", 8);
        out.add("}", 0);
        out.blankLine();
    }
    out.add("void SendOneByte(unsigned char c)", 0);
    out.add("{", 0);
    out.add("SBUF = c;");
    out.add("while(!TI);");
    out.add("TI = 0;");
    out.add("}", 0);
    out.blankLine();
    return out.take();
}
