#include "platform/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The 18 significant digits of a finite double, exactly rounded (ties to even on the exact binary
// value), with the decimal exponent of the first digit: value = d0.d1...d17 * 10^exp10.
// std::to_chars is locale-independent, unlike printf.
struct Digits18 {
    bool negative = false;
    std::string digits; // 18 characters '0'..'9'; all zero for a zero value
    int exp10 = 0;
};

Digits18 expand18(double value)
{
    Digits18 d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    const char* p = buf;
    if (p < res.ptr && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < res.ptr && *p != 'e'; ++p)
        if (isDigit(*p))
            d.digits.push_back(*p);
    if (p < res.ptr && *p == 'e') {
        ++p;
        int e = 0;
        std::from_chars(*p == '+' ? p + 1 : p, res.ptr, e);
        d.exp10 = e;
    }
    return d;
}

bool allZero(const std::string& s)
{
    return s.find_first_not_of('0') == std::string::npos;
}

// Adds one unit to the last digit of s; returns true when the carry runs out of the front.
bool incrementDigits(std::string& s)
{
    for (auto i = s.size(); i-- > 0;) {
        if (s[i] == '9') {
            s[i] = '0';
        } else {
            ++s[i];
            return false;
        }
    }
    return true;
}

std::string stripTrailingZeros(std::string s)
{
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    return s;
}

} // namespace

std::optional<double> readDecimal(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Validate the shape ourselves: from_chars alone would accept a prefix and other forms.
    std::size_t i = 0;
    int mantissaDigits = 0;
    bool seenPoint = false;
    // Decimal exponent of the first nonzero digit, to tell an overflow from an underflow.
    long long leadExp = 0;
    bool seenNonZero = false;
    int intDigits = 0;
    int fracLeadingZeros = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++mantissaDigits;
            if (!seenNonZero && c != '0') {
                seenNonZero = true;
                leadExp = seenPoint ? -(fracLeadingZeros + 1) : 0;
            }
            if (!seenPoint) {
                if (seenNonZero)
                    ++intDigits;
            } else if (!seenNonZero) {
                ++fracLeadingZeros;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (seenNonZero && intDigits > 0)
        leadExp = intDigits - 1;

    long long exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        const std::size_t expStart = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == expStart || i != text.size())
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }

    double value = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        if (!seenNonZero || leadExp + exponent < 0)
            value = 0.0; // underflow: the nearest representable value
        else
            return std::nullopt;
    } else if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

double strToFloatDef(std::string_view text, double def)
{
    return readDecimal(text).value_or(def);
}

std::optional<int32_t> readInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    if (i == text.size())
        return std::nullopt;

    if (hex) {
        uint64_t v = 0;
        for (; i < text.size(); ++i) {
            const int d = hexDigitValue(text[i]);
            if (d < 0)
                return std::nullopt;
            v = v * 16 + static_cast<uint64_t>(d);
            if (v > 0xFFFFFFFFull)
                return std::nullopt;
        }
        // Two's complement: 80000000 and above are negative; the sign then negates modulo 2^32.
        uint32_t bits = static_cast<uint32_t>(v);
        if (negative)
            bits = 0u - bits;
        return static_cast<int32_t>(bits);
    }

    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        v = v * 10 + (text[i] - '0');
        if (v > int64_t{1} << 31)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

int32_t strToIntDef(std::string_view text, int32_t def)
{
    return readInteger(text).value_or(def);
}

// Infinity and NaN are written as "0": callers keep them out of the fields, and no text of the
// program may ever read "inf" or "nan".
std::string formatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return "0";
    if (std::fabs(value) >= 1e18)
        return floatToStr(value);
    // Beyond the smallest double's last digit more decimals change nothing; the cap only keeps
    // an absurd argument from asking for a huge buffer.
    if (decimals < 0)
        decimals = 0;
    if (decimals > 400)
        decimals = 400;

    const Digits18 d = expand18(value);
    if (allZero(d.digits))
        return "0";

    // Lay the digits out in fixed point: `point` digits before the decimal mark, and at least
    // one digit beyond the last kept decimal, which decides the rounding.
    std::string s = d.digits;
    int point = d.exp10 + 1;
    if (point < 1) {
        s.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    const std::size_t keep = static_cast<std::size_t>(point) + static_cast<std::size_t>(decimals);
    if (s.size() < keep + 1)
        s.append(keep + 1 - s.size(), '0');

    const bool roundUp = s[keep] >= '5'; // half away from zero: the magnitude goes up
    s.resize(keep);
    if (roundUp && incrementDigits(s)) {
        s.insert(0, 1, '1');
        ++point;
    }

    std::string intPart = s.substr(0, static_cast<std::size_t>(point));
    const std::string fracPart = stripTrailingZeros(s.substr(static_cast<std::size_t>(point)));
    const auto firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);

    if (intPart == "0" && fracPart.empty())
        return "0";
    std::string out;
    if (d.negative)
        out.push_back('-');
    out += intPart;
    if (!fracPart.empty()) {
        out.push_back('.');
        out += fracPart;
    }
    return out;
}

// The 15 digits are taken from the same 18-digit expansion as the display patterns, then rounded
// half away from zero. Infinity and NaN give "0" (see formatFixed).
std::string floatToStr(double value)
{
    if (!std::isfinite(value))
        return "0";
    const Digits18 d = expand18(value);
    if (allZero(d.digits))
        return "0";

    std::string s = d.digits.substr(0, 15);
    int exp10 = d.exp10;
    if (d.digits[15] >= '5' && incrementDigits(s)) {
        s.insert(0, 1, '1');
        s.pop_back();
        ++exp10;
    }
    s = stripTrailingZeros(s);

    std::string out;
    if (d.negative)
        out.push_back('-');
    if (exp10 >= -4 && exp10 < 15) {
        if (exp10 < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exp10 - 1), '0');
            out += s;
        } else {
            const auto intDigits = static_cast<std::size_t>(exp10) + 1;
            if (s.size() <= intDigits) {
                out += s;
                out.append(intDigits - s.size(), '0');
            } else {
                out += s.substr(0, intDigits);
                out.push_back('.');
                out += s.substr(intDigits);
            }
        }
    } else {
        out.push_back(s[0]);
        if (s.size() > 1) {
            out.push_back('.');
            out += s.substr(1);
        }
        out.push_back('E');
        out += std::to_string(exp10);
    }
    return out;
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view trimmedText(std::string_view text)
{
    const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string intToHex(int64_t value, int digits)
{
    static const char kHex[] = "0123456789ABCDEF";
    uint32_t v = static_cast<uint32_t>(static_cast<uint64_t>(value));
    std::string out;
    do {
        out.insert(out.begin(), kHex[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    if (digits > 0 && out.size() < static_cast<std::size_t>(digits))
        out.insert(0, static_cast<std::size_t>(digits) - out.size(), '0');
    return out;
}
