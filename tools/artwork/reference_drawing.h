#pragma once

// Drawing pieces shared by the reference pictures (pin-outs and minimum systems): the palette,
// the fonts, and pin names with their active-low signals overbarred.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace artwork {

// The artwork's teal family on white, so the pictures sit on the reference page's white ground.
inline const QColor kPaper(Qt::white);
inline const QColor kInk(0x1E, 0x2B, 0x2A);       // names, wires, outlines
inline const QColor kTealText(0x2F, 0x70, 0x6C);  // second functions, part values
inline const QColor kMuted(0x8E, 0x9C, 0x9A);     // NC pins, notes
inline const QColor kPinNumber(0xD2, 0xDD, 0xDB); // on the dark package body
inline const QColor kBodyTop(0x4A, 0x57, 0x56);
inline const QColor kBodyBottom(0x2C, 0x35, 0x34);
inline const QColor kLeg(0xC3, 0xCD, 0xCC);
inline const QColor kLegEdge(0x86, 0x97, 0x95);
inline const QColor kSupply(0xB2, 0x3A, 0x2E);     // +5 V and VCC
inline const QColor kSymbolFill(0xF1, 0xF6, 0xF5); // schematic chip box

// DejaVu Sans at a pixel size, with full hinting so small text stays crisp.
QFont sansFont(int pixelSize, bool bold = false, bool condensed = false);

enum class Anchor { Start, End, Centre };

struct NameStyle {
    QFont font;
    QColor primary = kInk;        // the port bit or the pin's only name
    QColor secondary = kTealText; // what follows it: "(RXD)", "/PROG"
};

// Width of a pin name as drawn.
qreal nameWidth(const QString& name, const QFont& font);

// Draws a pin name level, its cap height centred on `at.y()`, starting, ending or centred at
// `at.x()`. Active-low signals get an overbar; "NC" is drawn muted.
void drawName(QPainter& p, QPointF at, Anchor anchor, const QString& name, const NameStyle& style);

// The same name reading upwards, its cap height centred on `at.x()` and starting, ending or
// centred at `at.y()`. It is drawn level and turned a quarter left, pixel for pixel, so it stays as
// crisp as level text.
void drawNameUpward(QPainter& p, QPointF at, Anchor anchor, const QString& name, const NameStyle& style);

// Plain text in one colour, level or upwards, positioned as the names are.
void drawText(QPainter& p, QPointF at, Anchor anchor, const QString& text, const QFont& font, const QColor& colour);
void drawTextUpward(QPainter& p, QPointF at, Anchor anchor, const QString& text, const QFont& font,
                    const QColor& colour);

} // namespace artwork
