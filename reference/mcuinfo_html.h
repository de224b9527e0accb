#pragma once
// The two tables of the MCU data tree that the program carries in its code, as the GBK HTML text
// the browser is given: one line each, no line end.

#include <string>

// The 8051 interrupt sources and their vector addresses (943 bytes).
std::string InterruptVectorHtml();
// The reset values of the special function registers (1500 bytes).
std::string RegisterResetHtml();
