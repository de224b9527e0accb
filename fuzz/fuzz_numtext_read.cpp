// The number readers on any text a user can type or paste: readDecimal against the C library's
// strtod wherever the text has the decimal shape, readInteger against the integer rule with its
// limits (int32 for decimal digits, 32 bits for hex, two's complement), the defaults, the round
// trips of a read value through its decimal and hex text, and trimmedText.

#include "fuzz/fuzzcheck.h"

#include "platform/numtext.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view withoutBlanks(std::string_view t)
{
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back()))
        t.remove_suffix(1);
    return t;
}

// Sign, digits with at most one point (one digit at least), then an optional exponent.
bool hasDecimalShape(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i]))
            ++digits;
        else if (t[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i == t.size())
        return true;
    if (t[i] != 'e' && t[i] != 'E')
        return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t start = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    return i > start && i == t.size();
}

void checkDecimal(std::string_view text)
{
    const std::optional<double> value = readDecimal(text);
    const double def = 7.25;
    const double withDefault = strToFloatDef(text, def);
    FUZZ_CHECK(withDefault == value.value_or(def) && std::signbit(withDefault) == std::signbit(value.value_or(def)),
               shown(text));

    const std::string_view core = withoutBlanks(text);
    const bool shape = hasDecimalShape(core);
    if (value) {
        FUZZ_CHECK(std::isfinite(*value), shown(text));
        FUZZ_CHECK(shape, "read a value from a text that is no decimal number: " + shown(text));
    }
    if (!shape)
        return;
    const std::string copy(core);
    errno = 0;
    char* end = nullptr;
    const double expected = std::strtod(copy.c_str(), &end);
    FUZZ_CHECK(end == copy.c_str() + copy.size(), shown(text));
    if (std::isinf(expected)) {
        FUZZ_CHECK(!value, "an overflow read as a value: " + shown(text));
        return;
    }
    FUZZ_CHECK(value, "a decimal number in range read as no value: " + shown(text));
    if (expected != 0.0 && std::fabs(expected) < DBL_MIN) {
        // Below the normal range the value may read as 0, the nearest normal-range value.
        FUZZ_CHECK(*value == expected || *value == 0.0, shown(text));
        return;
    }
    FUZZ_CHECK(*value == expected && std::signbit(*value) == std::signbit(expected),
               shown(text) + " read as " + std::to_string(*value));
}

// The integer rule, written out on the digit string: blanks in front, a sign, then decimal digits,
// or hex digits after $, x, X, 0x or 0X; decimal within int32, hex within 32 bits.
std::optional<int32_t> integerByRule(std::string_view t)
{
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (t.substr(0, prefix.size()) == prefix) {
            base = 16;
            t.remove_prefix(prefix.size());
            break;
        }
    }
    if (t.empty())
        return std::nullopt;
    for (const char c : t)
        if (base == 10 ? !isDigit(c) : hexDigitValue(c) < 0)
            return std::nullopt;
    while (t.size() > 1 && t.front() == '0')
        t.remove_prefix(1);
    if (t.size() > (base == 10 ? 10u : 8u))
        return std::nullopt;
    const uint64_t magnitude = std::stoull(std::string(t), nullptr, base);
    if (base == 16) {
        const uint32_t bits = negative ? 0u - static_cast<uint32_t>(magnitude) : static_cast<uint32_t>(magnitude);
        return static_cast<int32_t>(bits);
    }
    const int64_t v = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(v);
}

void checkInteger(std::string_view text)
{
    const std::optional<int32_t> value = readInteger(text);
    const std::optional<int32_t> expected = integerByRule(text);
    FUZZ_CHECK(value == expected, shown(text) + " read as " + (value ? std::to_string(*value) : "none") + ", not " +
                                      (expected ? std::to_string(*expected) : "none"));
    FUZZ_CHECK(strToIntDef(text, -77) == value.value_or(-77), shown(text));
    if (!value)
        return;
    // A value comes back from its decimal text and from its hex text, padded or not.
    FUZZ_CHECK(readInteger(std::to_string(*value)) == value, shown(text));
    FUZZ_CHECK(readInteger("$" + intToHex(*value, 0)) == value, shown(text));
    FUZZ_CHECK(readInteger("0x" + intToHex(*value, 12)) == value, shown(text));
}

void checkTrimmed(std::string_view text)
{
    const std::string_view t = trimmedText(text);
    FUZZ_CHECK(t.empty() || (t.data() >= text.data() && t.data() + t.size() <= text.data() + text.size()), shown(text));
    const auto isControlOrBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    if (!t.empty()) {
        FUZZ_CHECK(!isControlOrBlank(t.front()) && !isControlOrBlank(t.back()), shown(text));
        const auto front = static_cast<std::size_t>(t.data() - text.data());
        for (std::size_t i = 0; i < text.size(); ++i)
            if (i < front || i >= front + t.size())
                FUZZ_CHECK(isControlOrBlank(text[i]), shown(text));
    } else {
        for (const char c : text)
            FUZZ_CHECK(isControlOrBlank(c), shown(text));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkDecimal(text);
    checkInteger(text);
    checkTrimmed(text);
    for (const char c : text.substr(0, 8)) {
        const int digit = hexDigitValue(c);
        const std::string_view digits = "0123456789abcdef";
        const std::size_t at = digits.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        FUZZ_CHECK(digit == (at == std::string_view::npos ? -1 : static_cast<int>(at)), shown(text));
    }
    return 0;
}
