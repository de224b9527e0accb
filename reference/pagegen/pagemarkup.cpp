/*
 * Builds HTML page text line by line. The constructor opens a centred block with an h3 heading,
 * and groupTitle, lineBreak and table each append lines to m_lines in call order. text joins those
 * lines with CR LF. table writes a framed table whose red column rules are cells of the first row
 * that span every row. It checks each data cell against the columns still covered by cells
 * spanning from above, and records any problem in m_faults rather than stopping.
 */
#include "reference/pagegen/pagemarkup.h"

namespace {

const char* const kTableTag = "<TABLE border=0 width=500 cellspacing=0 cellpadding=0>";

// A rule or spacer row of empty cells; the red rules between the columns need no cells of their
// own, as the rule cells of the first row span every row.
std::string plainRow(std::size_t cells, const std::string& firstAttributes, const std::string& otherAttributes)
{
    std::string row = "  <tr>";
    for (std::size_t i = 0; i < cells; ++i)
        row += "<td" + (i == 0 ? firstAttributes : otherAttributes) + "></td>";
    return row + "</tr>";
}

} // namespace

// The text is escaped byte by byte, so UTF-8 sequences pass through unchanged: none of their bytes
// equals &, < or >.
std::string escapeHtml(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// No lines give an empty string; one line gives no <br>.
std::string htmlLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "<br>";
        out += escapeHtml(lines[i]);
    }
    return out;
}

PageMarkup::PageMarkup(std::string_view heading)
{
    m_lines.push_back("<center>");
    m_lines.push_back("<h3>" + escapeHtml(heading) + "</h3>");
}

void PageMarkup::groupTitle(std::string_view title)
{
    m_lines.push_back(kTableTag);
    m_lines.push_back("  <tr><td><font color=#CC3300><b>" + escapeHtml(title) + "</b></font></td></tr>");
    m_lines.push_back("</TABLE>");
}

void PageMarkup::lineBreak()
{
    m_lines.push_back("<br>");
}

void PageMarkup::table(const std::vector<Column>& columns, const std::vector<DataRow>& rows)
{
    const std::size_t count = columns.size();
    // Returning early here also keeps 2 * rows.size() - 1 below from wrapping around.
    if (rows.empty() || count == 0) {
        m_faults.push_back("a table without rows or columns");
        return;
    }
    // Table rows: red line, header, red line, spacer, data rows with a line between each two,
    // spacer, red line.
    const std::size_t tableRows = 2 * rows.size() - 1 + 6;
    const std::string rule = "<TD rowspan=" + std::to_string(tableRows) + " width=2 bgcolor=red></TD>";

    m_lines.push_back(kTableTag);
    std::string first = "  <tr bgcolor=red>";
    // No rule goes before column 0, so count columns get count - 1 rule cells, and those carry the
    // vertical red lines through every later row.
    for (std::size_t c = 0; c < count; ++c) {
        if (c > 0)
            first += rule;
        first += c == 0 ? "<td height=2></td>" : "<td></td>";
    }
    m_lines.push_back(first + "</tr>");

    m_lines.push_back("  <TR bgcolor=#FFFFCC>");
    for (std::size_t c = 0; c < count; ++c)
        m_lines.push_back(std::string("    <TD align=center") + (c == 0 ? " height=25" : "") + " width=" +
                          std::to_string(columns[c].width) + "><b>" + escapeHtml(columns[c].title) + "</b></TD>");
    m_lines.push_back("  </TR>");
    m_lines.push_back(plainRow(count, " height=2 bgcolor=red", " bgcolor=red"));
    m_lines.push_back(plainRow(count, " height=5", ""));

    // Per column, the last data row that its latest cell covers: a line between two data rows
    // has a cell only in the columns whose cell ends above it.
    std::vector<long> coveredThrough(count, -1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto row = static_cast<long>(r);
        m_lines.push_back("  <TR>");
        for (const Cell& cell : rows[r]) {
            const auto c = static_cast<std::size_t>(cell.column);
            // A cell is rejected when its column does not exist, when it spans no rows or when an
            // earlier spanning cell still covers its column. The rejected cell is dropped and the
            // row goes on.
            if (c >= count || cell.rows < 1 || coveredThrough[c] >= row) {
                m_faults.push_back("cell outside the table or over a spanning cell: " + cell.html);
                continue;
            }
            coveredThrough[c] = row + cell.rows - 1;
            // The separating lines are table rows too, so a cell covering n data rows spans 2n - 1
            // rows; 3 data rows become rowspan=5.
            const std::string span = cell.rows > 1 ? " rowspan=" + std::to_string(2 * cell.rows - 1) : std::string();
            m_lines.push_back("    <TD" + cell.attributes + span + ">" + cell.html + "</TD>");
        }
        // After a row's cells, every column must be covered through this row, either by a new cell
        // or by one spanning from above.
        for (std::size_t c = 0; c < count; ++c)
            if (coveredThrough[c] < row)
                m_faults.push_back("data row " + std::to_string(r) + " leaves column " + std::to_string(c) + " empty");
        m_lines.push_back("  </TR>");
        if (r + 1 < rows.size()) {

            // Only the columns whose cell ends on this row get a cell in the separating line; the
            // others are filled by cells spanning through it. When no cell ends here, the line is
            // an empty row.
            std::size_t open = 0;
            for (std::size_t c = 0; c < count; ++c)
                if (coveredThrough[c] == row)
                    ++open;
            m_lines.push_back(plainRow(open, " height=1 bgcolor=#CCCCFF", " bgcolor=#CCCCFF"));
        }
    }
    // A cell whose span ends beyond the last data row would overrun the closing spacer and rule
    // rows.
    for (std::size_t c = 0; c < count; ++c)
        if (coveredThrough[c] >= static_cast<long>(rows.size()))
            m_faults.push_back("a cell of column " + std::to_string(c) + " spans past the last data row");
    m_lines.push_back(plainRow(count, " height=5", ""));
    m_lines.push_back(plainRow(count, " height=2 bgcolor=red", " bgcolor=red"));
    m_lines.push_back("</TABLE>");
}

std::string PageMarkup::text(bool finalLineEnd) const
{
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // Without finalLineEnd, the last line has no CR LF after it.
        out += m_lines[i];
        if (i + 1 < m_lines.size() || finalLineEnd)
            out += "\r\n";
    }
    return out;
}
