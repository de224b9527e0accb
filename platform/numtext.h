#pragma once
// Reading and writing numbers as the program shows them: lenient decimal and integer reading,
// the fixed display patterns ("0.##" ... "0.############"), the general 15-digit form and
// upper-case hex text. Decimal mark is always "."; nothing here depends on the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Blanks are spaces and tabs.
// A decimal number: blanks skipped at both ends, optional sign, digits with at most one ".",
// optional exponent. No value when the whole text is not such a number (or it overflows the
// double range); a value too small for a double reads as 0.
std::optional<double> readDecimal(std::string_view text);
double strToFloatDef(std::string_view text, double def);

// An integer: leading blanks, optional sign, decimal digits or hex digits after $, x, X, 0x, 0X;
// nothing may follow. Decimal outside int32 / hex beyond 32 bits: no value. Hex >= 80000000 is
// negative (two's complement).
std::optional<int32_t> readInteger(std::string_view text);
int32_t strToIntDef(std::string_view text, int32_t def);

// Pattern "0." followed by `decimals` "#": rounded half away from zero on the 18-digit expansion,
// no trailing zeros, "0" for values that round to zero; 1e18 and above in the general form.
// Infinity and NaN are written "0" here and in floatToStr.
std::string formatFixed(double value, int decimals);

// General form: 15 significant digits (ties away from zero), plain for 1e-4 <= |v| < 1e15,
// else d.dddE[-]x.
std::string floatToStr(double value);

// The value of a hexadecimal digit of either case, 0 to 15; -1 for any other character.
int hexDigitValue(char c);

// The text without the blanks and control characters (bytes up to 0x20) at either end.
std::string_view trimmedText(std::string_view text);

// Upper-case hex of the value taken as unsigned 32-bit, zero-padded to at least `digits`.
std::string intToHex(int64_t value, int digits);
