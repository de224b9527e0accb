// The six character code conversions, the character page's hex and result texts and the code
// page 936 conversion on any text, read as character bytes, as a code text and as UTF-16 code
// units: results have the stated sizes, codes read back as integers in range, and the round trips
// hold (a byte pair through its GBK code and back for every code 0 to 65535, a GB 2312 character
// through its area-position code and back, a character through GBK and back unless GBK has no
// byte for it and writes "?").

#include "fuzz/fuzzcheck.h"

#include "charcode/GBCodeConvert.h"
#include "charcode/charpage.h"
#include "platform/codepage936.h"
#include "platform/numtext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

unsigned byteAt(std::string_view t, std::size_t i)
{
    return static_cast<unsigned char>(t[i]);
}

bool isGb2312Byte(unsigned b)
{
    return b >= 0xA1 && b <= 0xFE;
}

// A code text: optional "-", then decimal digits.
bool isCodeText(std::string_view t)
{
    if (!t.empty() && t.front() == '-')
        t.remove_prefix(1);
    if (t.empty())
        return false;
    for (const char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

void checkCharacterText(std::string_view text)
{
    const std::string area = CharToAreaCode(text);
    if (text.size() != 2) {
        FUZZ_CHECK(area.empty(), shown(text));
    } else {
        FUZZ_CHECK(area.size() >= 4 && area.find_first_not_of("-0123456789") == std::string::npos,
                   shown(text) + " -> " + shown(area));
        if (isGb2312Byte(byteAt(text, 0)) && isGb2312Byte(byteAt(text, 1)))
            FUZZ_CHECK(AreaCodeToChar(area) == text, shown(text) + " -> " + shown(area));
    }

    const std::string gbk = CharToGbkCode(text);
    if (text.empty()) {
        FUZZ_CHECK(gbk.empty(), shown(text));
    } else {
        const unsigned expected = byteAt(text, 0) * 256 + (text.size() > 1 ? byteAt(text, 1) : 0);
        FUZZ_CHECK(isCodeText(gbk) && readInteger(gbk) == static_cast<int32_t>(expected), shown(text) + " -> " + gbk);
        const std::string pair = GbkCodeToChar(gbk);
        FUZZ_CHECK(pair.size() == 2 && pair[0] == text[0] && pair[1] == (text.size() > 1 ? text[1] : '\0'),
                   shown(text) + " -> " + gbk + " -> " + shown(pair));
    }
}

void checkCodeText(std::string_view code)
{
    const int32_t n = strToIntDef(code, 0);
    const std::string what = shown(code) + " (" + std::to_string(n) + ")";

    const std::string area = AreaCodeToChar(code);
    FUZZ_CHECK(code.empty() ? area.empty() : area.size() == 2, what);
    const int32_t row = n / 100;
    const int32_t cell = n % 100;
    if (!code.empty() && row >= 1 && row <= 94 && cell >= 1 && cell <= 94)
        FUZZ_CHECK(strToIntDef(CharToAreaCode(area), -1) == n, what + " -> " + shown(area));

    const std::string unit = UnicodeToChar(code);
    if (n > 65535) {
        FUZZ_CHECK(unit.empty(), what);
    } else {
        FUZZ_CHECK(unit.size() == 1 || unit.size() == 2, what + " -> " + shown(unit));
        const auto codeUnit = static_cast<char16_t>(static_cast<uint32_t>(n) & 0xFFFFu);
        if (unit != "?")
            FUZZ_CHECK(utf16FromGbk(unit) == std::u16string(1, codeUnit), what + " -> " + shown(unit));
    }

    const std::string pair = GbkCodeToChar(code);
    if (n > 65535) {
        FUZZ_CHECK(pair.empty(), what);
    } else {
        FUZZ_CHECK(pair.size() == 2, what);
        if (n >= 0)
            FUZZ_CHECK(CharToGbkCode(pair) == std::to_string(n), what + " -> " + shown(pair));
    }
}

void checkCodeUnits(const std::u16string& units, std::string_view input)
{
    const std::string value = CharToUnicode(units);
    if (units.empty()) {
        FUZZ_CHECK(value.empty(), shown(input));
        return;
    }
    FUZZ_CHECK(isCodeText(value) && readInteger(value) == static_cast<int32_t>(units.front()), shown(input));

    // Through GBK and back: every character comes back as itself or as "?"; a surrogate pair,
    // which GBK cannot hold, as one "?".
    const std::string gbk = gbkFromUtf16(units);
    FUZZ_CHECK(gbk.size() <= 2 * units.size(), shown(input) + " -> " + shown(gbk));
    const std::u16string back = utf16FromGbk(gbk);
    std::size_t j = 0;
    for (std::size_t i = 0; i < units.size(); ++i, ++j) {
        FUZZ_CHECK(j < back.size(), shown(input) + " -> " + shown(gbk));
        const bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                          units[i + 1] <= 0xDFFF;
        if (pair) {
            FUZZ_CHECK(back[j] == u'?', shown(input) + " -> " + shown(gbk));
            ++i;
        } else {
            FUZZ_CHECK(back[j] == units[i] || back[j] == u'?', shown(input) + " -> " + shown(gbk));
        }
    }
    FUZZ_CHECK(j == back.size(), shown(input) + " -> " + shown(gbk));
}

// The character page's own views: the hex beside a code field, the text of a result field.
void checkPageTexts(std::string_view text)
{
    const std::string hex = codeHexText(text);
    FUZZ_CHECK(hex.size() >= 4 && hex.size() <= 8 && hex.find_first_not_of("0123456789ABCDEF") == std::string::npos,
               shown(text) + " -> " + hex);
    FUZZ_CHECK(readInteger("$" + hex) == strToIntDef(text, 0), shown(text) + " -> " + hex);
    const std::u16string shownText = shownCharText(text);
    FUZZ_CHECK(shownText.find(u'\0') == std::u16string::npos, shown(text));
    FUZZ_CHECK(shownText == utf16FromGbk(text.substr(0, text.find('\0'))), shown(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkCharacterText(text);
    checkCodeText(text);
    checkPageTexts(text);

    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    checkCodeUnits(units, text);

    // Every code from the first two bytes: its byte pair and its code unit.
    if (size >= 2) {
        const std::string n = std::to_string(data[0] * 256 + data[1]);
        FUZZ_CHECK(CharToGbkCode(GbkCodeToChar(n)) == n, n);
        FUZZ_CHECK(!UnicodeToChar(n).empty(), n);
        const std::string areaCode = std::to_string((data[0] % 94 + 1) * 100 + data[1] % 94 + 1);
        FUZZ_CHECK(strToIntDef(CharToAreaCode(AreaCodeToChar(areaCode)), -1) == std::stoi(areaCode), areaCode);
    }

    // The text as GBK bytes and as UTF-8 through the code page: always some text back.
    const std::u16string decoded = utf16FromGbk(text);
    FUZZ_CHECK(decoded.size() <= text.size() && decoded.empty() == text.empty(), shown(text));
    FUZZ_CHECK(utf8FromGbk(text).empty() == text.empty(), shown(text));
    FUZZ_CHECK(gbkFromUtf8(text).size() <= 2 * text.size(), shown(text));
    return 0;
}
