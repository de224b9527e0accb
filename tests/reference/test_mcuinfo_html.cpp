// The two tables built into the code: their exact size, one line, GBK, and their rows in order.

#include "reference/mcuinfo_html.h"

#include "platform/codepage936.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// One built-in table as the tests expect it: the function that builds its GBK bytes, the byte
// count those bytes must have, and the heading, the two column titles and the key and value rows
// written as UTF-8. The tests compare these only after converting the built bytes to UTF-8.
struct TableCase {
    const char* name;
    std::function<std::string()> build;
    std::size_t bytes;
    const char* heading;
    const char* firstTitle;
    const char* secondTitle;
    std::vector<std::pair<std::string, std::string>> rows;
};

// The function-local static is built on the first call and then kept, so the value generator can
// refer to it for the whole run. Each case lists its rows in the order the table must show them.
const std::vector<TableCase>& tableCases()
{
    static const std::vector<TableCase> cases = {
        {"InterruptVectors",
         InterruptVectorHtml,
         943,
         "中断向量表",
         "中断源",
         "向量地址",
         {{"外部中断0 (INIT0) (IE0)", "0003H"},
          {"定时/计数器0 (TF0)", "000BH"},
          {"外部中断1 (INIT1) (IE1)", "0013H"},
          {"定时/计数器1 (TF1)", "001BH"},
          {"串行通讯 (RI+TI)", "0023H"}}},
        {"RegisterReset",
         RegisterResetHtml,
         1500,
         "寄存器复位值",
         "寄存器",
         "数据值",
         {{"PC", "0000H"},
          {"A", "00H"},
          {"B", "00H"},
          {"PSW", "00H"},
          {"SP", "07H"},
          {"DPTR", "00H"},
          {"P0-P3", "0FFH"},
          {"IP", "***00000"},
          {"IE", "0**00000"},
          {"TMOD", "00H"},
          {"TCON", "00H"},
          {"TH0", "00H"},
          {"TH1", "00H"},
          {"SCON", "00H"},
          {"SBUF", "不变"},
          {"PCON", "0"}}},
    };
    return cases;
}

class BuiltInTable : public ::testing::TestWithParam<TableCase> {};

// Checks four things about each table: the exact byte count, that it is a single line with no NUL,
// that GBK to UTF-8 and back gives the same bytes, and that two builds give equal bytes.
TEST_P(BuiltInTable, IsOneGbkLineOfTheExactSize)
{
    const std::string html = GetParam().build();
    EXPECT_EQ(html.size(), GetParam().bytes);
    // The explicit length of 3 keeps the NUL in the search set. Built from the plain literal, the
    // string would stop at the NUL and the search would cover only CR and LF.
    EXPECT_EQ(html.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
    const std::string utf8 = utf8FromGbk(html);
    EXPECT_EQ(gbkFromUtf8(utf8), html);
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos);
    // Built anew on each call, to the same bytes.
    EXPECT_EQ(GetParam().build(), html);
}

TEST_P(BuiltInTable, HoldsTheHeadingTitlesAndRowsInOrder)
{
    const TableCase& t = GetParam();
    const std::string utf8 = utf8FromGbk(t.build());
    // The rowspan of the red column rule covers every row of the table. That is the first red row,
    // the header, two red lines, two spacers and the N data rows, so N+6 in all. This gives 11 for
    // the five interrupt vectors and 22 for the sixteen registers.
    const std::string head = std::string("<center><h3>") + t.heading +
                             "</h3><TABLE border=0 width=400 cellspacing=0 cellpadding=0>"
                             "  <tr bgcolor=red><td height=2 colspan=1></td><TD rowspan=" +
                             std::to_string(t.rows.size() + 6) + " width=2 bgcolor=red></td><td></td></tr>" +
                             "  <TR bgcolor=#FFFFCC>    <TD align=center height=25 width=200><b>" + t.firstTitle +
                             "</TD>    <TD align=center width=150><b>" + t.secondTitle + "</TD>  </TR>";
    EXPECT_EQ(utf8.substr(0, head.size()), head);

    const std::string redLine = "  <tr><td height=2 colspan=1 bgcolor=red></td><td bgcolor=red></td></tr>";
    const std::string spacer = "  <tr><td height=5 colspan=1></td><td></td></tr>";
    std::string body = redLine + spacer;
    for (const auto& [key, value] : t.rows)
        body += "  <TR>    <TD>" + key + "</TD>    <TD align=center>" + value + "</TD>  </TR>";
    body += spacer + redLine + "</TABLE>";
    // The remainder must match exactly, so nothing may follow the closing TABLE tag.
    EXPECT_EQ(utf8.substr(head.size()), body);
}

// The case name becomes the test's suffix, for example
// Reference/BuiltInTable.IsOneGbkLineOfTheExactSize/InterruptVectors.
INSTANTIATE_TEST_SUITE_P(Reference, BuiltInTable, ::testing::ValuesIn(tableCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
