// The stored-page rules on any bytes: the handed-out text has only CR LF pairs as line ends and no
// NUL, keeps every other byte of the text before the first NUL in order, has as many lines as the
// text, and is left as it is by a second pass; a name matches exactly the names equal to it apart
// from the case of ASCII letters.

#include "fuzz/fuzzcheck.h"

#include "reference/storedpage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string withoutLineEnds(std::string_view t)
{
    std::string out;
    for (const char c : t)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

// Lines of a text whose lines end at CR, LF or CR LF; an unended last line counts.
std::size_t lineCount(std::string_view t)
{
    std::size_t lines = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n' || (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n')))
            ++lines;
    }
    if (!t.empty() && t.back() != '\r' && t.back() != '\n')
        ++lines;
    return lines;
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void checkPage(std::string_view bytes)
{
    const std::string page = normaliseStoredPage(bytes);
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    const std::string what = shown(bytes.substr(0, 200));
    FUZZ_CHECK(page.find('\0') == std::string::npos, what);
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '\r')
            FUZZ_CHECK(i + 1 < page.size() && page[i + 1] == '\n', what);
        if (page[i] == '\n')
            FUZZ_CHECK(i > 0 && page[i - 1] == '\r', what);
    }
    FUZZ_CHECK(page.empty() == text.empty(), what);
    if (!page.empty())
        FUZZ_CHECK(page.size() >= 2 && page.compare(page.size() - 2, 2, "\r\n") == 0, what);
    FUZZ_CHECK(withoutLineEnds(page) == withoutLineEnds(text), what);
    FUZZ_CHECK(lineCount(page) == lineCount(text), what);
    FUZZ_CHECK(normaliseStoredPage(page) == page, what);
}

void checkNames(std::string_view a, std::string_view b)
{
    bool equal = a.size() == b.size();
    for (std::size_t i = 0; equal && i < a.size(); ++i)
        equal = asciiUpper(a[i]) == asciiUpper(b[i]);
    const std::string what = shown(a) + " / " + shown(b);
    FUZZ_CHECK(storedNameMatches(a, b) == equal, what);
    FUZZ_CHECK(storedNameMatches(b, a) == equal, what);
    FUZZ_CHECK(storedNameMatches(a, a), what);
    std::string upper(a);
    for (char& c : upper)
        c = asciiUpper(c);
    FUZZ_CHECK(storedNameMatches(upper, a), what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkPage(bytes);
    // Two names: the input split at its first tab.
    const std::size_t tab = bytes.find('\t');
    checkNames(bytes.substr(0, tab), tab == std::string_view::npos ? std::string_view() : bytes.substr(tab + 1));
    return 0;
}
