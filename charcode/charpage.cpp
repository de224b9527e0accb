#include "charcode/charpage.h"

#include "platform/codepage936.h"
#include "platform/numtext.h"

std::string codeHexText(std::string_view decimalText)
{
    return intToHex(strToIntDef(decimalText, 0), 4);
}

std::u16string shownCharText(std::string_view gbkBytes)
{
    // The field takes a NUL-terminated text: nothing after the first NUL byte reaches it.
    return utf16FromGbk(gbkBytes.substr(0, gbkBytes.find('\0')));
}
