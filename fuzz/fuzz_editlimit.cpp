// The length limit of the edit fields on any edit: a text before, the text after the user typed,
// pasted or deleted, the cursor, and the limit in GBK bytes. An edit that fits stays as it is;
// otherwise only one run of what went in is taken out, ending at the cursor's new place, and what
// stays of it fits: one more character would not (a surrogate pair counting as one character). The
// field never ends up longer than the limit unless what it held already was.

#include "fuzz/fuzzcheck.h"

#include "platform/codepage936.h"
#include "platform/editlimit.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::u16string units(FuzzedDataProvider& in, std::size_t most)
{
    std::u16string text;
    const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, most);
    for (std::size_t i = 0; i < n && in.remaining_bytes() > 0; ++i) {
        // Mostly ASCII and Chinese, now and then anything, surrogates included.
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: text.push_back(static_cast<char16_t>(in.ConsumeIntegralInRange(0x20, 0x7E))); break;
        case 1: text.push_back(static_cast<char16_t>(in.ConsumeIntegralInRange(0x4E00, 0x9FA5))); break;
        case 2: // a surrogate pair, or now and then half of one
            text.push_back(static_cast<char16_t>(in.ConsumeIntegralInRange(0xD800, 0xDBFF)));
            if (in.ConsumeIntegralInRange(0, 7) != 0)
                text.push_back(static_cast<char16_t>(in.ConsumeIntegralInRange(0xDC00, 0xDFFF)));
            break;
        default: text.push_back(in.ConsumeIntegral<char16_t>()); break;
        }
    }
    return text;
}

std::string shown16(const std::u16string& text)
{
    std::string out;
    for (const char16_t u : text) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04X ", static_cast<unsigned>(u));
        out += buf;
    }
    return "[" + out + "]";
}

bool isHigh(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Every high surrogate followed by a low one, every low one preceded by a high one.
bool wellFormed(const std::u16string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHigh(text[i])) {
            if (i + 1 == text.size() || !isLow(text[i + 1]))
                return false;
            ++i;
        } else if (isLow(text[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::size_t maxBytes = in.ConsumeIntegralInRange<std::size_t>(0, 24);
    const std::u16string before = units(in, 24);
    std::u16string edited;
    std::size_t cursor = 0;
    // An edit field holds well-formed text and puts its cursor between characters, never inside a
    // surrogate pair: there the limit holds exactly. A lone surrogate next to the cut could pair
    // with its neighbour and change the count by a byte.
    bool fieldEdit = false;
    if (in.ConsumeBool()) { // an edit: a selection replaced by what was typed or pasted
        const std::size_t at = in.ConsumeIntegralInRange<std::size_t>(0, before.size());
        const std::size_t selected = in.ConsumeIntegralInRange<std::size_t>(0, before.size() - at);
        const std::u16string inserted = units(in, 24);
        edited = before.substr(0, at) + inserted + before.substr(at + selected);
        cursor = at + inserted.size();
        const auto insidePair = [&before](std::size_t i) {
            return i > 0 && i < before.size() && isHigh(before[i - 1]) && isLow(before[i]);
        };
        fieldEdit = !insidePair(at) && !insidePair(at + selected) && wellFormed(before) && wellFormed(inserted);
    } else { // any texts and any cursor
        edited = units(in, 48);
        cursor = in.ConsumeIntegralInRange<std::size_t>(0, edited.size() + 2);
    }
    const std::string what = shown16(before) + " -> " + shown16(edited) + " at " + std::to_string(cursor) + ", limit " +
                             std::to_string(maxBytes);

    const LimitedEdit result = limitEdit(before, edited, cursor, maxBytes);
    const std::string got = what + ": " + shown16(result.text) + " at " + std::to_string(result.cursor);
    if (gbkLength(edited) <= maxBytes) {
        FUZZ_CHECK(result.text == edited && result.cursor == cursor, got);
        return 0;
    }
    FUZZ_CHECK(result.cursor <= result.text.size() && result.text.size() <= edited.size(), got);
    // One run taken out of the edited text, right at the new cursor.
    const std::size_t cut = edited.size() - result.text.size();
    FUZZ_CHECK(edited.compare(0, result.cursor, result.text, 0, result.cursor) == 0 &&
                   edited.compare(result.cursor + cut, std::u16string::npos, result.text, result.cursor) == 0,
               got);
    // Within the limit, unless the text that stayed from before is longer already.
    const std::size_t length = gbkLength(result.text);
    if (fieldEdit)
        FUZZ_CHECK(length <= std::max(maxBytes, gbkLength(before)), got);
    if (cut > 0 && fieldEdit) {
        // The next character of what went in would not have fitted.
        std::size_t next = 1;
        if (isHigh(edited[result.cursor]) && result.cursor + 1 < edited.size() && isLow(edited[result.cursor + 1]))
            next = 2;
        FUZZ_CHECK(next > cut || length + gbkLength(edited.substr(result.cursor, next)) > maxBytes, got);
    }
    // fitInsertion alone: the longest start that fits, whole characters only.
    const std::u16string kept = before.substr(0, before.size() / 2);
    const std::u16string fit = fitInsertion(kept, edited, maxBytes);
    FUZZ_CHECK(edited.compare(0, fit.size(), fit) == 0, got);
    FUZZ_CHECK(fit.empty() || gbkLength(kept) + gbkLength(fit) <= maxBytes, got);
    if (fit.size() < edited.size()) {
        FUZZ_CHECK(!(fit.size() > 0 && isHigh(fit.back()) && isLow(edited[fit.size()])), got);
    }
    return 0;
}
