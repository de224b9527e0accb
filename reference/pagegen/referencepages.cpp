#include "reference/pagegen/referencepages.h"

#include "platform/codepage936.h"

std::vector<ReferencePage> referencePages()
{
    std::vector<ReferencePage> pages = assemblerPages();
    for (ReferencePage& page : c51Pages())
        pages.push_back(std::move(page));
    return pages;
}

std::string storedPageBytes(const ReferencePage& page)
{
    std::string gbk = gbkFromUtf8(page.html);
    // The converter writes "?" for what GBK lacks; a page must come back exactly.
    if (utf8FromGbk(gbk) != page.html)
        return {};
    return gbk;
}
