/*
 * Each view of a control-register row reaches the byte through one function here, and the byte
 * reaches the other views' texts through another; nothing is kept between calls.
 */
#include "calc/controlregister.h"

#include "platform/numtext.h"

#include <algorithm>

uint8_t HexDigitValue(char C)
{
    const int value = hexDigitValue(C);
    // A negative result from hexDigitValue is taken as 0.
    return static_cast<uint8_t>(value < 0 ? 0 : value);
}

uint8_t HexStrToByte(std::string_view P)
{
    char high = '0';
    char low = '0';
    if (P.size() == 1) {
        low = P[0];
    } else if (P.size() >= 2) {
        high = P[P.size() - 2];
        low = P[P.size() - 1];
    }
    return static_cast<uint8_t>(HexDigitValue(high) * 16 + HexDigitValue(low));
}

uint8_t RegisterValueFromBoxes(const std::vector<bool>& checkedFirstToLast)
{
    uint8_t value = 0;
    // Every box but the last is followed by a shift, so eight boxes fill bits 7 to 0: {true,
    // false, true} gives 1, 2, 4, then 5.
    for (std::size_t i = 0; i < checkedFirstToLast.size(); ++i) {
        if (checkedFirstToLast[i])
            value = static_cast<uint8_t>(value + 1);
        if (i + 1 < checkedFirstToLast.size())
            value = static_cast<uint8_t>(value << 1);
    }
    return value;
}

uint8_t RegisterValueFromDecimal(std::string_view text)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(strToIntDef(text, 0)) & 0xFF);
}

std::string RegisterDecimalText(uint8_t value)
{
    return std::to_string(value);
}

std::string RegisterHexText(uint8_t value, std::string_view currentText)
{
    // At least one digit, so an empty field still shows the value.
    const int width = std::max<int>(1, static_cast<int>(trimmedText(currentText).size()));
    std::string hex = intToHex(value, width);
    // With a three-character field the value 5 is "005", which becomes "05".
    const std::size_t zeros = hex.find("00");
    if (zeros != std::string::npos)
        hex.erase(zeros, 1);
    return hex;
}

int RegisterHexCaret(std::string_view text)
{
    return static_cast<int>(trimmedText(text).size());
}
