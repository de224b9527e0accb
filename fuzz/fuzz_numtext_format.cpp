// The number formatters on any double (infinities, NaN and subnormals included) and any number of
// decimals: the text has the pattern's shape, never "inf" or "nan", and read back with readDecimal
// gives the value within the pattern's precision (display patterns) or 15 significant digits
// (general form); intToHex reads back as the value's low 32 bits.

#include "fuzz/fuzzcheck.h"

#include "platform/numtext.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string valueText(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// "-"?, an integer part without leading zeros, then "." and decimals that do not end in 0; not "-0".
// Gives the number of decimals, or -1 when the text has another shape.
int fixedDecimals(std::string_view t)
{
    if (t == "0")
        return 0;
    if (!t.empty() && t.front() == '-')
        t.remove_prefix(1);
    const std::size_t point = t.find('.');
    const std::string_view whole = t.substr(0, point);
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0'))
        return -1;
    for (const char c : whole)
        if (!isDigit(c))
            return -1;
    if (point == std::string_view::npos)
        return whole == "0" ? -1 : 0; // "-0"
    const std::string_view decimals = t.substr(point + 1);
    if (decimals.empty() || decimals.back() == '0')
        return -1;
    for (const char c : decimals)
        if (!isDigit(c))
            return -1;
    return static_cast<int>(decimals.size());
}

// The general form: plain, or one digit, optional decimals and "E" with an exponent; at most 15
// significant digits, none of them trailing zeros after a point.
bool hasGeneralShape(std::string_view t)
{
    if (t == "0")
        return true;
    if (!t.empty() && t.front() == '-')
        t.remove_prefix(1);
    const std::size_t e = t.find('E');
    const std::string_view mantissa = t.substr(0, e);
    if (e != std::string_view::npos) {
        std::string_view exponent = t.substr(e + 1);
        if (!exponent.empty() && exponent.front() == '-')
            exponent.remove_prefix(1);
        if (exponent.empty() || exponent.front() == '0')
            return false;
        for (const char c : exponent)
            if (!isDigit(c))
                return false;
        if (mantissa.empty() || mantissa.front() == '0' || (mantissa.size() > 1 && mantissa[1] != '.'))
            return false;
    }
    if (fixedDecimals(mantissa) < 0)
        return false;
    int significant = 0;
    bool leading = true;
    for (const char c : mantissa) {
        if (!isDigit(c) || (leading && c == '0'))
            continue;
        leading = false;
        ++significant;
    }
    return significant <= 15;
}

void checkFixed(double v, int decimals)
{
    const std::string text = formatFixed(v, decimals);
    const std::string what = valueText(v) + " with " + std::to_string(decimals) + " decimals: " + shown(text);
    FUZZ_CHECK(!hasNonFiniteWord(text), what);
    if (!std::isfinite(v)) {
        FUZZ_CHECK(text == "0", what);
        return;
    }
    if (std::fabs(v) >= 1e18) {
        FUZZ_CHECK(text == floatToStr(v), what);
        return;
    }
    const int kept = decimals < 0 ? 0 : (decimals > 400 ? 400 : decimals);
    const int shownDecimals = fixedDecimals(text);
    FUZZ_CHECK(shownDecimals >= 0 && shownDecimals <= kept, what);
    const std::optional<double> back = readDecimal(text);
    FUZZ_CHECK(back, what);
    // Rounding to `kept` decimals, the 18-digit expansion before it, and reading back.
    const long double tolerance = 0.5L * std::pow(10.0L, -kept) + 2e-16L * std::fabs(static_cast<long double>(v)) +
                                  static_cast<long double>(DBL_TRUE_MIN);
    FUZZ_CHECK(std::fabs(static_cast<long double>(*back) - v) <= tolerance,
               what + " reads back as " + valueText(*back));
    if (*back != 0.0)
        FUZZ_CHECK(std::signbit(*back) == std::signbit(v), what);
}

void checkGeneral(double v)
{
    const std::string text = floatToStr(v);
    const std::string what = valueText(v) + ": " + shown(text);
    FUZZ_CHECK(!hasNonFiniteWord(text), what);
    if (!std::isfinite(v)) {
        FUZZ_CHECK(text == "0", what);
        return;
    }
    FUZZ_CHECK(hasGeneralShape(text), what);
    const std::optional<double> back = readDecimal(text);
    if (!back) {
        // Only the largest doubles round up past the double range at 15 digits.
        FUZZ_CHECK(std::fabs(v) > 1.797693134862315e308, what);
        return;
    }
    if (v == 0.0) {
        FUZZ_CHECK(text == "0", what);
        return;
    }
    const long double a = std::fabs(static_cast<long double>(v));
    const long double tolerance = 5.0000001e-15L * a + 2.3e-16L * a + static_cast<long double>(DBL_TRUE_MIN);
    FUZZ_CHECK(std::fabs(static_cast<long double>(*back) - v) <= tolerance,
               what + " reads back as " + valueText(*back));
    // Plain notation exactly for 0.0001 <= |value| < 10^15 after rounding to 15 digits.
    const bool exponentForm = text.find('E') != std::string::npos;
    const double magnitude = std::fabs(*back);
    FUZZ_CHECK(exponentForm == (magnitude < 1e-4 || magnitude >= 1e15) || *back == 0.0, what);
}

void checkHex(int64_t value, int digits)
{
    const std::string text = intToHex(value, digits);
    const std::string what = std::to_string(value) + " with " + std::to_string(digits) + " digits: " + shown(text);
    const std::size_t least = digits > 1 ? static_cast<std::size_t>(digits) : 1;
    FUZZ_CHECK(text.size() >= least && text.size() <= (least > 8 ? least : 8), what);
    for (const char c : text)
        FUZZ_CHECK(isDigit(c) || (c >= 'A' && c <= 'F'), what);
    if (text.size() > least)
        FUZZ_CHECK(text.front() != '0', what);
    const auto low32 = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
    FUZZ_CHECK(readInteger("$" + text) == low32, what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    double v = 0.0;
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: { // any bit pattern
        const auto bits = in.ConsumeIntegral<uint64_t>();
        std::memcpy(&v, &bits, sizeof v);
        break;
    }
    case 1: // magnitudes a field shows: a 53-bit mantissa scaled by a power of two
        v = std::ldexp(static_cast<double>(in.ConsumeIntegral<int64_t>() >> 11), in.ConsumeIntegralInRange(-120, 70));
        break;
    case 2: // values near a rounding tie: decimal steps of the patterns
        v = static_cast<double>(in.ConsumeIntegral<int32_t>()) / std::pow(10.0, in.ConsumeIntegralInRange(0, 16));
        break;
    default: // a number a user typed
        v = readDecimal(in.ConsumeRandomLengthString(40)).value_or(0.0);
        break;
    }
    static const int kPatterns[] = {2, 5, 10, 12};
    const int decimals =
        in.ConsumeBool() ? kPatterns[in.ConsumeIntegralInRange(0, 3)] : in.ConsumeIntegralInRange(-5, 420);
    checkFixed(v, decimals);
    checkGeneral(v);
    checkHex(in.ConsumeIntegral<int64_t>(), in.ConsumeIntegralInRange(-2, 20));
    return 0;
}
