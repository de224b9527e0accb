// The nine stored reference pages as committed: GBK with CR LF line ends, balanced markup, the
// heading, group titles, column titles and widths of each page, its rows in order, and the cell
// looks each page calls for. The committed files must also be what the page source makes.

#include "pagefiles.h"
#include "pagetable.h"

#include "platform/codepage936.h"
#include "reference/pagegen/referencepages.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// A column title, and the width the framed table must report for that column in
// FramedTable::widths.
struct Column {
    std::string title;
    int width;
};

// One framed data table of a page. The cell text in keyColumn gives one key per data row, and
// these keys must equal the keys, in order. An empty groupTitle means no group-title table comes
// before the section.
struct Section {
    std::string groupTitle; // empty: none
    std::vector<Column> columns;
    std::size_t keyColumn;
    std::vector<std::string> keys;
};

// name is the stored page's file name, which readStoredPageFile and layOutStoredPage take.
// finalLineEnd says whether the file must end with CR LF.
struct PageSpec {
    std::string name;
    std::string heading;
    bool finalLineEnd;
    std::vector<Section> sections;
};

const std::vector<Column> kInstructionColumns = {{"指令格式", 160}, {"功能描述", 250}, {"字节", 45}, {"周期", 45}};
const std::vector<Column> kMnemonicColumns = {{"指令", 240}, {"功能描述", 250}};

// The six operand forms shared by ANL, ORL and XRL, in the order the logic page lists them.
std::vector<std::string> formsOf(const std::string& mnemonic)
{
    return {mnemonic + " A,Rn",     mnemonic + " A,@Ri",    mnemonic + " A,#data",
            mnemonic + " A,direct", mnemonic + " direct,A", mnemonic + " direct,#data"};
}

// 3 mnemonics times 6 forms, plus the 6 accumulator-only forms, gives the 24 rows of the logic
// page.
std::vector<std::string> logicKeys()
{
    std::vector<std::string> keys;
    for (const char* m : {"ANL", "ORL", "XRL"})
        for (const std::string& f : formsOf(m))
            keys.push_back(f);
    for (const char* f : {"RL A", "RLC A", "RR A", "RRC A", "CPL A", "CLR A"})
        keys.push_back(f);
    return keys;
}

// The order here must match the order of referencePages(). CommittedPagesAreWhatTheSourceMakes
// pairs the two lists by index and compares their names.
const std::vector<PageSpec>& pageSpecs()
{
    static const std::vector<PageSpec> specs = {
        {"ASM51",
         "51汇编指令",
         true,
         {
             {"1、数据传送类指令（7种助记符）",
              kMnemonicColumns,
              0,
              {"MOV", "MOVC", "MOVX", "XCH", "XCHD", "PUSH", "POP"}},
             {"2、算术运算类指令（8种助记符）",
              kMnemonicColumns,
              0,
              {"ADD", "ADDC", "SUBB", "DA", "INC", "DEC", "MUL", "DIV"}},
             {"3、逻辑运算类指令（10种助记符）",
              kMnemonicColumns,
              0,
              {"ANL", "ORL", "XRL", "CLR", "CPL", "RL", "RLC", "RR", "RRC", "SWAP"}},
             {"4、控制转移类指令（17种助记符）",
              kMnemonicColumns,
              0,
              {"ACALL", "LCALL", "RET", "RETI", "SJMP", "AJMP", "LJMP", "CJNE", "DJNZ", "JZ", "JNZ", "JC", "JNC", "JB",
               "JNB", "JBC", "NOP"}},
             {"5、位操作指令（1种助记符）", kMnemonicColumns, 0, {"SETB"}},
         }},
        {"ASM51_8CODE",
         "8种常伪指令",
         true,
         {{"",
           {{"指令", 245}, {"功能描述", 250}},
           0,
           {"ORG 16位地址", "[标号:] DB 字节数据项表", "[标号:] DW 双字节数据项表", "名字 EQU 表达式 或名字=表达式",
            "名字 DATA 直接字节地址", "名字 XDATA 直接字节地址", "名字 BIT 位指令", "[标号:] END"}}}},
        {"ASM51_MOV",
         "51汇编指令",
         false,
         {{"数据传送类指令",
           kInstructionColumns,
           0,
           {"MOV A,Rn",         "MOV Rn,A",      "MOV A,@Ri",      "MOV @Ri,A",        "MOV A,#data",
            "MOV A,direct",     "MOV direct,A",  "MOV Rn,#data",   "MOV direct,#data", "MOV @Ri,#data",
            "MOV direct,Rn",    "MOV Rn,direct", "MOV direct,@Ri", "MOV @Ri,direct",   "MOV direct2,direct1",
            "MOV DPTR,#data16", "MOVX A,@Ri",    "MOVX @Ri,A",     "MOVX A,@DPTR",     "MOVX @DPTR,A",
            "MOVC A,@A+DPTR",   "MOVC A,@A+PC",  "XCH A,Rn",       "XCH A,@Ri",        "XCH A,direct",
            "XCHD A,@Ri",       "SWAP A",        "POP direct",     "PUSH direct"}}}},
        {"ASM51_ARITHMETIC",
         "51汇编指令",
         false,
         {{"算术运算类指令", kInstructionColumns, 0, {"ADD A,Rn",     "ADD A,@Ri",     "ADD A,direct", "ADD A,#data",
                                                      "ADDC A,Rn",    "ADDC A,@Ri",    "ADDC A,#data", "ADDC A,direct",
                                                      "INC A",        "INC Rn",        "INC direct",   "INC @Ri",
                                                      "INC DPTR",     "DA A",          "SUBB A,Rn",    "SUBB A,@Ri",
                                                      "SUBB A,#data", "SUBB A,direct", "DEC A",        "DEC Rn",
                                                      "DEC @Ri",      "DEC direct",    "MUL AB",       "DIV AB"}}}},
        {"ASM51_LOGIC", "51汇编指令", false, {{"逻辑运算类指令", kInstructionColumns, 0, logicKeys()}}},
        {"ASM51_CONTROLMOV",
         "51汇编指令",
         false,
         {{"控制转移类指令",
           kInstructionColumns,
           0,
           {"ACALL addr11", "AJMP addr11", "LCALL addr16", "LJMP addr16", "SJMP rel", "JMP @A+DPTR", "RET", "RETI",
            "JZ rel", "JNZ rel", "CJNE A,#data,rel", "CJNE A,direct,rel", "CJNE Rn,#data,rel", "CJNE @Ri,#data,rel",
            "DJNZ Rn,rel", "DJNZ direct,rel", "NOP"}}}},
        {"ASM51_BOOLEAN",
         "51汇编指令",
         false,
         {{"布尔操作类指令",
           kInstructionColumns,
           0,
           {"MOV C,bit", "MOV bit,C", "CLR C", "CLR bit", "CPL C", "CPL bit", "SETB C", "SETB bit", "ANL C,bit",
            "ANL C,/bit", "ORL C,bit", "ORL C,/bit", "JC rel", "JNC rel", "JB bit,rel", "JNB bit,rel",
            "JBC bit,rel"}}}},
        {"C51_KEY",
         "C51关键字",
         false,
         {{"",
           {{"类别", 120}, {"关键字", 100}, {"说明", 250}},
           1,
           {"break",  "case",     "continue", "default",  "do",     "else",   "for",       "goto",      "if",
            "return", "switch",   "while",    "auto",     "const",  "extern", "register",  "static",    "char",
            "double", "enum",     "float",    "int",      "long",   "short",  "signed",    "struct",    "typedef",
            "union",  "unsigned", "void",     "volatile", "sizeof", "bit",    "sbit",      "sfr",       "sfr16",
            "data",   "bdata",    "idata",    "pdata",    "xdata",  "code",   "interrupt", "reentrant", "using"}}}},
        {"C51_SYMBOL",
         "运算符优先级及结合性",
         false,
         {{"",
           {{"级别", 50}, {"类别", 100}, {"名称", 100}, {"运算符", 60}, {"结合性", 70}},
           3,
           {"()", "[]", "->或.", "!",  "~", "++", "--", "&", "*", "-", "sizeof", "*",  "/",  "%", "+",   "-", "<<",
            ">>", ">=", ">",     "<=", "<", "==", "!=", "&", "^", "|", "&&",     "||", "?:", "=", "OP=", ","}}}},
    };
    return specs;
}

// Puts each entry on its own line for a failure message. An empty vector gives an empty string.
std::string joined(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& x : v)
        s += x + "\n";
    return s;
}

class StoredPage : public ::testing::TestWithParam<PageSpec> {};

TEST_P(StoredPage, IsGbkWithCrLfLineEnds)
{
    const PageSpec& spec = GetParam();
    const auto bytes = readStoredPageFile(spec.name);
    ASSERT_TRUE(bytes) << storedPageFolder();
    ASSERT_FALSE(bytes->empty());
    // The loop holds each CR to a following LF and each LF to a preceding CR. ASSERT stops at the
    // first lone one and reports its byte offset.
    EXPECT_EQ(bytes->find('\0'), std::string::npos);
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        if ((*bytes)[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') << "lone CR at byte " << i;
        }
        if ((*bytes)[i] == '\n') {
            ASSERT_TRUE(i > 0 && (*bytes)[i - 1] == '\r') << "lone LF at byte " << i;
        }
    }
    // The size check keeps compare inside the string. Only ASM51 and ASM51_8CODE must end with CR
    // LF; the other seven pages must end without one.
    const bool endsWithLineEnd = bytes->size() >= 2 && bytes->compare(bytes->size() - 2, 2, "\r\n") == 0;
    EXPECT_EQ(endsWithLineEnd, spec.finalLineEnd);
    // Even where a final line end is wanted, the file may not end with a blank line.
    EXPECT_FALSE(bytes->size() >= 4 && bytes->compare(bytes->size() - 4, 4, "\r\n\r\n") == 0);

    // Valid GBK: every byte sequence is a character, and the characters give the same bytes back.
    const std::string utf8 = utf8FromGbk(*bytes);
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << "a byte sequence that is no GBK character";
    EXPECT_EQ(utf8.find('\x1A'), std::string::npos) << "a byte code page 936 leaves unassigned";
    EXPECT_EQ(gbkFromUtf8(utf8), *bytes);
    // Chinese text is there as two-byte GBK, not as UTF-8 read wrongly.
    EXPECT_NE(utf8.find(spec.heading), std::string::npos);
}

TEST_P(StoredPage, HasTheHeadingTablesAndRowsInOrder)
{
    const PageSpec& spec = GetParam();
    const LaidOutPage page = layOutStoredPage(spec.name);
    ASSERT_TRUE(page.problems.empty()) << joined(page.problems);
    EXPECT_TRUE(page.doc.opensWithCenter);
    // rfind with start position 0 can only match at offset 0, so this is a starts-with test on the
    // converted text.
    EXPECT_EQ(page.utf8.rfind("<center>\r\n<h3>", 0), 0u) << "the page opens with <center> and the heading";
    EXPECT_EQ(page.doc.heading, spec.heading);

    // Every table carries the same opening tag.
    for (const PageTable& table : page.doc.tables)
        EXPECT_EQ(table.openingTag, "<TABLE border=0 width=500 cellspacing=0 cellpadding=0>");

    std::vector<std::string> wantedTitles;
    for (const Section& s : spec.sections)
        if (!s.groupTitle.empty())
            wantedTitles.push_back(s.groupTitle);
    EXPECT_EQ(page.groupTitles, wantedTitles);
    // Group title and data table alternate where there are titles.
    if (!wantedTitles.empty()) {
        // A titled page has one group-title table before each data table. The five titled sections
        // of ASM51 therefore give 10 tables. Pages without group titles skip this check.
        ASSERT_EQ(page.doc.tables.size(), 2 * spec.sections.size());
    }
    // Sections are parted by one line break.
    EXPECT_EQ(page.doc.topLevelTags, std::vector<std::string>(spec.sections.size() - 1, "br"));

    // page.framed has one entry per section, so index s pairs a section with its framed table.
    ASSERT_EQ(page.framed.size(), spec.sections.size());
    for (std::size_t s = 0; s < spec.sections.size(); ++s) {
        const Section& section = spec.sections[s];
        const FramedTable& table = page.framed[s];
        std::vector<std::string> titles;
        std::vector<int> widths;
        for (const Column& c : section.columns) {
            titles.push_back(c.title);
            widths.push_back(c.width);
        }
        EXPECT_EQ(table.titles, titles);
        EXPECT_EQ(table.widths, widths);
        std::vector<std::string> keys;
        for (const auto& row : table.rows) {
            // keyColumn is 0 on most pages. On C51_KEY it is 1, because column 0 holds the
            // row-spanning category; on C51_SYMBOL it is 3, the operator column.
            std::string key = row[section.keyColumn].cell->text;
            if (spec.name == "ASM51") {
                // "ADDC(Add with Carry)": the mnemonic, then its English name in parentheses.
                static const std::regex named(R"(^([A-Z]+)\(([A-Za-z][A-Za-z -]*)\)$)");
                std::smatch m;
                EXPECT_TRUE(std::regex_match(key, m, named)) << key;
                // When the match fails, m is empty, so the whole text stays as the key. The EXPECT
                // above has already reported the failure.
                key = m.size() > 1 ? m[1].str() : key;
            }
            keys.push_back(key);
        }
        EXPECT_EQ(keys, section.keys) << spec.name << " section " << s + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Reference, StoredPage, ::testing::ValuesIn(pageSpecs()),
                         [](const auto& info) { return info.param.name; });

// An exact, case-sensitive comparison with the align value as written in the cell.
bool centred(const PageCell& cell)
{
    return cell.attribute("align") == "center";
}

// An exact string comparison, so a style written with a space or with other properties does not
// count as small type.
bool smallType(const PageCell& cell)
{
    return cell.attribute("style") == "font-size:12px";
}

TEST(StoredPageLook, AssemblerDescriptionsAreSmallAndCountsCentred)
{
    for (const char* name : {"ASM51", "ASM51_8CODE", "ASM51_MOV", "ASM51_ARITHMETIC", "ASM51_LOGIC", "ASM51_CONTROLMOV",
                             "ASM51_BOOLEAN"}) {
        const LaidOutPage page = layOutStoredPage(name);
        ASSERT_TRUE(page.problems.empty()) << name << "\n" << joined(page.problems);
        // Only the five instruction pages use the four-column layout, with bytes and cycles. ASM51
        // and ASM51_8CODE have two columns and stop after the type-size checks.
        const bool instructions = page.framed.front().titles.size() == 4;
        for (const FramedTable& table : page.framed)
            for (const auto& row : table.rows) {
                const std::string form = row[0].cell->text;
                EXPECT_FALSE(smallType(*row[0].cell)) << name << " " << form;
                EXPECT_TRUE(smallType(*row[1].cell)) << name << " " << form;
                if (!instructions)
                    continue;
                // The description is a transfer formula, then a Chinese explanation.
                const std::string& description = row[1].cell->text;
                const auto lineBreak = description.find('\n');
                ASSERT_NE(lineBreak, std::string::npos) << form;
                EXPECT_NE(description.substr(0, lineBreak).find("→"), std::string::npos) << form;
                // The difference counts the newline too, so more than 6 means at least six bytes
                // after the break. That is at least two three-byte UTF-8 characters of
                // explanation.
                EXPECT_GT(description.size() - lineBreak, 6u) << form;
                for (std::size_t c : {2u, 3u}) {
                    EXPECT_TRUE(centred(*row[c].cell)) << form;
                    EXPECT_FALSE(smallType(*row[c].cell)) << form;
                }
                // A single digit each: an instruction takes 1 to 3 bytes and 1, 2 or 4 machine
                // cycles.
                EXPECT_TRUE(std::regex_match(row[2].cell->text, std::regex("[123]"))) << form;
                EXPECT_TRUE(std::regex_match(row[3].cell->text, std::regex("[124]"))) << form;
            }
    }
}

TEST(StoredPageLook, DirectivesGiveAnExampleExceptOrgAndEnd)
{
    const LaidOutPage page = layOutStoredPage("ASM51_8CODE");
    ASSERT_TRUE(page.problems.empty()) << joined(page.problems);
    for (const auto& row : page.framed.at(0).rows) {
        const std::string form = row[0].cell->text;
        const std::string& description = row[1].cell->text;
        // ORG is matched only as a prefix, while END is matched anywhere. So "[标号:] END" needs no
        // example, and neither does the ORG row.
        const bool wantExample = form.rfind("ORG", 0) != 0 && form.find("END") == std::string::npos;
        const auto lineBreak = description.rfind('\n');
        // The marker is three three-byte UTF-8 characters, 9 bytes long. Requiring the size to
        // exceed lineBreak+10 means at least one byte of example follows the marker.
        const bool hasExample = lineBreak != std::string::npos &&
                                description.compare(lineBreak + 1, 9, "例如：") == 0 &&
                                description.size() > lineBreak + 10;
        EXPECT_EQ(hasExample, wantExample) << form << ": " << description;
        // The marker must appear nowhere before the last line. On rows that need no example, it
        // must not appear at all.
        EXPECT_EQ(description.find("例如："), wantExample ? lineBreak + 1 : std::string::npos) << form;
    }
}

TEST(StoredPageLook, KeywordCategoriesSpanTheirRows)
{
    const LaidOutPage page = layOutStoredPage("C51_KEY");
    ASSERT_TRUE(page.problems.empty()) << joined(page.problems);
    // The counts total 45, one row for each keyword the C51_KEY spec lists. Each category's cell
    // spans exactly its count of rows.
    const std::vector<std::pair<std::string, std::size_t>> categories = {
        {"程序语句", 12},    {"存储类型\n说明", 5},   {"数据类型\n说明", 14},  {"运算符", 1},
        {"位标量\n声明", 2}, {"特殊功能\n寄存器", 2}, {"存储器\n类型说明", 6}, {"中断函数声明", 1},
        {"再入函数声明", 1}, {"寄存器组定义", 1},
    };
    const auto& rows = page.framed.at(0).rows;
    std::size_t r = 0;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const auto& [title, count] = categories[c];
        ASSERT_LT(r, rows.size());
        const PageCell* cell = rows[r][0].cell;
        EXPECT_EQ(cell->text, title);
        // The second, fourth, sixth and eighth categories must carry the pale background. The
        // others must carry an empty bgcolor value.
        EXPECT_EQ(cell->attribute("bgcolor"), (c == 1 || c == 3 || c == 5 || c == 7) ? "#FFFFCC" : "") << title;
        for (std::size_t k = 0; k < count; ++k, ++r) {
            ASSERT_LT(r, rows.size());
            // A row-spanning cell is repeated by pointer. Every row of a run must point at the
            // same PageCell, and only the run's first row has first set.
            EXPECT_EQ(rows[r][0].cell, cell) << "row " << r + 1 << " lies under " << title;
            EXPECT_EQ(rows[r][0].first, k == 0);
            EXPECT_TRUE(centred(*rows[r][1].cell)) << rows[r][1].cell->text;
            EXPECT_FALSE(rows[r][2].cell->text.empty()) << rows[r][1].cell->text;
        }
    }
    // After the last category no rows may be left over.
    EXPECT_EQ(r, rows.size());
}

TEST(StoredPageLook, OperatorLevelsAndGroupingSpanTheirRuns)
{
    const LaidOutPage page = layOutStoredPage("C51_SYMBOL");
    ASSERT_TRUE(page.problems.empty()) << joined(page.problems);
    // Rows per precedence level, 33 in all, matching the 33 operators in the C51_SYMBOL spec.
    const std::size_t perLevel[] = {3, 8, 3, 2, 2, 4, 2, 1, 1, 1, 1, 1, 1, 2, 1};
    const auto& rows = page.framed.at(0).rows;
    std::vector<std::string> levels;
    std::vector<std::string> grouping;
    std::vector<std::size_t> levelRows;
    std::vector<std::size_t> groupingRuns;
    for (const auto& row : rows) {
        for (const GridCell& cell : row)
            EXPECT_TRUE(centred(*cell.cell)) << cell.cell->text;
        if (row[0].first) {
            levels.push_back(row[0].cell->text);
            levelRows.push_back(0);
        }
        // This relies on the first row starting a level. Otherwise back() would be called on an
        // empty vector.
        ++levelRows.back();
        if (row[4].first) {
            grouping.push_back(row[4].cell->text);
            groupingRuns.push_back(0);
        }
        ++groupingRuns.back();
        EXPECT_FALSE(row[1].cell->text.empty());
        EXPECT_FALSE(row[2].cell->text.empty());
    }
    ASSERT_EQ(levels.size(), 15u);
    for (std::size_t l = 0; l < 15; ++l) {
        EXPECT_EQ(levels[l], std::to_string(l + 1));
        EXPECT_EQ(levelRows[l], perLevel[l]) << "level " << l + 1;
    }
    // Levels 2, 13 and 14 group from the right; one cell per run of alike levels.
    EXPECT_EQ(grouping, (std::vector<std::string>{"从左至右", "从右至左", "从左至右", "从右至左", "从左至右"}));
    // The runs add up level by level: level 1 gives 3, level 2 gives 8, levels 3 to 12 give
    // 3+2+2+4+2+1+1+1+1+1 = 18, levels 13 and 14 give 1+2 = 3, and level 15 gives 1.
    EXPECT_EQ(groupingRuns, (std::vector<std::size_t>{3, 8, 18, 3, 1}));
    // The names the page uses for two of its operators.
    EXPECT_EQ(rows[1][2].cell->text, "下标");
    EXPECT_EQ(rows[3][2].cell->text, "逻辑非");
}

TEST(StoredPageSource, CommittedPagesAreWhatTheSourceMakes)
{
    const std::vector<ReferencePage> pages = referencePages();
    ASSERT_EQ(pages.size(), pageSpecs().size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const ReferencePage& page = pages[i];
        EXPECT_EQ(page.name, pageSpecs()[i].name);
        EXPECT_TRUE(page.faults.empty()) << page.name << "\n" << joined(page.faults);
        const std::string bytes = storedPageBytes(page);
        // An empty result from storedPageBytes stands for a page that has a character with no GBK
        // form.
        EXPECT_FALSE(bytes.empty()) << page.name << ": a character without a GBK form";
        // readStoredPageFile returns an optional. A missing file compares unequal, so it fails
        // here as a mismatch.
        EXPECT_EQ(readStoredPageFile(page.name), bytes)
            << page.name << ".htm differs from its source; run the refpages_regenerate target";
    }
}

} // namespace
