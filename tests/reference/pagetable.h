#pragma once
// Reads a reference page the way a browser lays it out, for the page tests: checks that its tags
// are balanced, then gives its heading and tables, and turns a framed data table (red lines, header
// row, spacer rows, pale lines between the data rows, red rules between the columns) into a grid of
// data rows with the row-spanning cells repeated in every row they cover.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PageCell {
    std::map<std::string, std::string> attributes; // names lower case, values as written
    std::string text;                              // entities decoded, "<br>" as "\n", other tags dropped
    bool bold = false;                             // some of its text is inside <b>
    std::string fontColor;                         // colour of a <font color=..> around its text
    int rowspan = 1;
    int colspan = 1;

    std::string attribute(const std::string& name) const;
};

struct PageRow {
    std::map<std::string, std::string> attributes;
    std::vector<PageCell> cells;
};

struct PageTable {
    std::string openingTag; // as written, e.g. "<TABLE border=0 ...>"
    std::vector<PageRow> rows;
};

struct PageDocument {
    std::vector<std::string> problems;     // unbalanced tags, text outside cells, ...
    bool opensWithCenter = false;          // the first tag is <center>, left open
    std::string heading;                   // text of the h3 element
    std::vector<PageTable> tables;         // in page order
    std::vector<std::string> topLevelTags; // tags outside tables and the heading, e.g. "br"
};

PageDocument readPage(std::string_view utf8);

// A data cell as seen in one data row: the cell itself and whether this row is its first.
struct GridCell {
    const PageCell* cell = nullptr;
    bool first = true;
};

struct FramedTable {
    std::vector<std::string> titles;
    std::vector<int> widths;
    std::vector<std::vector<GridCell>> rows; // data rows, one GridCell per column
};

// The framed table's header and data rows, or a description of where it departs from the frame.
std::optional<FramedTable> readFramedTable(const PageTable& table, std::string& problem);
