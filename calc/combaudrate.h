#pragma once
// UART baud rates from timer 1 in mode 2 (8-bit auto-reload): reload value, actual rate, error,
// and the example set-up programs in 8051 assembler and C51.

#include <cstdint>
#include <optional>
#include <string>

// No value for a wanted rate of 0 or a quotient outside the signed 64-bit range.
std::optional<uint8_t> CalcBaudReload(int32_t ClocksPerCycle, int32_t Baud, double OscMHz);
// 0 where the rate would not be finite (clocks per cycle 0, a crystal near the double limit).
double CalcBaudRate(uint8_t ClocksPerCycle, uint8_t Reload, double OscMHz);
// Percent, never negative; no value for a wanted rate of 0 or a result that is not finite.
std::optional<double> CalcBaudError(double ActualBaud, double WantedBaud);

// The rate timer 1 must give for a wanted rate: with SMOD (doubling) on, half of it, to the nearest
// integer with ties to even (75 -> 38, 1 -> 0, -3 -> -2); otherwise the rate itself.
int32_t BaudRateBeforeDoubling(int32_t Wanted, bool Smod);

std::string MakeUartAsm(uint8_t Reload, bool Smod, uint8_t Scon, bool UseInterrupt);
std::string MakeUartC(uint8_t Reload, bool Smod, uint8_t Scon, bool UseInterrupt);
