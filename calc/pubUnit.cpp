/*
 * Puts a leading "0" before a hex text whose first character is upper-case A..F.
 */
#include "calc/pubUnit.h"

std::string AsmHexPrefix(const std::string& S)
{
    // Empty texts and lower-case a..f come back unchanged.
    if (!S.empty() && S.front() >= 'A' && S.front() <= 'F')
        return "0" + S;
    return S;
}
