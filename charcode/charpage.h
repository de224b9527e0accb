#pragma once
// What the character code page shows, apart from its widgets: the hexadecimal form beside a
// decimal code field and the text of a result field.

#include <string>
#include <string_view>

// The field's integer reading (0 for any text that is not an integer) in upper-case hex, taken as
// unsigned 32-bit, at least four digits: "2626" gives 0A42, "99999" 1869F, "-1" FFFFFFFF.
std::string codeHexText(std::string_view decimalText);
// A result field shows the character text up to its first NUL byte, decoded from GBK; bytes that
// are no GBK character show as the code page conversion makes them.
std::u16string shownCharText(std::string_view gbkBytes);
