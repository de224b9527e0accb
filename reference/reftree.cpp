/*
 * Maps the text of a reference tree node to what it shows, each by exact comparison with fixed
 * texts. For the MCU data tree that is a view kind, or the hidden image control for a picture
 * node. For the quick-reference tree it is the stored page name. Nodes without content get a GBK
 * placeholder page built from a title. pictureArea sizes the viewer's image area, each dimension
 * on its own.
 */
#include "reference/reftree.h"

#include "platform/codepage936.h"

namespace {

struct PageNode {
    std::string_view node;
    std::string_view page;
};

// A node text missing from this table makes quickReferencePage return no value, so that node shows
// the placeholder.
const PageNode kQuickReference[] = {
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

std::string placeholder(std::string_view title)
{
    // The page is assembled in UTF-8 and converted to GBK once, title included.
    return gbkFromUtf8("<center><br><br><br><br><br><h1>" + std::string(title) + "</h1>正在完善中…");
}

int fit(int picture, int viewer)
{
    // Only a picture strictly larger keeps its own size: picture 300 against viewer 200 gives 300.
    // Picture 150 against 200 gives 196, and an equal size of 200 also gives 196.
    return picture > viewer ? picture : viewer - 4;
}

} // namespace

McuNodeView mcuNodeView(std::string_view nodeText)
{
    if (nodeText == "中断向量表")
        return McuNodeView::InterruptVectors;
    if (nodeText == "寄存器复位值")
        return McuNodeView::RegisterResets;
    if (nodeText == "管脚排列图")
        return McuNodeView::PinPicture;
    if (nodeText == "最小系统图")
        return McuNodeView::SchematicPicture;
    return McuNodeView::Placeholder;
}

std::optional<std::string> mcuPictureControl(McuNodeView view, std::string_view parentText)
{
    if (view != McuNodeView::PinPicture && view != McuNodeView::SchematicPicture)
        return std::nullopt;
    const std::string_view kind = view == McuNodeView::PinPicture ? "pin" : "sch";
    // The parent text must match the chip name exactly; any other parent gives no control.
    if (parentText == "AT89C51")
        return "img_at89c51" + std::string(kind);
    if (parentText == "AT89C2051")
        return "img_at89c2051" + std::string(kind);
    return std::nullopt;
}

std::optional<std::string> quickReferencePage(std::string_view nodeText)
{
    for (const PageNode& entry : kQuickReference)
        if (entry.node == nodeText)
            return std::string(entry.page);
    return std::nullopt;
}

std::string mcuPlaceholderHtml()
{
    return placeholder("常用单片机资料");
}

std::string quickReferencePlaceholderHtml()
{
    return placeholder("编程指令速查");
}

PictureArea pictureArea(int pictureWidth, int pictureHeight, int viewerWidth, int viewerHeight)
{
    return {fit(pictureWidth, viewerWidth), fit(pictureHeight, viewerHeight)};
}
