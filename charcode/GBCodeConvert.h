#pragma once
// A character and its three codes: the GB 2312 area-position code, the UTF-16 code and the GBK
// code, each written as decimal text. Character texts are GBK bytes; codes are read with the
// program's lenient integer reading (0 for anything that is not an integer). No function fails:
// out-of-range codes are cut to bytes or give an empty text, as each line below says.

#include <string>
#include <string_view>

// Two bytes B1 B2 give the "00" forms of B1 - 160 and B2 - 160 ("-63-62" for "ab"); empty unless
// the text is exactly two bytes.
std::string CharToAreaCode(std::string_view text);
// Two bytes: low 8 bits of N div 100 + 160, then of N mod 100 + 160; empty for an empty text.
std::string AreaCodeToChar(std::string_view code);
// Decimal value of the first UTF-16 code unit; empty for an empty text.
std::string CharToUnicode(std::u16string_view text);
// GBK bytes of the code unit in the low 16 bits of N ("?" where GBK has none); empty above 65535.
std::string UnicodeToChar(std::string_view code);
// Decimal value of B1 * 256 + B2, a missing second byte counting as 0; empty for an empty text.
std::string CharToGbkCode(std::string_view text);
// Two bytes: low 8 bits of N div 256, then of N mod 256 (a byte 0 included); empty above 65535.
std::string GbkCodeToChar(std::string_view code);
