#include "charcode/GBCodeConvert.h"

#include "platform/codepage936.h"
#include "platform/numtext.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int32_t kMaxCode = 65535;

int32_t readCode(std::string_view code)
{
    return strToIntDef(code, 0);
}

// Two's complement low bits; casting through the unsigned type keeps negative values defined.
char lowByte(int64_t value)
{
    return static_cast<char>(static_cast<uint8_t>(static_cast<uint64_t>(value) & 0xFFu));
}

unsigned byteAt(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

// The number format "00": at least two digits, the sign before them.
std::string twoDigits(int value)
{
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

std::string CharToAreaCode(std::string_view text)
{
    if (text.size() != 2)
        return {};
    return twoDigits(static_cast<int>(byteAt(text, 0)) - 160) + twoDigits(static_cast<int>(byteAt(text, 1)) - 160);
}

std::string AreaCodeToChar(std::string_view code)
{
    if (code.empty())
        return {};
    // C++ division truncates toward zero and the remainder keeps the dividend's sign, which is
    // what makes -5 come out as A0 9B.
    const int64_t n = readCode(code);
    return {lowByte(n / 100 + 160), lowByte(n % 100 + 160)};
}

std::string CharToUnicode(std::u16string_view text)
{
    if (text.empty())
        return {};
    return std::to_string(static_cast<unsigned>(text.front()));
}

std::string UnicodeToChar(std::string_view code)
{
    const int32_t n = readCode(code);
    // Only the upper bound is tested: a negative code is kept and gives its low 16 bits.
    if (n > kMaxCode)
        return {};
    const char16_t unit = static_cast<char16_t>(static_cast<uint32_t>(n) & 0xFFFFu);
    return gbkFromUtf16(std::u16string_view(&unit, 1));
}

std::string CharToGbkCode(std::string_view text)
{
    if (text.empty())
        return {};
    const unsigned second = text.size() > 1 ? byteAt(text, 1) : 0;
    return std::to_string(byteAt(text, 0) * 256 + second);
}

std::string GbkCodeToChar(std::string_view code)
{
    const int32_t n = readCode(code);
    if (n > kMaxCode)
        return {};
    return {lowByte(n / 256), lowByte(n % 256)};
}
