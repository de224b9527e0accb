#include "codepage936.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A fresh converter per call: converters keep state between calls and the program converts
// rarely, short texts only.
Converter openGbk()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open("windows-936", &status));
    if (U_FAILURE(status))
        return nullptr;
    // Windows writes "?" for what it cannot map; ICU's own choice for this table would be 0x1A.
    ucnv_setSubstChars(converter.get(), "?", 1, &status);
    return converter;
}

} // namespace

std::string gbkFromUtf16(std::u16string_view text)
{
    if (text.empty())
        return {};
    const Converter converter = openGbk();
    if (!converter)
        return std::string(text.size(), '?');
    std::string out(text.size() * 2 + 8, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(converter.get(), out.data(), static_cast<int32_t>(out.size()), text.data(),
                                           static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        return std::string(text.size(), '?');
    out.resize(static_cast<size_t>(length));
    return out;
}

std::u16string utf16FromGbk(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const Converter converter = openGbk();
    if (!converter)
        return std::u16string(bytes.size(), u'\uFFFD');
    std::u16string out(bytes.size() + 8, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter.get(), out.data(), static_cast<int32_t>(out.size()), bytes.data(),
                                         static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        return std::u16string(bytes.size(), u'\uFFFD');
    out.resize(static_cast<size_t>(length));
    return out;
}

std::string gbkFromUtf8(std::string_view utf8)
{
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return gbkFromUtf16(std::u16string_view(text.getBuffer(), static_cast<size_t>(text.length())));
}

std::string utf8FromGbk(std::string_view bytes)
{
    const std::u16string text = utf16FromGbk(bytes);
    std::string out;
    icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
    return out;
}
