#pragma once
// The stored reference pages as the sources keep them (reference/pages/<NAME>.htm): their bytes,
// and their tables as a browser lays them out.

#include "pagetable.h"

#include <optional>
#include <string>
#include <vector>

std::string storedPageFolder();
std::optional<std::string> readStoredPageFile(const std::string& name);

struct LaidOutPage {
    std::string bytes; // GBK, as stored
    std::string utf8;
    PageDocument doc;
    std::vector<std::string> groupTitles; // one-cell tables, bold in #CC3300
    std::vector<FramedTable> framed;      // the data tables in page order
    std::vector<std::string> problems;    // empty when the page reads and lays out cleanly
};

LaidOutPage layOutStoredPage(const std::string& name);
