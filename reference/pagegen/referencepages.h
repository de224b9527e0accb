#pragma once
// The content of the nine stored reference pages, from which the GBK files in reference/pages/
// are made: the 8051 instruction set by group, the assembler directives, the C51 keywords and the
// C operator precedence.

#include <string>
#include <vector>

struct ReferencePage {
    std::string name;                // stored name, upper case; the file is pages/<name>.htm
    std::string html;                // UTF-8, CR LF line ends
    std::vector<std::string> faults; // markup that did not fit; empty for a sound page
};

// The nine pages in the order of the quick-reference tree.
std::vector<ReferencePage> referencePages();
// The assembler pages and the C51 pages, as referencePages() combines them.
std::vector<ReferencePage> assemblerPages();
std::vector<ReferencePage> c51Pages();

// The bytes to store for a page: its HTML in GBK. Empty when a character has no GBK form.
std::string storedPageBytes(const ReferencePage& page);
