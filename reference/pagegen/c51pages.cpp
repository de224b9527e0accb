// The two C51 pages: the keywords of C51 (those of C and the 8051 extensions) and the precedence
// and grouping of the C operators.

#include "reference/pagegen/pagemarkup.h"
#include "reference/pagegen/referencepages.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// A leading blank lets this be appended directly inside a TD tag, as Cell attributes expect.
const char* const kCentred = " align=center";

struct Keyword {
    const char* word;
    const char* meaning;
};

// The title lines become one cell, joined by <br>, that spans the rows of all the category's
// keywords.
struct Category {
    std::vector<std::string> title; // one entry per line of the cell
    std::vector<Keyword> keywords;
};

// Each keyword gives one data row. Only the first row of a category carries the category cell,
// with rows set to the keyword count. For example, the five storage keywords give a cell with rows
// 5, which table() writes as rowspan=9, covering the five rows and the four lines between them.
ReferencePage keywords()
{
    const std::vector<Category> categories = {
        {{"程序语句"},
         {
             {"break", "跳出最内层的循环或switch语句"},
             {"case", "switch语句中的分支标号"},
             {"continue", "结束本次循环，转去判断是否执行下一次循环"},
             {"default", "switch语句中其余情况的分支"},
             {"do", "构成do-while循环结构"},
             {"else", "构成if-else选择结构"},
             {"for", "构成for循环结构"},
             {"goto", "无条件转到标号处"},
             {"if", "构成if或if-else选择结构"},
             {"return", "从函数返回，可带回一个值"},
             {"switch", "构成switch多分支选择结构"},
             {"while", "构成while或do-while循环结构"},
         }},
        {{"存储类型", "说明"},
         {
             {"auto", "自动变量，函数内局部变量的缺省存储类型"},
             {"const", "说明其值在程序执行中不可改变的对象"},
             {"extern", "说明在别的文件中定义的全局变量或函数"},
             {"register", "建议把变量放在CPU的寄存器中"},
             {"static", "静态变量：局部时其值在调用之间保持，全局时只在本文件内可见"},
         }},
        {{"数据类型", "说明"},
         {
             {"char", "字符型，1个字节"},
             {"double", "双精度浮点型，C51中与float相同，4个字节"},
             {"enum", "枚举类型"},
             {"float", "单精度浮点型，4个字节"},
             {"int", "整型，C51中为2个字节"},
             {"long", "长整型，4个字节"},
             {"short", "短整型，C51中为2个字节"},
             {"signed", "有符号数，最高位为符号位"},
             {"struct", "结构体类型"},
             {"typedef", "为数据类型另取一个名字"},
             {"union", "共用体（联合）类型"},
             {"unsigned", "无符号数"},
             {"void", "无类型：函数没有返回值或没有参数"},
             {"volatile", "说明变量可被程序以外的因素（硬件、中断）改变，每次使用都重新读取"},
         }},
        {{"运算符"},
         {
             {"sizeof", "求数据类型或变量所占的字节数"},
         }},
        {{"位标量", "声明"},
         {
             {"bit", "声明位变量或返回位值的函数，位于片内RAM的位寻址区（20H～2FH）"},
             {"sbit", "声明可位寻址的特殊功能寄存器或bdata变量中的一位"},
         }},
        {{"特殊功能", "寄存器"},
         {
             {"sfr", "声明8位特殊功能寄存器（地址80H～FFH）"},
             {"sfr16", "声明16位特殊功能寄存器（如DPTR）"},
         }},
        {{"存储器", "类型说明"},
         {
             {"data", "直接寻址的片内数据存储器（低128字节）"},
             {"bdata", "可位寻址的片内数据存储器（20H～2FH）"},
             {"idata", "间接寻址的片内数据存储器（可达256字节）"},
             {"pdata", "分页寻址的片外数据存储器（一页256字节，用MOVX @Ri访问）"},
             {"xdata", "片外数据存储器（64KB，用MOVX @DPTR访问）"},
             {"code", "程序存储器（64KB，用MOVC访问），存放常量表"},
         }},
        {{"中断函数声明"},
         {
             {"interrupt", "把函数定义为中断服务函数，后跟中断号，如interrupt 1为定时器0中断"},
         }},
        {{"再入函数声明"},
         {
             {"reentrant", "把函数定义为再入（可重入）函数"},
         }},
        {{"寄存器组定义"},
         {
             {"using", "指定函数使用的工作寄存器组（0～3）"},
         }},
    };

    std::vector<DataRow> rows;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const Category& category = categories[c];
        // The second, fourth, sixth and eighth category cells stand out in the header's colour.
        const bool marked = c == 1 || c == 3 || c == 5 || c == 7;
        // Every category cell is centred; the marked ones also get the pale yellow background.
        const std::string attributes = std::string(kCentred) + (marked ? " bgcolor=#FFFFCC" : "");
        for (std::size_t k = 0; k < category.keywords.size(); ++k) {
            DataRow row;
            // Later rows of the category name only columns 1 and 2, because table() rejects a cell
            // in a column that a spanning cell still covers.
            if (k == 0)
                row.push_back({0, attributes, htmlLines(category.title), static_cast<int>(category.keywords.size())});
            row.push_back({1, kCentred, escapeHtml(category.keywords[k].word)});
            row.push_back({2, "", escapeHtml(category.keywords[k].meaning)});
            rows.push_back(row);
        }
    }
    PageMarkup page("C51关键字");
    page.table({{"类别", 120}, {"关键字", 100}, {"说明", 250}}, rows);
    // The stored name is "C51_KEY". The faults travel with the page, so a page whose cells did not
    // fit is reported instead of written.
    return {"C51_KEY", page.text(false), page.faults()};
}

// Each operator fills three cells: group in column 1, name in column 2 and symbol in column 3.
struct Operator {
    const char* symbol;
    const char* group;
    const char* name;
};

// The level-number cell spans one level's operators. The grouping cell spans a whole run of
// consecutive levels that group alike, so its row count can exceed a single level's.
ReferencePage operators()
{
    const char* const leftToRight = "从左至右";
    const char* const rightToLeft = "从右至左";
    // Levels from the highest; C groups the unary, conditional and assignment operators from the
    // right and all others from the left.
    const std::vector<std::pair<const char*, std::vector<Operator>>> levels = {
        {leftToRight,
         {
             {"()", "括号、函数", "圆括号、函数调用"},
             {"[]", "数组", "下标"},
             {"->或.", "结构、联合", "成员选择"},
         }},
        {rightToLeft,
         {
             {"!", "逻辑", "逻辑非"},
             {"~", "位运算", "按位取反"},
             {"++", "增量", "自增1"},
             {"--", "减量", "自减1"},
             {"&", "指针", "取地址"},
             {"*", "指针", "取内容"},
             {"-", "算术", "负号"},
             {"sizeof", "长度计算", "求字节数"},
         }},
        {leftToRight,
         {
             {"*", "算术", "乘"},
             {"/", "算术", "除"},
             {"%", "算术", "求余"},
         }},
        {leftToRight,
         {
             {"+", "算术", "加"},
             {"-", "算术", "减"},
         }},
        {leftToRight,
         {
             {"<<", "位运算", "左移"},
             {">>", "位运算", "右移"},
         }},
        {leftToRight,
         {
             {">=", "关系", "大于等于"},
             {">", "关系", "大于"},
             {"<=", "关系", "小于等于"},
             {"<", "关系", "小于"},
         }},
        {leftToRight,
         {
             {"==", "关系", "等于"},
             {"!=", "关系", "不等于"},
         }},
        {leftToRight, {{"&", "位运算", "按位与"}}},
        {leftToRight, {{"^", "位运算", "按位异或"}}},
        {leftToRight, {{"|", "位运算", "按位或"}}},
        {leftToRight, {{"&&", "逻辑", "逻辑与"}}},
        {leftToRight, {{"||", "逻辑", "逻辑或"}}},
        {rightToLeft, {{"?:", "条件", "条件运算"}}},
        {rightToLeft,
         {
             {"=", "赋值", "赋值"},
             {"OP=", "赋值", "复合赋值"},
         }},
        {leftToRight, {{",", "逗号", "逗号运算"}}},
    };

    std::vector<DataRow> rows;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        // Each grouping is compared as a std::string, so runs are found by text rather than by
        // pointer.
        const auto& [grouping, ops] = levels[l];
        // One grouping cell spans each run of levels that group alike.
        int runRows = 0;
        // A run starts at level 0 or where the grouping differs from the level before. Later
        // levels of the run keep runRows at 0 and add no grouping cell. For example, the run from
        // level 3 through level 12 adds 3+2+2+4+2+1+1+1+1+1 = 18 rows.
        if (l == 0 || std::string(levels[l - 1].first) != grouping)
            for (std::size_t m = l; m < levels.size() && std::string(levels[m].first) == grouping; ++m)
                runRows += static_cast<int>(levels[m].second.size());
        for (std::size_t o = 0; o < ops.size(); ++o) {
            DataRow row;
            if (o == 0)
                row.push_back({0, kCentred, std::to_string(l + 1), static_cast<int>(ops.size())});
            row.push_back({1, kCentred, escapeHtml(ops[o].group)});
            row.push_back({2, kCentred, escapeHtml(ops[o].name)});
            row.push_back({3, kCentred, escapeHtml(ops[o].symbol)});
            // The grouping cell starts only on the first operator row of a run's first level.
            if (o == 0 && runRows > 0)
                row.push_back({4, kCentred, escapeHtml(grouping), runRows});
            rows.push_back(row);
        }
    }
    PageMarkup page("运算符优先级及结合性");
    page.table({{"级别", 50}, {"类别", 100}, {"名称", 100}, {"运算符", 60}, {"结合性", 70}}, rows);
    return {"C51_SYMBOL", page.text(false), page.faults()};
}

} // namespace

std::vector<ReferencePage> c51Pages()
{
    // Keywords come before operators, so the pages keep that order in referencePages().
    return {keywords(), operators()};
}
