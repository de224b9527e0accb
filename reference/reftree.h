#pragma once
// What the nodes of the two reference trees show, chosen by the node's text (for a picture also
// by its parent's text), and how the picture viewer sizes its picture. Texts are compared whole,
// letter case counting.

#include <optional>
#include <string>
#include <string_view>

// What a node of the MCU data tree shows.
enum class McuNodeView { InterruptVectors, RegisterResets, PinPicture, SchematicPicture, Placeholder };
McuNodeView mcuNodeView(std::string_view nodeText);
// The hidden image control that holds a picture node's picture, by the chip named in the parent's
// text ("img_at89c51pin" for a pin-out under "AT89C51"); no value for another parent.
std::optional<std::string> mcuPictureControl(McuNodeView view, std::string_view parentText);

// The stored page that a node of the quick-reference tree shows ("asm51" for "51汇编指令"); no
// value for the nodes that show the placeholder.
std::optional<std::string> quickReferencePage(std::string_view nodeText);

// The pages shown for nodes without content of their own, GBK bytes ending in the ellipsis A1 AD:
// 63 bytes for the MCU data tree, 61 for the quick-reference tree.
std::string mcuPlaceholderHtml();
std::string quickReferencePlaceholderHtml();

// The size of the image area in the picture viewer: the picture's own size where it is larger than
// the viewer (which then scrolls), else the viewer's size less its 2-pixel border on each side.
struct PictureArea {
    int width;
    int height;
};
PictureArea pictureArea(int pictureWidth, int pictureHeight, int viewerWidth, int viewerHeight);
