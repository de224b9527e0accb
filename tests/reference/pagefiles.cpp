/*
 * Loads a stored reference page by name and lays it out. The GBK bytes are read, converted to
 * UTF-8 and parsed with readPage. Each table is then sorted into either a group title or a framed
 * data table checked by readFramedTable. Failures are collected as text in the page's problems
 * list.
 */
#include "pagefiles.h"

#include "platform/codepage936.h"

#include <fstream>
#include <iterator>

std::string storedPageFolder()
{
    return ZORVIK_STORED_PAGES_DIR;
}

std::optional<std::string> readStoredPageFile(const std::string& name)
{
    std::ifstream in(storedPageFolder() + "/" + name + ".htm", std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An unreadable file returns early with a single problem and every other field empty.
LaidOutPage layOutStoredPage(const std::string& name)
{
    LaidOutPage page;
    const auto bytes = readStoredPageFile(name);
    if (!bytes) {
        page.problems.push_back("cannot read " + storedPageFolder() + "/" + name + ".htm");
        return page;
    }
    page.bytes = *bytes;
    page.utf8 = utf8FromGbk(page.bytes);
    page.doc = readPage(page.utf8);
    // The parser's problems come first, and the per-table problems are appended after them.
    page.problems = page.doc.problems;
    for (const PageTable& table : page.doc.tables) {
        // A table of one row with one cell counts as a group title. Its text is kept even when its
        // style is wrong; the wrong style is only noted as a problem.
        if (table.rows.size() == 1 && table.rows[0].cells.size() == 1) {
            const PageCell& title = table.rows[0].cells[0];
            if (!title.bold || title.fontColor != "#CC3300")
                page.problems.push_back("group title not bold in #CC3300: " + title.text);
            page.groupTitles.push_back(title.text);
            continue;
        }
        std::string problem;
        const auto framed = readFramedTable(table, problem);
        if (framed)
            page.framed.push_back(*framed);
        else
            page.problems.push_back(problem);
    }
    return page;
}
