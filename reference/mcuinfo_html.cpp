/*
 * Builds the two fixed reference tables as one-line HTML. Each public function hands a heading,
 * two column titles and its rows to twoColumnTable, which writes the whole page in UTF-8 and
 * converts it to GBK once at the end. Nothing is kept between calls, so each call builds its text
 * anew.
 */
#include "reference/mcuinfo_html.h"

#include "platform/codepage936.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

using Row = std::pair<std::string_view, std::string_view>;

// The texts are written in UTF-8 here and turned into GBK once, as the browser reads them.
std::string twoColumnTable(std::string_view heading, std::string_view firstTitle, std::string_view secondTitle,
                           const std::vector<Row>& rows)
{
    // The red rule between the columns spans every row: both red lines, the header, the two
    // spacer rows and the data rows.
    const std::string ruleRows = std::to_string(rows.size() + 6);
    // Rows after the first carry only two cells, since the rule cell opened in the first row with
    // its rowspan fills the middle column for all of them.
    const std::string redLine = "  <tr><td height=2 colspan=1 bgcolor=red></td><td bgcolor=red></td></tr>";
    const std::string spacer = "  <tr><td height=5 colspan=1></td><td></td></tr>";

    std::string html;
    html += "<center><h3>";
    html += heading;
    html += "</h3>";
    html += "<TABLE border=0 width=400 cellspacing=0 cellpadding=0>";
    // The six rows added to the data rows are this red row, the header, the two red lines below
    // and the two spacers. So the five interrupt rows give rowspan=11, and the sixteen register
    // rows give rowspan=22.
    html += "  <tr bgcolor=red><td height=2 colspan=1></td><TD rowspan=" + ruleRows +
            " width=2 bgcolor=red></td><td></td></tr>";
    html += "  <TR bgcolor=#FFFFCC>";
    html += "    <TD align=center height=25 width=200><b>";
    html += firstTitle;
    html += "</TD>";
    html += "    <TD align=center width=150><b>";
    html += secondTitle;
    html += "</TD>";
    html += "  </TR>";
    html += redLine;
    html += spacer;
    // Rows go in the order given, key on the left and value centred. Both are put in as they
    // stand, so a text holding markup characters acts as markup.
    for (const auto& [key, value] : rows) {
        html += "  <TR>";
        html += "    <TD>";
        html += key;
        html += "</TD>";
        html += "    <TD align=center>";
        html += value;
        html += "</TD>";
        html += "  </TR>";
    }
    html += spacer;
    html += redLine;
    html += "</TABLE>";
    return gbkFromUtf8(html);
}

} // namespace

std::string InterruptVectorHtml()
{
    return twoColumnTable("中断向量表", "中断源", "向量地址",
                          {
                              {"外部中断0 (INIT0) (IE0)", "0003H"},
                              {"定时/计数器0 (TF0)", "000BH"},
                              {"外部中断1 (INIT1) (IE1)", "0013H"},
                              {"定时/计数器1 (TF1)", "001BH"},
                              {"串行通讯 (RI+TI)", "0023H"},
                          });
}

std::string RegisterResetHtml()
{
    return twoColumnTable("寄存器复位值", "寄存器", "数据值",
                          {
                              {"PC", "0000H"},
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
                              {"PCON", "0"},
                          });
}
