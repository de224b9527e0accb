#pragma once
// The byte rules of the stored reference pages, apart from where the pages are kept: how a page's
// bytes are handed out and how a page is found by name.

#include <string>
#include <string_view>

// The page text as the program hands it out: a line ends at CR, LF or CR LF, a NUL byte ends the
// text, and every line is then followed by CR LF (so the text ends with CR LF unless it is empty).
std::string normaliseStoredPage(std::string_view bytes);

// Stored page names match when they are equal apart from the case of ASCII letters; every other
// byte must be equal.
bool storedNameMatches(std::string_view storedName, std::string_view wantedName);
