#pragma once
// What the fuzz targets share: a property check that stops the run with the failed condition and
// the values behind it (libFuzzer then keeps the input as a reproducer), the test of a text for
// "inf" and "nan", and the split of an input into text fields.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

[[noreturn]] inline void fuzzFailure(const char* condition, const std::string& detail, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n  %s\n", file, line, condition, detail.c_str());
    std::abort();
}

// FUZZ_CHECK(condition, detail): `detail` is a std::string expression, built only on failure.
#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fuzzFailure(#condition, (detail), __FILE__, __LINE__);                                                     \
    } while (false)

// The text with every byte outside printable ASCII as \xNN, for messages.
inline std::string shown(std::string_view text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out + "\"";
}

// True when the text holds "inf" or "nan" in any case: what a non-finite number looks like once
// printed, and what no text of the program may show.
inline bool hasNonFiniteWord(std::string_view text)
{
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string three;
        for (std::size_t k = 0; k < 3; ++k)
            three += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + k])));
        if (three == "inf" || three == "nan")
            return true;
    }
    return false;
}

// The input as up to `count` text fields, one a line ("\n" ends a field); missing fields are empty.
inline std::vector<std::string_view> inputFields(const uint8_t* data, std::size_t size, std::size_t count)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> fields;
    while (fields.size() < count) {
        const std::size_t end = rest.find('\n');
        fields.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return fields;
}

// The lines of a program text, each of which must end with CR LF; false when one does not (the
// last line of `text` may be left open when `lastOpen`).
inline bool splitCrLfLines(std::string_view text, bool lastOpen, std::vector<std::string_view>& lines)
{
    lines.clear();
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) {
            if (!lastOpen)
                return false;
            lines.push_back(text);
            return text.find_first_of("\r\n") == std::string_view::npos;
        }
        const std::string_view line = text.substr(0, end);
        if (line.find_first_of("\r\n") != std::string_view::npos)
            return false;
        lines.push_back(line);
        text.remove_prefix(end + 2);
    }
    return true;
}
