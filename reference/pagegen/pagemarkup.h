#pragma once
// The markup shared by the stored reference pages: a centred page with an h3 heading, group
// titles, and data tables framed by red rules with a pale yellow header row and pale blue lines
// between the data rows. Texts are UTF-8 here; the pages are turned into GBK when stored.

#include <string>
#include <string_view>
#include <vector>

struct Column {
    std::string title;
    int width = 0; // pixels
};

// A cell of a data row: the column it fills (0 = first), extra attributes of its TD tag (with a
// leading blank), its HTML content, and how many data rows it covers.
struct Cell {
    int column = 0;
    std::string attributes;
    std::string html;
    int rows = 1;
};
using DataRow = std::vector<Cell>;

// Plain text as HTML content: &, < and > escaped.
std::string escapeHtml(std::string_view text);
// Text lines joined by "<br>", each escaped.
std::string htmlLines(const std::vector<std::string>& lines);

class PageMarkup {
public:
    explicit PageMarkup(std::string_view heading);

    void groupTitle(std::string_view title);
    // Cells may span rows below them; a row names only the cells that start in it. A table needs
    // at least one row.
    void table(const std::vector<Column>& columns, const std::vector<DataRow>& rows);
    void lineBreak();

    // The lines joined by CR LF, with one after the last line when finalLineEnd.
    std::string text(bool finalLineEnd) const;
    // Cells that did not fit the table they were given to (empty when the page is sound).
    const std::vector<std::string>& faults() const { return m_faults; }

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_faults;
};
