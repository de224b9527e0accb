#pragma once
// Code page 936 (GBK), the encoding of every text the program shows, and its conversion to and from
// Unicode. The conversion behaves as the Windows one does: a UTF-16 code unit that GBK cannot hold
// becomes "?", the code unit 0 becomes one NUL byte, and the single byte 80 is the euro sign.

#include <string>
#include <string_view>

// GBK bytes of a UTF-16 text; "?" for each character GBK has no byte for (a lone surrogate is one,
// and so is a surrogate pair).
std::string gbkFromUtf16(std::u16string_view text);
// UTF-16 text of GBK bytes; a byte sequence that is no GBK character gives U+FFFD (or U+001A for a
// single byte that code page 936 leaves unassigned), as the converter defines it.
std::u16string utf16FromGbk(std::string_view bytes);

// The same through UTF-8, the encoding of texts inside the program.
std::string gbkFromUtf8(std::string_view utf8);
std::string utf8FromGbk(std::string_view bytes);
