#pragma once
// The assembler hex-literal rule shared by the timer and UART generators: a literal must start
// with a decimal digit, so a byte whose hex form starts with A..F gets a leading "0".

#include <string>

// "0" + S when the first character of S is one of "ABCDEF" (upper case only), else S unchanged.
std::string AsmHexPrefix(const std::string& S);
