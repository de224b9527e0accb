// What the reference trees' nodes show and how the picture viewer sizes its picture.

#include "reference/reftree.h"

#include "platform/codepage936.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(McuTree, NodesByTheirText)
{
    // Only these four exact texts get a view of their own. A trailing space, lower case or a
    // parent node's text all fall through to Placeholder.
    EXPECT_EQ(mcuNodeView("中断向量表"), McuNodeView::InterruptVectors);
    EXPECT_EQ(mcuNodeView("寄存器复位值"), McuNodeView::RegisterResets);
    EXPECT_EQ(mcuNodeView("管脚排列图"), McuNodeView::PinPicture);
    EXPECT_EQ(mcuNodeView("最小系统图"), McuNodeView::SchematicPicture);
    for (const char* other : {"单片机", "51系列单片机", "Atmel", "AT89C51", "AT89C2051", "PIC", "STC", "AVR系列单片机",
                              "", "中断向量表 ", "at89c51"})
        EXPECT_EQ(mcuNodeView(other), McuNodeView::Placeholder) << other;
}

TEST(McuTree, PicturesByTheirParent)
{
    // The picture control is chosen from the picture kind and the parent node's text, which must
    // be exactly "AT89C51" or "AT89C2051"; any other parent gives none.
    EXPECT_EQ(mcuPictureControl(McuNodeView::PinPicture, "AT89C51"), "img_at89c51pin");
    EXPECT_EQ(mcuPictureControl(McuNodeView::PinPicture, "AT89C2051"), "img_at89c2051pin");
    EXPECT_EQ(mcuPictureControl(McuNodeView::SchematicPicture, "AT89C51"), "img_at89c51sch");
    EXPECT_EQ(mcuPictureControl(McuNodeView::SchematicPicture, "AT89C2051"), "img_at89c2051sch");
    // Letter case counts, and only picture nodes have pictures.
    EXPECT_FALSE(mcuPictureControl(McuNodeView::PinPicture, "at89c51"));
    EXPECT_FALSE(mcuPictureControl(McuNodeView::PinPicture, "Atmel"));
    EXPECT_FALSE(mcuPictureControl(McuNodeView::PinPicture, ""));
    // A known parent is not enough: a Placeholder node gets no picture.
    EXPECT_FALSE(mcuPictureControl(McuNodeView::Placeholder, "AT89C51"));
}

TEST(QuickReferenceTree, PagesByNodeText)
{
    // Maps node text to the page name given to LoadTxtResource, the same nine names as the
    // resource test. The last node text is matched exactly as written here, so the longer spelling
    // in the list below finds no page.
    const std::pair<const char*, const char*> pages[] = {
        {"51汇编指令", "asm51"},
        {"8种常用伪指令", "asm51_8code"},
        {"数据传送类指令", "asm51_mov"},
        {"算术运算类指令", "asm51_arithmetic"},
        {"逻辑运算类指令", "asm51_logic"},
        {"控制转移类指令", "asm51_controlmov"},
        {"布尔操作类指令", "asm51_boolean"},
        {"C51关键字", "c51_key"},
        {"运算优级及结合性", "c51_symbol"},
    };
    for (const auto& [node, page] : pages)
        EXPECT_EQ(quickReferencePage(node), std::string(page)) << node;
    // Parent nodes, a lower-case "c51", the longer spelling and the empty text all give no page.
    for (const char* none : {"单片机编程指令", "汇编语言", "C语言", "c51关键字", "运算符优先级及结合性", ""})
        EXPECT_FALSE(quickReferencePage(none)) << none;
}

TEST(Placeholders, GbkBytesEndingInTheEllipsis)
{
    const std::string mcu = mcuPlaceholderHtml();
    const std::string quick = quickReferencePlaceholderHtml();
    // The sizes are in GBK bytes, with two bytes per Chinese character and the ellipsis. For mcu:
    // a prefix of 32, plus 14 for the heading, 5 for "</h1>", 10 for the following words and 2 for
    // the ellipsis, gives 63. The quick heading has one character fewer, giving 61.
    EXPECT_EQ(mcu.size(), 63u);
    EXPECT_EQ(quick.size(), 61u);
    for (const std::string& page : {mcu, quick}) {
        EXPECT_EQ(page.substr(page.size() - 2), "\xA1\xAD");
        // rfind with start position 0 can only match at 0, so this is a starts-with test.
        EXPECT_EQ(page.rfind("<center><br><br><br><br><br><h1>", 0), 0u);
    }
    EXPECT_EQ(utf8FromGbk(mcu), "<center><br><br><br><br><br><h1>常用单片机资料</h1>正在完善中…");
    EXPECT_EQ(utf8FromGbk(quick), "<center><br><br><br><br><br><h1>编程指令速查</h1>正在完善中…");
}

TEST(PictureArea, LargerThanTheViewerScrollsElseFillsItsClientArea)
{
    // pw/ph is the picture size, bw/bh the viewer size and w/h the expected area. Each dimension
    // is decided on its own: a picture dimension larger than the viewer's is kept, otherwise the
    // viewer's size minus 4 is used. For example, 414x407 in 546x384 gives 542 (414 ≤ 546) by 407
    // (407 > 384).
    const struct {
        int pw, ph, bw, bh, w, h;
    } cases[] = {
        {900, 372, 546, 384, 900, 380}, // the AT89C51 pin-outs scroll sideways
        {314, 235, 546, 384, 542, 380}, // centred in the client area
        {546, 384, 546, 384, 542, 380}, // exactly as large: not larger
        {547, 385, 546, 384, 547, 385}, {414, 407, 546, 384, 542, 407}, {376, 273, 1000, 700, 996, 696},
    };
    for (const auto& c : cases) {
        const PictureArea area = pictureArea(c.pw, c.ph, c.bw, c.bh);
        EXPECT_EQ(area.width, c.w) << c.pw << "x" << c.ph << " in " << c.bw << "x" << c.bh;
        EXPECT_EQ(area.height, c.h) << c.pw << "x" << c.ph << " in " << c.bw << "x" << c.bh;
    }
}

} // namespace
