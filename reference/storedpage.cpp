/*
 * Implements the byte rules for stored reference pages. Every line end becomes CR LF and the text
 * stops at the first NUL. Page names are compared with only ASCII letter case folded.
 */
#include "reference/storedpage.h"

namespace {

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string normaliseStoredPage(std::string_view bytes)
{
    const auto nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);

    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16 + 2);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto end = bytes.find_first_of("\r\n", i);
        if (end == std::string_view::npos) {
            text.append(bytes.substr(i));
            text += "\r\n";
            break;
        }
        text.append(bytes.substr(i, end - i));
        text += "\r\n";
        i = end + 1;
        // A CR that is directly followed by LF counts as one line end. For example, "a\r\nb\rc"
        // becomes "a\r\nb\r\nc\r\n".
        if (bytes[end] == '\r' && i < bytes.size() && bytes[i] == '\n')
            ++i;
    }
    return text;
}

bool storedNameMatches(std::string_view storedName, std::string_view wantedName)
{
    if (storedName.size() != wantedName.size())
        return false;
    for (std::size_t i = 0; i < storedName.size(); ++i)
        if (asciiUpper(storedName[i]) != asciiUpper(wantedName[i]))
            return false;
    return true;
}
