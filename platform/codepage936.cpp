#include "codepage936.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Windows writes "?" for what it cannot map. ICU's own substitution would write 0x1A for this
// table, and nothing at all for a character Unicode calls default-ignorable (soft hyphen,
// zero-width space, byte order mark): such a character would vanish from the text instead of
// showing as "?". One "?" per character: a lone surrogate is one, a surrogate pair one as well.
void writeQuestionMark(const void* /*context*/, UConverterFromUnicodeArgs* args, const UChar* /*units*/,
                       int32_t /*length*/, UChar32 /*codePoint*/, UConverterCallbackReason reason, UErrorCode* status)
{
    if (reason > UCNV_IRREGULAR) // reset, close or clone: nothing to write
        return;
    *status = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, status);
}

// A fresh converter per call: converters keep state between calls and the program converts
// rarely, short texts only.
Converter openGbk()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open("windows-936", &status));
    if (U_FAILURE(status))
        return nullptr;
    ucnv_setFromUCallBack(converter.get(), writeQuestionMark, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return nullptr;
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
