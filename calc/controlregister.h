#pragma once
// The byte of a control-register row (IE, IP, TMOD, TCON, SCON, PCON) in its three views: eight
// check boxes, a decimal field and a hex field. These are the rules by which one view gives the
// byte and the byte gives the other views' texts; the window reads and writes the controls.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "0" to "9" give 0 to 9, "A" to "F" and "a" to "f" give 10 to 15, every other character 0.
uint8_t HexDigitValue(char C);
// The last two characters of the text ("0" before a single one, "00" for none) read as two hex
// digits, blanks included as they stand: "ABC" 188, "7" 7, "1G" 16, "" 0.
uint8_t HexStrToByte(std::string_view P);

// The boxes from the first (bit 7) to the last (bit 0), each shifted in after the one before.
uint8_t RegisterValueFromBoxes(const std::vector<bool>& checkedFirstToLast);
// The low 8 bits of the text read as an integer (0 unless the whole text is one): "-1" 255, "300" 44.
uint8_t RegisterValueFromDecimal(std::string_view text);
// The value without leading zeros, "0" to "255".
std::string RegisterDecimalText(uint8_t value);
// The value in upper-case hex with at least as many digits as the field's current text has
// (blanks and control characters at its ends left out), then the first "00" made "0": from "0"
// the value 1 is "1", from "81" it is "01", and 0 is always "0".
std::string RegisterHexText(uint8_t value, std::string_view currentText);
// Where the hex field's caret goes: after its text, blanks and control characters at its ends
// left out of the count.
int RegisterHexCaret(std::string_view text);
