// The control-register rules on any text in a decimal or hex field: HexStrToByte is the digit rule
// on the last two characters, the decimal field's value is the low 8 bits of the integer reading,
// and each view written from the value reads back as the value (decimal text, hex text, boxes).

#include "fuzz/fuzzcheck.h"

#include "calc/controlregister.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

int digitOrZero(char c)
{
    const int v = hexDigitValue(c);
    return v < 0 ? 0 : v;
}

void checkHexField(std::string_view text)
{
    char high = '0';
    char low = '0';
    if (text.size() == 1)
        low = text[0];
    else if (text.size() >= 2) {
        high = text[text.size() - 2];
        low = text[text.size() - 1];
    }
    const uint8_t value = HexStrToByte(text);
    FUZZ_CHECK(value == digitOrZero(high) * 16 + digitOrZero(low), shown(text));
    FUZZ_CHECK(HexDigitValue(low) == digitOrZero(low), shown(text));
}

// The views written from `value` while the hex field holds `hexFieldText`.
void checkViews(uint8_t value, std::string_view hexFieldText)
{
    const std::string what = std::to_string(value) + " over hex field " + shown(hexFieldText);
    const std::string decimal = RegisterDecimalText(value);
    FUZZ_CHECK(decimal == std::to_string(value), what);
    FUZZ_CHECK(RegisterValueFromDecimal(decimal) == value, what);

    const std::string hex = RegisterHexText(value, hexFieldText);
    FUZZ_CHECK(!hex.empty(), what);
    for (const char c : hex)
        FUZZ_CHECK((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'), what + ": " + shown(hex));
    FUZZ_CHECK(HexStrToByte(hex) == value, what + ": " + shown(hex));
    const std::size_t width = std::max<std::size_t>(1, trimmedText(hexFieldText).size());
    const std::size_t digits = std::max<std::size_t>(width, value >= 16 ? 2 : 1);
    FUZZ_CHECK(hex.size() == digits || hex.size() + 1 == digits, what + ": " + shown(hex));
    if (width <= 2) // what the two-character field can hold
        FUZZ_CHECK(value != 0 || hex == "0", what + ": " + shown(hex));
    FUZZ_CHECK(RegisterHexCaret(hex) == static_cast<int>(hex.size()), what);

    std::vector<bool> boxes;
    for (int bit = 7; bit >= 0; --bit)
        boxes.push_back(((value >> bit) & 1) != 0);
    FUZZ_CHECK(RegisterValueFromBoxes(boxes) == value, what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkHexField(text);
    const uint8_t fromDecimal = RegisterValueFromDecimal(text);
    FUZZ_CHECK(fromDecimal == static_cast<uint8_t>(static_cast<uint32_t>(strToIntDef(text, 0)) & 0xFF), shown(text));
    FUZZ_CHECK(RegisterHexCaret(text) == static_cast<int>(trimmedText(text).size()), shown(text));
    // As the row does it: a decimal field's value and a hex field's value written over this text.
    checkViews(fromDecimal, text);
    checkViews(HexStrToByte(text), text);
    if (!text.empty())
        checkViews(static_cast<uint8_t>(text.front()), text.substr(1));
    return 0;
}
