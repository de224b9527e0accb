#include "editlimit.h"

#include "codepage936.h"

#include <algorithm>

namespace {

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::size_t commonPrefix(std::u16string_view a, std::u16string_view b, std::size_t limit)
{
    std::size_t n = 0;
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

std::size_t commonSuffix(std::u16string_view a, std::u16string_view b, std::size_t limit)
{
    std::size_t n = 0;
    while (n < limit && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

} // namespace

std::size_t gbkLength(std::u16string_view text)
{
    return gbkFromUtf16(text).size();
}

std::u16string fitInsertion(std::u16string_view kept, std::u16string_view inserted, std::size_t maxBytes)
{
    std::size_t used = gbkLength(kept);
    std::size_t end = 0;
    while (end < inserted.size()) {
        // A surrogate pair is one character: it goes in whole or not at all.
        std::size_t next = end + 1;
        if (isHighSurrogate(inserted[end]) && next < inserted.size() && isLowSurrogate(inserted[next]))
            ++next;
        const std::size_t bytes = gbkLength(inserted.substr(end, next - end));
        if (used + bytes > maxBytes)
            break;
        used += bytes;
        end = next;
    }
    return std::u16string(inserted.substr(0, end));
}

LimitedEdit limitEdit(std::u16string_view before, std::u16string_view edited, std::size_t cursor, std::size_t maxBytes)
{
    if (gbkLength(edited) <= maxBytes)
        return {std::u16string(edited), cursor};

    // What follows the cursor stood after the insertion; the cursor tells where the insertion
    // ends when the same letters repeat ("a" with "ab" pasted in front reads "aba").
    cursor = std::min(cursor, edited.size());
    const std::u16string_view tail = edited.substr(cursor);
    const std::size_t shorter = std::min(before.size(), edited.size());
    const bool tailKept = tail.size() <= before.size() && before.substr(before.size() - tail.size()) == tail;
    std::size_t afterSize = tailKept ? tail.size() : commonSuffix(before, edited, shorter);
    std::size_t beforeSize = commonPrefix(before, edited, shorter - afterSize);
    // Characters of one plane share their high surrogate: replacing one by another matches half a
    // pair. The insertion starts and ends between characters, or its count would be off.
    if (beforeSize > 0 && isHighSurrogate(edited[beforeSize - 1]) && beforeSize < edited.size() &&
        isLowSurrogate(edited[beforeSize]))
        --beforeSize;
    const std::size_t afterStart = edited.size() - afterSize;
    if (afterSize > 0 && isLowSurrogate(edited[afterStart]) && afterStart > 0 &&
        isHighSurrogate(edited[afterStart - 1]))
        --afterSize;

    const std::u16string_view head = edited.substr(0, beforeSize);
    const std::u16string_view after = edited.substr(edited.size() - afterSize);
    const std::u16string_view inserted = edited.substr(beforeSize, edited.size() - afterSize - beforeSize);
    std::u16string kept(head);
    kept.append(after);
    const std::u16string fit = fitInsertion(kept, inserted, maxBytes);

    LimitedEdit result;
    result.text.append(head).append(fit).append(after);
    result.cursor = head.size() + fit.size();
    return result;
}
