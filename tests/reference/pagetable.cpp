/*
 * A small HTML reader for the stored reference pages and a checker for their framed tables.
 * readPage scans the text once. It keeps a stack of open tag names and pointers to the current
 * table and cell, and it fills a PageDocument with tables, rows, cells, heading text and a list of
 * problems instead of stopping. readFramedTable takes one parsed table and checks its fixed frame
 * of red lines, header, spacers and thin separator lines. It then turns the rowspans of the data
 * cells into a grid with one entry per column for each data row.
 */
#include "pagetable.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Only the five listed entities are replaced; any other '&' is copied as it stands, so "&copy;"
// stays. "&nbsp;" becomes an ordinary space.
std::string decodeEntities(std::string_view s)
{
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&quot;", "\""}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        if (s[i] == '&')
            for (const auto& [entity, text] : kEntities)
                if (s.substr(i, std::string_view(entity).size()) == entity) {
                    out += text;
                    i += std::string_view(entity).size();
                    replaced = true;
                    break;
                }
        if (!replaced)
            out += s[i++];
    }
    return out;
}

struct Tag {
    bool closing = false;
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string written;
};

// Takes the text from '<' to '>' inclusive. The name is the leading run of alphanumerics,
// lowercased. Attributes are separated by spaces, and a value is either quoted or runs to the next
// space. An attribute without '=' gets an empty value, and a repeated attribute keeps its last
// value. There is no tag without a name, with an unclosed quote, or with an empty attribute name
// such as "<td =x>".
std::optional<Tag> parseTag(std::string_view text)
{
    // text is "<...>"
    Tag tag;
    tag.written = std::string(text);
    std::size_t i = 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // end is the index of the closing '>', so every loop below stops before it.
    const std::size_t end = text.size() - 1;
    while (i < end && std::isalnum(static_cast<unsigned char>(text[i])))
        tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
    if (tag.name.empty())
        return std::nullopt;
    while (i < end) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::string name;
        while (i < end && text[i] != '=' && text[i] != ' ')
            name += text[i++];
        std::string value;
        if (i < end && text[i] == '=') {
            ++i;
            if (i < end && text[i] == '"') {
                const auto close = text.find('"', i + 1);
                if (close == std::string_view::npos || close > end)
                    return std::nullopt;
                value = std::string(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                // An unquoted value ends at the next space, so only quoted values can hold blanks.
                while (i < end && text[i] != ' ')
                    value += text[i++];
            }
        }
        if (name.empty())
            return std::nullopt;
        // Attribute names are lowercased, so lookups elsewhere use lowercase names; values keep
        // their case.
        tag.attributes[lower(name)] = value;
    }
    return tag;
}

// These tags are never pushed on the open stack, so they need no closing tag.
bool isVoid(const std::string& name)
{
    return name == "br" || name == "hr" || name == "meta" || name == "img";
}

// Empty text counts as blank.
bool blank(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
}

// A missing attribute means a span of 1. A value stoi cannot read gives 0, which the framed-table
// checks reject. stoi reads a leading number, so "2x" gives 2.
int spanOf(const std::map<std::string, std::string>& attributes, const char* name)
{
    const auto it = attributes.find(name);
    if (it == attributes.end())
        return 1;
    try {
        return std::stoi(it->second);
    } catch (...) {
        return 0;
    }
}

} // namespace

std::string PageCell::attribute(const std::string& name) const
{
    const auto it = attributes.find(name);
    return it == attributes.end() ? std::string() : it->second;
}

PageDocument readPage(std::string_view html)
{
    PageDocument doc;
    std::vector<std::string> open;
    std::string fontColor;
    // Counts the nested <b> tags, so text stays bold until the outermost </b> closes.
    int boldDepth = 0;
    bool inHeading = false;
    bool firstTag = true;
    // table and cell point at the last table in doc.tables and at the last cell of its last row.
    // Each is set again right after the push_back that adds the element it points to.
    PageTable* table = nullptr;
    PageCell* cell = nullptr;

    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            auto next = html.find('<', i);
            if (next == std::string_view::npos)
                next = html.size();
            const std::string_view text = html.substr(i, next - i);
            // A '>' in text means a tag was never opened, so it is reported but the text is still
            // used.
            if (text.find('>') != std::string_view::npos)
                doc.problems.push_back("a stray '>' in text: " + std::string(text));
            // Text goes to the open cell, otherwise to the h3 heading, and otherwise it must be
            // blank. Bold and colour are set only by non-blank text, so whitespace inside <b> does
            // not make a cell bold.
            if (cell) {
                cell->text += decodeEntities(text);
                if (boldDepth > 0 && !blank(text))
                    cell->bold = true;
                if (!fontColor.empty() && !blank(text))
                    cell->fontColor = fontColor;
            } else if (inHeading) {
                doc.heading += decodeEntities(text);
            } else if (!blank(text)) {
                doc.problems.push_back("text outside a cell: " + std::string(text));
            }
            i = next;
            continue;
        }
        const auto close = html.find('>', i);
        // Without a '>' the rest cannot be split into tags, so scanning stops here.
        if (close == std::string_view::npos) {
            doc.problems.push_back("a tag without its '>'");
            break;
        }
        const auto tag = parseTag(html.substr(i, close - i + 1));
        i = close + 1;
        if (!tag) {
            doc.problems.push_back("a malformed tag near byte " + std::to_string(close));
            continue;
        }
        // Only the very first tag decides opensWithCenter. An opening <center> there is never
        // pushed, so it is not reported as never closed.
        if (firstTag) {
            firstTag = false;
            doc.opensWithCenter = !tag->closing && tag->name == "center";
            if (doc.opensWithCenter)
                continue; // left open on purpose
        }
        // A closing tag must match the innermost open tag. A mismatch is reported and ignored,
        // which leaves the stack unchanged.
        if (tag->closing) {
            if (open.empty() || open.back() != tag->name) {
                doc.problems.push_back("</" + tag->name + "> closes " +
                                       (open.empty() ? std::string("nothing") : "<" + open.back() + ">"));
                continue;
            }
            open.pop_back();
            // </font> clears the colour entirely, so a nested font does not bring back an outer
            // colour.
            if (tag->name == "td")
                cell = nullptr;
            else if (tag->name == "table")
                table = nullptr;
            else if (tag->name == "h3")
                inHeading = false;
            else if (tag->name == "b")
                --boldDepth;
            else if (tag->name == "font")
                fontColor.clear();
            continue;
        }
        // Void tags are never pushed, so a "</br>" is reported as closing the wrong tag.
        if (!isVoid(tag->name))
            open.push_back(tag->name);
        // Inside a cell, <br> becomes a newline in the text. Outside any table it is recorded as a
        // top-level tag; inside a table but outside a cell it leaves no trace.
        if (tag->name == "br") {
            if (cell)
                cell->text += "\n";
            else if (!table)
                doc.topLevelTags.push_back("br");
        } else if (tag->name == "h3") {
            inHeading = true;
        } else if (tag->name == "table") {
            if (table)
                doc.problems.push_back("a table inside a table");
            doc.tables.push_back({tag->written, {}});
            table = &doc.tables.back();
        } else if (tag->name == "tr") {
            // A row is kept only inside an open table and outside any cell; otherwise it is
            // reported and dropped.
            if (!table || cell)
                doc.problems.push_back("a row outside a table or inside a cell");
            else
                table->rows.push_back({tag->attributes, {}});
        } else if (tag->name == "td") {
            // A cell needs an open row and no open cell, so a <td> inside another <td> is reported
            // rather than nested.
            if (!table || table->rows.empty() || cell) {
                doc.problems.push_back("a cell outside a row");
            } else {
                PageCell c;
                c.attributes = tag->attributes;
                c.rowspan = spanOf(tag->attributes, "rowspan");
                c.colspan = spanOf(tag->attributes, "colspan");
                table->rows.back().cells.push_back(c);
                cell = &table->rows.back().cells.back();
            }
        } else if (tag->name == "b") {
            ++boldDepth;
        } else if (tag->name == "font") {
            // A <font> without a color clears the current colour.
            fontColor = tag->attributes.count("color") ? tag->attributes.at("color") : std::string();
        } else if (!isVoid(tag->name)) {
            // Any other opening tag that is not void is recorded, even inside a table.
            doc.topLevelTags.push_back(tag->name);
        }
    }
    // Whatever is left on the stack was never closed, and it is reported outermost first.
    for (const std::string& name : open)
        doc.problems.push_back("<" + name + "> is never closed");
    return doc;
}

namespace {

// A rule row has exactly expectedCells cells, each empty and unspanned, with bgcolor equal to
// colour ignoring case. Only the first cell's height is checked. An empty colour matches cells
// with no bgcolor, since attribute gives "" for a missing one.
bool rowIsRule(const PageRow& row, std::size_t expectedCells, const std::string& colour, const std::string& height)
{
    if (row.cells.size() != expectedCells)
        return false;
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const PageCell& cell = row.cells[c];
        if (!cell.text.empty() || cell.rowspan != 1 || cell.colspan != 1)
            return false;
        if (lower(cell.attribute("bgcolor")) != lower(colour))
            return false;
        if (c == 0 && cell.attribute("height") != height)
            return false;
    }
    return true;
}

} // namespace

// Expected layout: row 0 is a red line whose odd cells are rules spanning every row, row 1 the
// header, row 2 a red line and row 3 a spacer. Data rows and #CCCCFF lines then alternate,
// followed by a spacer and a final red line. Six frame rows plus 2k-1 data and line rows give the
// odd count of at least 7; with exactly 7 rows, row 4 is the only data row.
std::optional<FramedTable> readFramedTable(const PageTable& table, std::string& problem)
{
    const auto& rows = table.rows;
    if (rows.size() < 7 || rows.size() % 2 == 0) {
        problem = "a framed table has an odd number of rows, at least 7; this one has " + std::to_string(rows.size());
        return std::nullopt;
    }
    // First row: the red line, with the rules between the columns spanning every row.
    const PageRow& top = rows[0];
    if (lower(top.attributes.count("bgcolor") ? top.attributes.at("bgcolor") : "") != "red" ||
        top.cells.size() % 2 == 0) {
        problem = "the first row is not a red line with rules between its cells";
        return std::nullopt;
    }
    // The top row holds one cell per column plus a rule between each pair, so 5 cells give 3
    // columns.
    const std::size_t columns = (top.cells.size() + 1) / 2;
    for (std::size_t c = 0; c < top.cells.size(); ++c) {
        const PageCell& cell = top.cells[c];
        if (c % 2 == 1) {
            // Each rule spans every row, which is why every later row holds only one cell per
            // column.
            if (cell.rowspan != static_cast<int>(rows.size()) || lower(cell.attribute("bgcolor")) != "red" ||
                cell.attribute("width") != "2") {
                problem = "rule " + std::to_string(c / 2 + 1) + " is not a 2-pixel red cell spanning all " +
                          std::to_string(rows.size()) + " rows";
                return std::nullopt;
            }
        } else if (cell.rowspan != 1 || !cell.text.empty() || (c == 0 && cell.attribute("height") != "2")) {
            problem = "the first red line is not 2 pixels high and empty";
            return std::nullopt;
        }
    }

    FramedTable framed;
    const PageRow& header = rows[1];
    if (lower(header.attributes.count("bgcolor") ? header.attributes.at("bgcolor") : "") != "#ffffcc" ||
        header.cells.size() != columns) {
        problem = "the header row is not a #FFFFCC row with one cell per column";
        return std::nullopt;
    }
    for (std::size_t c = 0; c < columns; ++c) {
        const PageCell& cell = header.cells[c];
        if (lower(cell.attribute("align")) != "center" || !cell.bold || (c == 0 && cell.attribute("height") != "25")) {
            problem = "header cell " + std::to_string(c + 1) + " is not centred and bold (the first 25 pixels high)";
            return std::nullopt;
        }
        framed.titles.push_back(cell.text);
        // A missing width is recorded as 0.
        framed.widths.push_back(cell.attribute("width").empty() ? 0 : std::stoi(cell.attribute("width")));
    }
    if (!rowIsRule(rows[2], columns, "red", "2") || !rowIsRule(rows[3], columns, "", "5") ||
        !rowIsRule(rows[rows.size() - 2], columns, "", "5") || !rowIsRule(rows.back(), columns, "red", "2")) {
        problem = "the red line and spacer below the header or the spacer and red line at the end are missing";
        return std::nullopt;
    }

    // Data rows sit at every other row from the fifth; each line between them has cells only
    // where no data cell spans across it.
    const std::size_t dataRows = (rows.size() - 6 + 1) / 2;
    // For each column, these hold the last cell placed there and the last table row it reaches, so
    // the rows below skip that column while it is covered.
    std::vector<const PageCell*> covering(columns, nullptr);
    std::vector<std::size_t> coveredThrough(columns, 0); // table row index
    for (std::size_t t = 4; t < rows.size() - 2; ++t) {
        const PageRow& row = rows[t];
        // Data rows sit at t = 4, 6, 8 and so on; the odd offsets are separator lines.
        const bool data = (t - 4) % 2 == 0;
        std::vector<GridCell> grid(columns);
        std::size_t next = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            // Example: a data cell at row 4 with rowspan 3 has coveredThrough 6. The line at row 5
            // and the data row 6 reuse it with the flag false, and no cell is read from those rows
            // for that column.
            if (covering[c] && coveredThrough[c] >= t) {
                grid[c] = {covering[c], false};
                continue;
            }
            if (next >= row.cells.size()) {
                problem = "table row " + std::to_string(t + 1) + " leaves column " + std::to_string(c + 1) + " empty";
                return std::nullopt;
            }
            const PageCell& cell = row.cells[next++];
            // A span must end above the closing spacer and red line, that is t + rowspan ≤
            // rows.size() - 2. A data cell's span must also be odd so that it ends on a data row,
            // e.g. 3 covers data, line, data.
            if (cell.colspan != 1 || cell.rowspan < 1 || t + static_cast<std::size_t>(cell.rowspan) > rows.size() - 2 ||
                (data && cell.rowspan % 2 == 0)) {
                problem = "a cell in table row " + std::to_string(t + 1) + " spans outside the data rows";
                return std::nullopt;
            }
            covering[c] = &cell;
            coveredThrough[c] = t + static_cast<std::size_t>(cell.rowspan) - 1;
            grid[c] = {&cell, true};
            if (!data && (!cell.text.empty() || cell.rowspan != 1 || lower(cell.attribute("bgcolor")) != "#ccccff" ||
                          (next == 1 && cell.attribute("height") != "1"))) {
                problem = "table row " + std::to_string(t + 1) + " is not a 1-pixel #CCCCFF line";
                return std::nullopt;
            }
        }
        // Cells left over mean the row has more cells than it has uncovered columns.
        if (next != row.cells.size()) {
            problem = "table row " + std::to_string(t + 1) + " has more cells than columns";
            return std::nullopt;
        }
        if (data)
            framed.rows.push_back(grid);
    }
    // dataRows is (rows - 5) / 2, e.g. 9 rows give 2 data rows at t = 4 and 6. The count is
    // checked against the grids pushed by the loop.
    if (framed.rows.size() != dataRows) {
        problem = "data rows miscounted";
        return std::nullopt;
    }
    return framed;
}
