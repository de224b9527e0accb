// The seven assembler pages. Byte counts and machine cycles are those of the MCS-51 instruction
// set; the tests assemble and simulate every form to hold them to it.

#include "reference/pagegen/pagemarkup.h"
#include "reference/pagegen/referencepages.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Heading of each of the five instruction pages; mnemonicOverview writes the same text out itself
// rather than using this constant.
const char* const kInstructionHeading = "51汇编指令";
// Attribute text for the description column of every table in this file; like the align texts
// passed with the rows, it starts with a space.
const char* const kDescriptionStyle = " style=\"font-size:12px\"";

// One row of an instruction page. The form is escaped into the first column, formula and
// explanation become two lines of the second, and bytes and cycles are printed as decimal numbers
// in the centred third and fourth.
struct Instruction {
    std::string form;
    std::string formula;
    std::string explanation;
    int bytes;
    int cycles;
};

// Builds one page: the heading, the group title, then one table. Its four column titles and widths
// (160, 250, 45 and 45) match the column indexes 0 to 3 of each row, and the page's text and
// faults go into the result under the given name.
ReferencePage instructionPage(const char* name, const char* group, const std::vector<Instruction>& instructions)
{
    PageMarkup page(kInstructionHeading);
    page.groupTitle(group);
    std::vector<DataRow> rows;
    for (const Instruction& i : instructions)
        rows.push_back({
            {0, "", escapeHtml(i.form)},
            {1, kDescriptionStyle, htmlLines({i.formula, i.explanation})},
            {2, " align=center", std::to_string(i.bytes)},
            {3, " align=center", std::to_string(i.cycles)},
        });
    page.table({{"指令格式", 160}, {"功能描述", 250}, {"字节", 45}, {"周期", 45}}, rows);
    return {name, page.text(false), page.faults()};
}

// Rows appear on the page in this order. An 8-bit immediate or direct operand adds a byte to the
// register form, as MOV A,Rn (1) beside MOV A,#data (2), and two such operands make three, as MOV
// direct,#data.
const std::vector<Instruction> kDataTransfer = {
    {"MOV A,Rn", "(Rn)→(A)", "寄存器Rn的内容送累加器A，影响P", 1, 1},
    {"MOV Rn,A", "(A)→(Rn)", "累加器A的内容送寄存器Rn", 1, 1},
    {"MOV A,@Ri", "((Ri))→(A)", "以Ri（i=0、1）的内容为地址的片内RAM单元的内容送A，影响P", 1, 1},
    {"MOV @Ri,A", "(A)→((Ri))", "A的内容送以Ri的内容为地址的片内RAM单元", 1, 1},
    {"MOV A,#data", "data→(A)", "8位立即数送A，影响P", 2, 1},
    {"MOV A,direct", "(direct)→(A)", "直接地址单元（片内RAM或特殊功能寄存器）的内容送A，影响P", 2, 1},
    {"MOV direct,A", "(A)→(direct)", "A的内容送直接地址单元", 2, 1},
    {"MOV Rn,#data", "data→(Rn)", "8位立即数送寄存器Rn", 2, 1},
    {"MOV direct,#data", "data→(direct)", "8位立即数送直接地址单元", 3, 2},
    {"MOV @Ri,#data", "data→((Ri))", "8位立即数送以Ri的内容为地址的片内RAM单元", 2, 1},
    {"MOV direct,Rn", "(Rn)→(direct)", "寄存器Rn的内容送直接地址单元", 2, 2},
    {"MOV Rn,direct", "(direct)→(Rn)", "直接地址单元的内容送寄存器Rn", 2, 2},
    {"MOV direct,@Ri", "((Ri))→(direct)", "以Ri的内容为地址的片内RAM单元的内容送直接地址单元", 2, 2},
    {"MOV @Ri,direct", "(direct)→((Ri))", "直接地址单元的内容送以Ri的内容为地址的片内RAM单元", 2, 2},
    {"MOV direct2,direct1", "(direct1)→(direct2)",
     "源单元direct1的内容送目的单元direct2；机器码为85H、源地址、目的地址（源地址在前）", 3, 2},
    {"MOV DPTR,#data16", "dataH→(DPH)，dataL→(DPL)", "16位立即数送数据指针DPTR：高8位送DPH，低8位送DPL", 3, 2},
    {"MOVX A,@Ri", "((Ri))→(A)", "读片外RAM：以Ri的内容为低8位地址（高8位地址为P2的内容）的片外RAM单元的内容送A，影响P",
     1, 2},
    {"MOVX @Ri,A", "(A)→((Ri))", "写片外RAM：A的内容送以Ri的内容为低8位地址（高8位地址为P2的内容）的片外RAM单元", 1, 2},
    {"MOVX A,@DPTR", "((DPTR))→(A)", "读片外RAM：以DPTR的内容为16位地址的片外RAM单元的内容送A，影响P", 1, 2},
    {"MOVX @DPTR,A", "(A)→((DPTR))", "写片外RAM：A的内容送以DPTR的内容为16位地址的片外RAM单元", 1, 2},
    {"MOVC A,@A+DPTR", "((A)+(DPTR))→(A)", "查表：以DPTR为基址、A为变址，程序存储器单元的内容送A，影响P", 1, 2},
    {"MOVC A,@A+PC", "(PC)+1→(PC)，((A)+(PC))→(A)",
     "查表：以下一条指令的地址为基址、A为变址，程序存储器单元的内容送A，表格须在本指令之后256字节以内，影响P", 1, 2},
    {"XCH A,Rn", "(A)←→(Rn)", "A与寄存器Rn的内容互换，影响P", 1, 1},
    {"XCH A,@Ri", "(A)←→((Ri))", "A与以Ri的内容为地址的片内RAM单元的内容互换，影响P", 1, 1},
    {"XCH A,direct", "(A)←→(direct)", "A与直接地址单元的内容互换，影响P", 2, 1},
    {"XCHD A,@Ri", "(A)3~0←→((Ri))3~0", "A的低4位与以Ri的内容为地址的片内RAM单元的低4位互换，两者的高4位不变，影响P", 1,
     1},
    {"SWAP A", "(A)3~0←→(A)7~4", "A的高4位与低4位互换，不影响标志位", 1, 1},
    {"POP direct", "((SP))→(direct)，(SP)-1→(SP)", "出栈：栈顶单元的内容送直接地址单元，然后SP减1", 2, 2},
    {"PUSH direct", "(SP)+1→(SP)，(direct)→((SP))", "入栈：SP先加1，再把直接地址单元的内容送入SP所指的栈顶单元", 2, 2},
};

// The forms of ADD, ADDC and SUBB follow one pattern: Rn and @Ri take one byte, direct and #data
// two. MUL AB and DIV AB are the only four-cycle entries on any page.
const std::vector<Instruction> kArithmetic = {
    {"ADD A,Rn", "(A)+(Rn)→(A)", "A与寄存器Rn的内容相加，和送A；影响CY、AC、OV、P", 1, 1},
    {"ADD A,@Ri", "(A)+((Ri))→(A)", "A与以Ri的内容为地址的片内RAM单元的内容相加，和送A；影响CY、AC、OV、P", 1, 1},
    {"ADD A,direct", "(A)+(direct)→(A)", "A与直接地址单元的内容相加，和送A；影响CY、AC、OV、P", 2, 1},
    {"ADD A,#data", "(A)+data→(A)", "A与8位立即数相加，和送A；影响CY、AC、OV、P", 2, 1},
    {"ADDC A,Rn", "(A)+(Rn)+(CY)→(A)", "A、寄存器Rn的内容与进位位CY相加，和送A；影响CY、AC、OV、P", 1, 1},
    {"ADDC A,@Ri", "(A)+((Ri))+(CY)→(A)",
     "A、以Ri的内容为地址的片内RAM单元的内容与进位位CY相加，和送A；影响CY、AC、OV、P", 1, 1},
    {"ADDC A,#data", "(A)+data+(CY)→(A)", "A、8位立即数与进位位CY相加，和送A；影响CY、AC、OV、P", 2, 1},
    {"ADDC A,direct", "(A)+(direct)+(CY)→(A)", "A、直接地址单元的内容与进位位CY相加，和送A；影响CY、AC、OV、P", 2, 1},
    {"INC A", "(A)+1→(A)", "A的内容加1，只影响P", 1, 1},
    {"INC Rn", "(Rn)+1→(Rn)", "寄存器Rn的内容加1（FFH加1得00H），不影响标志位", 1, 1},
    {"INC direct", "(direct)+1→(direct)", "直接地址单元的内容加1，不影响标志位", 2, 1},
    {"INC @Ri", "((Ri))+1→((Ri))", "以Ri的内容为地址的片内RAM单元的内容加1，不影响标志位", 1, 1},
    {"INC DPTR", "(DPTR)+1→(DPTR)", "16位数据指针加1（DPL由FFH变为00H时DPH加1），不影响标志位", 1, 2},
    {"DA A", "若(A)3~0>9或(AC)=1，则(A)+06H→(A)；若(A)7~4>9或(CY)=1，则(A)+60H→(A)",
     "对两个压缩BCD数相加（ADD、ADDC）后A中的和作十进制调整；调整产生进位时CY置1（CY不被清0），影响P；"
     "不能直接用于减法",
     1, 1},
    {"SUBB A,Rn", "(A)-(CY)-(Rn)→(A)",
     "A减去进位位CY和寄存器Rn的内容，差送A；影响CY、AC、OV、P；不带借位的减法须先用CLR C清CY", 1, 1},
    {"SUBB A,@Ri", "(A)-(CY)-((Ri))→(A)",
     "A减去进位位CY和以Ri的内容为地址的片内RAM单元的内容，差送A；影响CY、AC、OV、P", 1, 1},
    {"SUBB A,#data", "(A)-(CY)-data→(A)", "A减去进位位CY和8位立即数，差送A；影响CY、AC、OV、P", 2, 1},
    {"SUBB A,direct", "(A)-(CY)-(direct)→(A)", "A减去进位位CY和直接地址单元的内容，差送A；影响CY、AC、OV、P", 2, 1},
    {"DEC A", "(A)-1→(A)", "A的内容减1，只影响P", 1, 1},
    {"DEC Rn", "(Rn)-1→(Rn)", "寄存器Rn的内容减1（00H减1得FFH），不影响标志位", 1, 1},
    {"DEC @Ri", "((Ri))-1→((Ri))", "以Ri的内容为地址的片内RAM单元的内容减1，不影响标志位", 1, 1},
    {"DEC direct", "(direct)-1→(direct)", "直接地址单元的内容减1，不影响标志位", 2, 1},
    {"MUL AB", "(A)×(B)→(B)15~8，(A)7~0",
     "A与B中的无符号数相乘，积的高8位送B、低8位送A；CY清0，积大于FFH时OV置1，否则OV清0；影响P", 1, 4},
    {"DIV AB", "(A)÷(B)：商→(A)，余数→(B)",
     "A中的无符号数除以B中的无符号数，商送A、余数送B；CY、OV清0，除数为0时OV置1、A和B的结果不定；影响P", 1, 4},
};

// ANL, ORL and XRL share their six forms; only the operation and its usual purpose differ.
std::vector<Instruction> logicForms(const std::string& mnemonic, const std::string& op, const std::string& verb,
                                    const std::string& use)
{
    // With ANL, ∧ and 相与 the first form reads ANL A,Rn with formula (A)∧(Rn)→(A). The use text
    // goes only into the last form, direct,#data, the one of the six with three bytes and two
    // cycles.
    return {
        {mnemonic + " A,Rn", "(A)" + op + "(Rn)→(A)", "A与寄存器Rn的内容按位" + verb + "，结果送A，影响P", 1, 1},
        {mnemonic + " A,@Ri", "(A)" + op + "((Ri))→(A)",
         "A与以Ri的内容为地址的片内RAM单元的内容按位" + verb + "，结果送A，影响P", 1, 1},
        {mnemonic + " A,#data", "(A)" + op + "data→(A)", "A与8位立即数按位" + verb + "，结果送A，影响P", 2, 1},
        {mnemonic + " A,direct", "(A)" + op + "(direct)→(A)", "A与直接地址单元的内容按位" + verb + "，结果送A，影响P",
         2, 1},
        {mnemonic + " direct,A", "(direct)" + op + "(A)→(direct)",
         "直接地址单元与A的内容按位" + verb + "，结果送直接地址单元；对端口操作时读的是端口锁存器", 2, 1},
        {mnemonic + " direct,#data", "(direct)" + op + "data→(direct)",
         "直接地址单元的内容与8位立即数按位" + verb + "，结果送直接地址单元，" + use, 3, 2},
    };
}

// Gathers the 24 rows of the logic page: the six forms each of ANL, ORL and XRL in that order,
// then the six rotate, complement and clear forms.
std::vector<Instruction> logicInstructions()
{
    std::vector<Instruction> all;
    // The braced list holds three vectors, all built by logicForms before the loop starts; their
    // rows are copied into all.
    for (auto& group :
         {logicForms("ANL", "∧", "相与", "常用于把指定位清0"), logicForms("ORL", "∨", "相或", "常用于把指定位置1"),
          logicForms("XRL", "⊕", "异或", "常用于把指定位取反")})
        all.insert(all.end(), group.begin(), group.end());
    const std::vector<Instruction> rest = {
        {"RL A", "(A)n→(A)n+1，(A)7→(A)0", "A的内容循环左移一位，不影响CY", 1, 1},
        {"RLC A", "(A)n→(A)n+1，(A)7→(CY)，(CY)→(A)0", "A的内容连同进位位CY循环左移一位；影响CY、P", 1, 1},
        {"RR A", "(A)n+1→(A)n，(A)0→(A)7", "A的内容循环右移一位，不影响CY", 1, 1},
        {"RRC A", "(A)n+1→(A)n，(A)0→(CY)，(CY)→(A)7", "A的内容连同进位位CY循环右移一位；影响CY、P", 1, 1},
        {"CPL A", "/(A)→(A)", "A的内容按位取反，不影响CY、AC、OV", 1, 1},
        {"CLR A", "0→(A)", "A清0，P随之为0，不影响CY、AC、OV", 1, 1},
    };
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

// Ends with a full-width comma so that it sits between the PC step and the target step of ACALL
// and LCALL; as a plain pointer it can be joined only after a std::string start.
const char* const kCallPush = "(SP)+1→(SP)，(PC)7~0→((SP))，(SP)+1→(SP)，(PC)15~8→((SP))，";
// Used whole as the formula of both RET and RETI: the high byte of the return address is popped
// first, the reverse of the order in which kCallPush pushes it.
const char* const kReturnPop = "((SP))→(PC)15~8，(SP)-1→(SP)，((SP))→(PC)7~0，(SP)-1→(SP)";

// Each relative jump adds to PC the length of the instruction itself, so the 2 or 3 in a formula
// matches its bytes field, as SJMP (PC)+2 with 2 bytes and CJNE (PC)+3 with 3.
const std::vector<Instruction> kControlTransfer = {
    {"ACALL addr11", std::string("(PC)+2→(PC)，") + kCallPush + "addr10~0→(PC)10~0",
     "绝对调用：返回地址压栈后转子程序；子程序入口须与下一条指令在同一2KB页内", 2, 2},
    {"AJMP addr11", "(PC)+2→(PC)，addr10~0→(PC)10~0", "绝对转移：目标地址须与下一条指令在同一2KB页内", 2, 2},
    {"LCALL addr16", std::string("(PC)+3→(PC)，") + kCallPush + "addr16→(PC)",
     "长调用：返回地址压栈后转子程序，可调用64KB程序存储器内任何地方的子程序", 3, 2},
    {"LJMP addr16", "addr16→(PC)", "长转移：转到64KB程序存储器内的任何地方", 3, 2},
    {"SJMP rel", "(PC)+2+rel→(PC)", "短转移：rel为带符号的8位偏移量，目标在下一条指令地址的-128～+127字节范围内", 2, 2},
    {"JMP @A+DPTR", "(A)+(DPTR)→(PC)", "间接转移（散转）：以DPTR为基址、A为变址；A和DPTR不变，不影响标志位", 1, 2},
    {"RET", kReturnPop, "子程序返回：从堆栈弹出返回地址送PC", 1, 2},
    {"RETI", kReturnPop, "中断返回：从堆栈弹出返回地址送PC，并清除相应的中断优先级状态，使同级或低级中断可再被响应", 1,
     2},
    {"JZ rel", "若(A)=0，则(PC)+2+rel→(PC)；否则(PC)+2→(PC)", "A为0则转移，A不变，不影响标志位", 2, 2},
    {"JNZ rel", "若(A)≠0，则(PC)+2+rel→(PC)；否则(PC)+2→(PC)", "A不为0则转移，A不变，不影响标志位", 2, 2},
    {"CJNE A,#data,rel", "若(A)≠data，则(PC)+3+rel→(PC)；否则(PC)+3→(PC)",
     "A与立即数不相等则转移；(A)<data时CY置1，否则CY清0（无符号比较），操作数不变", 3, 2},
    {"CJNE A,direct,rel", "若(A)≠(direct)，则(PC)+3+rel→(PC)；否则(PC)+3→(PC)",
     "A与直接地址单元的内容不相等则转移；(A)<(direct)时CY置1，否则CY清0，操作数不变", 3, 2},
    {"CJNE Rn,#data,rel", "若(Rn)≠data，则(PC)+3+rel→(PC)；否则(PC)+3→(PC)",
     "寄存器Rn与立即数不相等则转移；(Rn)<data时CY置1，否则CY清0，操作数不变", 3, 2},
    {"CJNE @Ri,#data,rel", "若((Ri))≠data，则(PC)+3+rel→(PC)；否则(PC)+3→(PC)",
     "以Ri的内容为地址的片内RAM单元与立即数不相等则转移；((Ri))<data时CY置1，否则CY清0，操作数不变", 3, 2},
    {"DJNZ Rn,rel", "(Rn)-1→(Rn)；若(Rn)≠0，则(PC)+2+rel→(PC)；否则(PC)+2→(PC)",
     "寄存器Rn减1，不为0则转移，常用于循环计数；不影响标志位", 2, 2},
    {"DJNZ direct,rel", "(direct)-1→(direct)；若(direct)≠0，则(PC)+3+rel→(PC)；否则(PC)+3→(PC)",
     "直接地址单元减1，不为0则转移；不影响标志位", 3, 2},
    {"NOP", "(PC)+1→(PC)", "空操作，占用一个机器周期，常用于短延时", 1, 1},
};

// Forms on CY alone take one byte and those with one bit or rel operand take two. JB, JNB and JBC,
// with both, take three, matching the (PC)+3 in their formulas.
const std::vector<Instruction> kBoolean = {
    {"MOV C,bit", "(bit)→(CY)", "指定位的状态送进位位CY", 2, 1},
    {"MOV bit,C", "(CY)→(bit)", "进位位CY的状态送指定位", 2, 2},
    {"CLR C", "0→(CY)", "进位位CY清0", 1, 1},
    {"CLR bit", "0→(bit)", "指定位清0", 2, 1},
    {"CPL C", "/(CY)→(CY)", "进位位CY取反", 1, 1},
    {"CPL bit", "/(bit)→(bit)", "指定位取反", 2, 1},
    {"SETB C", "1→(CY)", "进位位CY置1", 1, 1},
    {"SETB bit", "1→(bit)", "指定位置1", 2, 1},
    {"ANL C,bit", "(CY)∧(bit)→(CY)", "CY与指定位相与，结果送CY", 2, 2},
    {"ANL C,/bit", "(CY)∧/(bit)→(CY)", "CY与指定位的反相与，结果送CY，指定位本身不变", 2, 2},
    {"ORL C,bit", "(CY)∨(bit)→(CY)", "CY与指定位相或，结果送CY", 2, 2},
    {"ORL C,/bit", "(CY)∨/(bit)→(CY)", "CY与指定位的反相或，结果送CY，指定位本身不变", 2, 2},
    {"JC rel", "若(CY)=1，则(PC)+2+rel→(PC)；否则(PC)+2→(PC)", "CY为1则转移", 2, 2},
    {"JNC rel", "若(CY)=0，则(PC)+2+rel→(PC)；否则(PC)+2→(PC)", "CY为0则转移", 2, 2},
    {"JB bit,rel", "若(bit)=1，则(PC)+3+rel→(PC)；否则(PC)+3→(PC)", "指定位为1则转移，该位不变", 3, 2},
    {"JNB bit,rel", "若(bit)=0，则(PC)+3+rel→(PC)；否则(PC)+3→(PC)", "指定位为0则转移，该位不变", 3, 2},
    {"JBC bit,rel", "若(bit)=1，则0→(bit)，(PC)+3+rel→(PC)；否则(PC)+3→(PC)", "指定位为1则把该位清0并转移", 3, 2},
};

// One line of the overview page; both texts are escaped into a two-column row.
struct Mnemonic {
    const char* name; // with its English name, as "ADDC(Add with Carry)"
    const char* meaning;
};

// Builds the ASM51 page: a group title and a two-column table for each section, in the order of
// sections.
ReferencePage mnemonicOverview()
{
    // The counts in the section titles are written by hand, not taken from the lists, which hold
    // 7, 8, 10, 17 and 1 entries; a change to a list needs its title changed too.
    const std::vector<std::pair<const char*, std::vector<Mnemonic>>> sections = {
        {"1、数据传送类指令（7种助记符）",
         {
             {"MOV(Move)", "片内RAM、特殊功能寄存器之间的数据传送"},
             {"MOVC(Move Code)", "读程序存储器（查表）"},
             {"MOVX(Move External)", "片外数据存储器的读写"},
             {"XCH(Exchange)", "字节交换"},
             {"XCHD(Exchange low-order Digit)", "低半字节交换"},
             {"PUSH(Push onto Stack)", "入栈"},
             {"POP(Pop from Stack)", "出栈"},
         }},
        {"2、算术运算类指令（8种助记符）",
         {
             {"ADD(Addition)", "加法"},
             {"ADDC(Add with Carry)", "带进位加法"},
             {"SUBB(Subtract with Borrow)", "带借位减法"},
             {"DA(Decimal Adjust)", "十进制调整"},
             {"INC(Increment)", "加1"},
             {"DEC(Decrement)", "减1"},
             {"MUL(Multiplication)", "乘法"},
             {"DIV(Division)", "除法"},
         }},
        {"3、逻辑运算类指令（10种助记符）",
         {
             {"ANL(AND Logic)", "逻辑与"},
             {"ORL(OR Logic)", "逻辑或"},
             {"XRL(Exclusive-OR Logic)", "逻辑异或"},
             {"CLR(Clear)", "清0"},
             {"CPL(Complement)", "取反"},
             {"RL(Rotate Left)", "循环左移"},
             {"RLC(Rotate Left through the Carry flag)", "带进位循环左移"},
             {"RR(Rotate Right)", "循环右移"},
             {"RRC(Rotate Right through the Carry flag)", "带进位循环右移"},
             {"SWAP(Swap)", "A的高低半字节交换"},
         }},
        {"4、控制转移类指令（17种助记符）",
         {
             {"ACALL(Absolute subroutine Call)", "绝对调用（2KB页内）"},
             {"LCALL(Long subroutine Call)", "长调用（64KB范围）"},
             {"RET(Return from subroutine)", "子程序返回"},
             {"RETI(Return from Interrupt)", "中断返回"},
             {"SJMP(Short Jump)", "短转移（-128～+127字节）"},
             {"AJMP(Absolute Jump)", "绝对转移（2KB页内）"},
             {"LJMP(Long Jump)", "长转移（64KB范围）"},
             {"CJNE(Compare and Jump if Not Equal)", "比较不相等则转移"},
             {"DJNZ(Decrement and Jump if Not Zero)", "减1不为0则转移"},
             {"JZ(Jump if Zero)", "A为0则转移"},
             {"JNZ(Jump if Not Zero)", "A不为0则转移"},
             {"JC(Jump if Carry)", "CY为1则转移"},
             {"JNC(Jump if Not Carry)", "CY为0则转移"},
             {"JB(Jump if Bit set)", "指定位为1则转移"},
             {"JNB(Jump if Bit Not set)", "指定位为0则转移"},
             {"JBC(Jump if Bit set and Clear bit)", "指定位为1则转移，并把该位清0"},
             {"NOP(No Operation)", "空操作"},
         }},
        {"5、位操作指令（1种助记符）",
         {
             {"SETB(Set Bit)", "置位（置1）"},
         }},
    };

    PageMarkup page("51汇编指令");
    for (std::size_t s = 0; s < sections.size(); ++s) {
        // A break goes between sections only, none before the first or after the last.
        if (s > 0)
            page.lineBreak();
        page.groupTitle(sections[s].first);
        std::vector<DataRow> rows;
        for (const Mnemonic& m : sections[s].second)
            rows.push_back({{0, "", escapeHtml(m.name)}, {1, kDescriptionStyle, escapeHtml(m.meaning)}});
        // Every section gets its own table with the same titles and widths, 240 and 250.
        page.table({{"指令", 240}, {"功能描述", 250}}, rows);
    }
    return {"ASM51", page.text(true), page.faults()};
}

// One row of the directives page; a null example leaves the description as the meaning alone.
struct Directive {
    const char* form;
    const char* meaning;
    const char* example; // nullptr: none
};

ReferencePage directives()
{
    // Eight entries, as the page heading says; the heading is not derived from the size of this
    // list.
    const Directive list[] = {
        {"ORG 16位地址", "指定其后的程序或数据在程序存储器中的起始地址", nullptr},
        {"[标号:] DB 字节数据项表",
         "从标号所指的地址起在程序存储器中依次存放字节数据，可以是数值或用单引号括起的字符串", "TAB: DB 12H,34H,'A'"},
        {"[标号:] DW 双字节数据项表", "从标号所指的地址起在程序存储器中依次存放16位数据，高8位在前、低8位在后",
         "TAB2: DW 1234H"},
        {"名字 EQU 表达式 或名字=表达式", "把表达式的值赋给名字，程序中用到该名字即代表这个值；名字不能重复定义",
         "COUNT EQU 10"},
        {"名字 DATA 直接字节地址", "把片内RAM或特殊功能寄存器的字节地址赋给名字", "BUF DATA 30H"},
        {"名字 XDATA 直接字节地址", "把片外数据存储器的地址赋给名字", "XBUF XDATA 1000H"},
        {"名字 BIT 位指令", "把位地址赋给名字，程序中可用该名字代替位地址", "LED BIT P1.0"},
        {"[标号:] END", "汇编结束，END之后的语句不再汇编", nullptr},
    };
    PageMarkup page("8种常伪指令");
    std::vector<DataRow> rows;
    for (const Directive& d : list) {
        std::string description = escapeHtml(d.meaning);
        // The example goes on a line of its own: for DB the description ends in <br> followed by
        // the escaped text 例如：TAB: DB 12H,34H,'A'. The break is joined after escaping, so it is
        // not escaped itself.
        if (d.example)
            description += "<br>" + escapeHtml(std::string("例如：") + d.example);
        rows.push_back({{0, "", escapeHtml(d.form)}, {1, kDescriptionStyle, description}});
    }
    page.table({{"指令", 245}, {"功能描述", 250}}, rows);
    return {"ASM51_8CODE", page.text(true), page.faults()};
}

} // namespace

// Returns the seven pages in a fixed order, the overview and the directives first, then the five
// instruction pages. Each page is built anew on every call, the logic rows through
// logicInstructions each time.
std::vector<ReferencePage> assemblerPages()
{
    return {
        mnemonicOverview(),
        directives(),
        instructionPage("ASM51_MOV", "数据传送类指令", kDataTransfer),
        instructionPage("ASM51_ARITHMETIC", "算术运算类指令", kArithmetic),
        instructionPage("ASM51_LOGIC", "逻辑运算类指令", logicInstructions()),
        instructionPage("ASM51_CONTROLMOV", "控制转移类指令", kControlTransfer),
        instructionPage("ASM51_BOOLEAN", "布尔操作类指令", kBoolean),
    };
}
