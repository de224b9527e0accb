// Draws every picture of the window frame and the navigation column and writes them as JPEG files
// into RESOURCEDIR/pictures, and the marks that the style sheet needs into RESOURCEDIR/skin.
// With --sheet DIR it also writes contact.png (each picture enlarged) and preview.png (the frame put
// together as the window lays it out) for checking the look by eye.

#include "jpeg_file.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The frame's colours, built around the window background RGB(216, 224, 223) and the slogan's
// teal RGB(64, 128, 128).
const QColor kBorder(0x4A, 0x7C, 0x78); // outermost line of the window
// The same RGB(64, 128, 128) is written out again with alpha in the banner's wash, traces and
// rule, and in the preview, so changing this constant alone leaves those as they are.
const QColor kTeal(0x40, 0x80, 0x80);
const QColor kFrameLine(0x9C, 0xB6, 0xB2); // line round the content pages
const QColor kFrameShadow(0xC4, 0xD2, 0xD0);
const QColor kEdgeLight(0xEE, 0xF3, 0xF2); // inner highlight of the left window edge
const QColor kEdgeMid(0xC9, 0xD6, 0xD4);
const QColor kEdgeDark(0xA9, 0xBF, 0xBC);
const QColor kClientTop(0xE2, 0xE9, 0xE8);
const QColor kClientBottom(0xD3, 0xDD, 0xDB);
const QColor kGlyph(0x2E, 0x59, 0x56);

// Height of each title-bar picture; titleRow places its closing line from it, and the preview lays
// the bar out 26 pixels tall.
constexpr int kTitleHeight = 26;

// Blends each channel linearly and rounds to the nearest integer: t = 0 gives a and t = 1 gives b.
// For example, red 0x40 towards 0xFF at t = 0.6 is 64 + 191 × 0.6 + 0.5 = 179.1, so 179. The
// result is built from three channels, so it is opaque whatever the inputs' alpha.
QColor mix(const QColor& a, const QColor& b, double t)
{
    auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Row y of the title bar: dark outer line, a highlight, a soft top-lit gradient, a closing line.
QColor titleRow(int y)
{
    // Rows 0, 1 and 25 are fixed lines. Rows 2 to 24 follow the gradient with t = (y − 2) / 22, so
    // row 2 gets the top colour, row 24 the bottom one and row 13 the midpoint.
    if (y == 0)
        return kBorder;
    if (y == 1)
        return QColor(0xF7, 0xFA, 0xF9);
    if (y == kTitleHeight - 1)
        return QColor(0xA7, 0xBF, 0xBB);
    return mix(QColor(0xEA, 0xF1, 0xF0), QColor(0xC8, 0xD8, 0xD5), (y - 2) / double(kTitleHeight - 4));
}

QColor clientRow(int y, int height)
{
    // t = y / (height − 1), so the last row is exactly kClientBottom; height must be at least 2 or
    // the division has no meaning.
    return mix(kClientTop, kClientBottom, y / double(height - 1));
}

QImage blank(int w, int h, const QColor& fill = Qt::white)
{
    // RGB32 carries no alpha, like the JPEG files these pictures become; the fill is white unless
    // a colour is given.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A picture drawn one pixel column at a time from the top: columns[x](y).
QImage fromColumns(int w, int h, const std::function<QColor(int x, int y)>& pixel)
{
    QImage image = blank(w, h);
    // Asks the callback once per pixel, row by row; the narrow pictures built this way hold one
    // profile that the preview stretches or tiles.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, pixel(x, y));
    return image;
}

// --- title bar -------------------------------------------------------------------------------

QImage titleClient()
{
    // A single column holding the bar's vertical profile, which the preview stretches across the
    // width between the two 4-pixel caps.
    return fromColumns(1, kTitleHeight, [](int, int y) { return titleRow(y); });
}

QImage titleLeft()
{
    // Column 0 and row 0 are the dark outline. Column 1 is an inner highlight, the row colour
    // moved 60% towards white, except on the closing bottom row. Columns 2 and 3 continue the bar.
    return fromColumns(4, kTitleHeight, [](int x, int y) {
        if (x == 0 || y == 0)
            return kBorder;
        if (x == 1)
            return y == kTitleHeight - 1 ? titleRow(y) : mix(titleRow(y), Qt::white, 0.6);
        return titleRow(y);
    });
}

QImage titleRight()
{
    // Mirror of the left cap: column 3 and row 0 are the outline, and column 2 is shaded 25%
    // towards it instead of lightened.
    return fromColumns(4, kTitleHeight, [](int x, int y) {
        if (x == 3 || y == 0)
            return kBorder;
        if (x == 2)
            return mix(titleRow(y), kBorder, 0.25);
        return titleRow(y);
    });
}

// The title-bar surface behind a picture placed at (left, top) on the bar, so that its corners
// melt into the bar.
void paintTitleBackground(QImage& image, int top)
{
    // Row y gets titleRow(top + y), the bar row it will cover. titleButton passes 5 and titleIcon
    // passes 4, the y at which the preview draws them, so their antialiased corners blend into the
    // right colours; moving either picture vertically needs its offset changed to match.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, titleRow(top + y));
}

enum class TitleGlyph { Minimise, Maximise, Restore, Close };

QImage titleButton(TitleGlyph glyph)
{
    QImage image = blank(15, 16);
    paintTitleBackground(image, 5);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the 1-pixel antialiased border on pixel centres, so it lands as
    // one sharp line on the outer pixels instead of being smeared over two.
    const QRectF tile(0.5, 0.5, 14, 15);
    QLinearGradient fill(0, 0, 0, 16);
    QColor border;
    if (glyph == TitleGlyph::Close) {
        fill.setColorAt(0, QColor(0xE6, 0xA3, 0x97));
        fill.setColorAt(1, QColor(0xC2, 0x68, 0x5B));
        border = QColor(0xA0, 0x4E, 0x42);
    } else {
        fill.setColorAt(0, QColor(0xFC, 0xFE, 0xFD));
        fill.setColorAt(1, QColor(0xD6, 0xE3, 0xE1));
        border = QColor(0x6F, 0x98, 0x94);
    }
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 3, 3);

    // Glyphs are drawn without antialiasing so their edges fall on whole pixels; only the close
    // cross turns it back on for its diagonals.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlyph);
    switch (glyph) {
    case TitleGlyph::Minimise: p.drawRect(4, 10, 7, 2); break;
    case TitleGlyph::Maximise:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGlyph, 1));
        // With a 1-pixel unantialiased pen this outline covers columns 4 to 10 and rows 4 to 11,
        // so the 7-wide fill below gives it a thick top edge of exactly its width.
        p.drawRect(4, 4, 6, 7);
        p.fillRect(4, 4, 7, 2, kGlyph);
        break;
    case TitleGlyph::Restore:
        // The back window is drawn first. The light fill at (3, 6) then hides its lines where the
        // front window overlaps, before the front window's outline and top bar go on.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGlyph, 1));
        p.drawRect(6, 3, 5, 5);
        p.fillRect(6, 3, 6, 2, kGlyph);
        p.fillRect(3, 6, 6, 6, QColor(0xF0, 0xF5, 0xF4));
        p.drawRect(3, 6, 5, 5);
        p.fillRect(3, 6, 6, 2, kGlyph);
        break;
    case TitleGlyph::Close:
        p.setRenderHint(QPainter::Antialiasing);
        // A 1.8-pixel pen with round caps, so the white cross reads clearly on the red tile.
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 5), QPointF(10.5, 11));
        p.drawLine(QPointF(10.5, 5), QPointF(4.5, 11));
        break;
    }
    return image;
}

// A DIP package seen from above with `pins` legs on each long side, inside `body`.
void drawChip(QPainter& p, const QRectF& body, int pins, const QBrush& bodyFill, const QBrush& legFill, qreal legLength,
              qreal legWidth)
{
    // Legs are centred in equal slots: pitch = body width / pins, and leg i is centred at left +
    // pitch × (i + 0.5). For the banner chip, 84 / 20 = 4.2, so the first 2-wide leg starts at 26
    // + 2.1 − 1 = 27.1. Top legs hang above the body and bottom legs below it; the body is painted
    // last so it covers their roots.
    const qreal pitch = body.width() / pins;
    p.setPen(Qt::NoPen);
    p.setBrush(legFill);
    for (int i = 0; i < pins; ++i) {
        const qreal x = body.left() + pitch * (i + 0.5) - legWidth / 2;
        p.drawRect(QRectF(x, body.top() - legLength, legWidth, legLength));
        p.drawRect(QRectF(x, body.bottom(), legWidth, legLength));
    }
    p.setBrush(bodyFill);
    p.drawRoundedRect(body, 1.5, 1.5);
}

// The program's mark: a white chip on a teal tile, its pin-1 notch cut into the left end.
void drawMark(QPainter& p, const QRectF& tile, qreal radius)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, QColor(0x68, 0xA6, 0xA1));
    fill.setColorAt(1, QColor(0x35, 0x6E, 0x6A));
    p.setPen(QPen(QColor(0x2B, 0x5A, 0x57), 1));
    p.setBrush(fill);
    // The tile is inset half a pixel so its 1-pixel border sits on pixel centres.
    p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    // The chip scales with the tile. For the 20 × 17 title icon, w = round(12) = 12 and h =
    // round(6.46) = 6, with three pins. The 27-pixel nav icon gets 16 × 10 with four pins, and the
    // 48-pixel icon gets 29 × 18 with six pins.
    const qreal w = std::round(tile.width() * 0.6);
    const qreal h = std::round(tile.height() * 0.38);
    // The body is rounded to whole pixels because the chip is drawn unantialiased; fractional
    // edges would snap unevenly.
    const QRectF body(std::round(tile.center().x() - w / 2), std::round(tile.center().y() - h / 2), w, h);
    const int pins = tile.width() >= 40 ? 6 : (tile.width() >= 24 ? 4 : 3);
    // Legs are at least 2 pixels long: on the 17-pixel tile round(2.04) = 2.
    const qreal leg = std::max(2.0, std::round(tile.height() * 0.12));
    p.setRenderHint(QPainter::Antialiasing, false);
    drawChip(p, body, pins, QColor(Qt::white), QColor(0xE4, 0xEF, 0xEE), leg,
             std::max(1.0, std::round(w / pins * 0.45)));
    p.setRenderHint(QPainter::Antialiasing);
    // The radius is at least 1.5 (title icon: 6 × 0.2 = 1.2 is raised to 1.5; large icon: 3.6).
    // Centred on the body's left edge, half the circle cuts into the chip. Its colours lie between
    // the tile's two ends, so it reads as the tile showing through.
    const qreal notch = std::max(1.5, h * 0.2);
    QLinearGradient notchFill(tile.topLeft(), tile.bottomLeft());
    notchFill.setColorAt(0, QColor(0x5A, 0x98, 0x93));
    notchFill.setColorAt(1, QColor(0x44, 0x7E, 0x7A));
    p.setPen(Qt::NoPen);
    p.setBrush(notchFill);
    p.drawEllipse(QPointF(body.left(), body.center().y()), notch, notch);
    // Only a tile at least 40 wide gets the text, which here means only the 48-pixel icon. Its
    // font is int(18 × 0.62) = 11 pixels, centred in the part of the body right of the notch.
    if (tile.width() >= 40) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(static_cast<int>(h * 0.62));
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0x35, 0x6E, 0x6A));
        p.drawText(body.adjusted(notch, 0, 0, 0), Qt::AlignCenter, QStringLiteral("51"));
    }
}

QImage titleIcon()
{
    // Covers bar rows 4 to 20, matching the paintTitleBackground offset below.
    QImage image = blank(20, 17);
    paintTitleBackground(image, 4);
    QPainter p(&image);
    drawMark(p, QRectF(0, 0, 20, 17), 3);
    return image;
}

QImage largeIcon()
{
    // The background is the tile gradient's dark end, so any edge pixel the radius-0 square leaves
    // partly covered stays in tone.
    QImage image = blank(48, 48, QColor(0x35, 0x6E, 0x6A));
    QPainter p(&image);
    drawMark(p, QRectF(0, 0, 48, 48), 0);
    return image;
}

// --- banner ----------------------------------------------------------------------------------

constexpr int kBannerHeight = 67;

QColor bannerBase(int y)
{
    // t = y / 66 runs from the light top colour on row 0 to the darker one on row 66.
    return mix(QColor(0xF7, 0xFA, 0xF9), QColor(0xD6, 0xE3, 0xE1), y / double(kBannerHeight - 1));
}

// A small deterministic generator, so the traces come out the same on every run.
struct Lcg {
    // Unsigned arithmetic wraps modulo 2^32, which the multiply-add update depends on.
    unsigned state;
    int next(int n)
    {
        // Uses bits 16 and up of the new state reduced modulo n, giving 0 to n − 1; n must be
        // positive.
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<unsigned>(n));
    }
};

void drawTraces(QPainter& p, int fromX, int toX)
{
    // Seeded afresh with a fixed value on each call. The sequence is drawn in a set order (start
    // offset, runs, turns, pad steps), so adding or removing a call anywhere changes every trace
    // after it.
    Lcg rng{20240};
    p.setRenderHint(QPainter::Antialiasing);
    // Seven rows, 8.5 pixels apart from y = 8 to 59, each starting 0 to 59 pixels right of fromX.
    for (int row = 0; row < 7; ++row) {
        const qreal y0 = 8 + row * 8.5;
        qreal x = fromX + rng.next(60);
        qreal y = y0;
        QPainterPath path(QPointF(x, y));
        // Each step runs 24 to 93 pixels right. Then, with two chances in three, it jogs one row
        // up or down on a 45° diagonal (8.5 across, 8.5 down), unless that would take it within 4
        // pixels of the banner's top or bottom. The last run may pass toX; the image edge clips
        // it.
        while (x < toX) {
            const int run = 24 + rng.next(70);
            x += run;
            path.lineTo(x, y);
            const int turn = rng.next(3);
            if (turn != 1) {
                const qreal dy = (turn == 0 ? -1 : 1) * 8.5;
                if (y + dy > 4 && y + dy < kBannerHeight - 4) {
                    x += 8.5;
                    y += dy;
                    path.lineTo(x, y);
                }
            }
        }
        // fade towards the name on the left
        QLinearGradient pen(fromX, 0, fromX + 180, 0);
        pen.setColorAt(0, QColor(64, 128, 128, 0));
        pen.setColorAt(1, QColor(64, 128, 128, 70));
        p.setPen(QPen(QBrush(pen), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // pads at a few of the corners
        for (int i = 1; i < path.elementCount(); i += 2 + rng.next(3)) {
            const QPointF at(path.elementAt(i).x, path.elementAt(i).y);
            if (at.x() < fromX + 60)
                continue;
            p.setPen(QPen(QColor(64, 128, 128, 90), 1));
            p.setBrush(QColor(255, 255, 255, 170));
            p.drawEllipse(at, 2.2, 2.2);
        }
    }
}

QImage bannerClient()
{
    // Wider than the 767 columns the preview shows; a wider window reveals more of the right-hand
    // side.
    const int w = 862;
    QImage image = fromColumns(w, kBannerHeight, [](int, int y) { return bannerBase(y); });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // a teal wash towards the right, where a wider window shows more of the banner
    QLinearGradient wash(360, 0, w, 0);
    wash.setColorAt(0, QColor(64, 128, 128, 0));
    wash.setColorAt(1, QColor(64, 128, 128, 55));
    p.fillRect(QRect(360, 0, w - 360, kBannerHeight), wash);
    drawTraces(p, 330, w);

    // the 8051 in its 40-pin package, with a soft shadow
    const QRectF body(26, 20, 84, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 68, 40));
    // Offset by (2, 3) and grown 5 pixels up and down so the shadow also falls under the legs.
    p.drawRoundedRect(body.translated(2, 3).adjusted(-1, -5, 1, 5), 3, 3);
    QLinearGradient bodyFill(body.topLeft(), body.bottomLeft());
    bodyFill.setColorAt(0, QColor(0x46, 0x53, 0x52));
    bodyFill.setColorAt(1, QColor(0x2A, 0x33, 0x32));
    drawChip(p, body, 20, bodyFill, QColor(0xB9, 0xC4, 0xC3), 6, 2);
    p.setBrush(QColor(0x22, 0x2A, 0x29));
    // Qt angles are sixteenths of a degree, counter-clockwise from 3 o'clock. Starting at −90° and
    // sweeping 180° gives the right half of a 10-pixel circle centred on the body's left edge: the
    // pin-1 notch inside the chip.
    p.drawPie(QRectF(body.left() - 5, body.center().y() - 5, 10, 10), -90 * 16, 180 * 16);
    p.setBrush(QColor(0x5E, 0x6B, 0x6A));
    p.drawEllipse(QPointF(body.left() + 9, body.bottom() - 6), 2, 2);
    QFont chipFont(QStringLiteral("DejaVu Sans"));
    chipFont.setPixelSize(12);
    chipFont.setBold(true);
    chipFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(chipFont);
    p.setPen(QColor(0xD8, 0xE0, 0xDF));
    // The text box is shifted 8 pixels right to clear the notch.
    p.drawText(body.adjusted(8, 0, 0, 0), Qt::AlignCenter, QStringLiteral("8051"));

    // the product name, with the same light shadow as the window's captions
    QFont nameFont(QStringLiteral("DejaVu Sans"));
    nameFont.setPixelSize(36);
    nameFont.setBold(true);
    p.setFont(nameFont);
    const QRectF nameBox(136, 0, 300, kBannerHeight);
    p.setPen(Qt::white);
    // A white copy one pixel down and right, then the teal text over it, makes the light shadow.
    p.drawText(nameBox.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Zorvik"));
    p.setPen(kTeal);
    p.drawText(nameBox, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Zorvik"));

    // a quiet line under the name, leading into the traces
    QLinearGradient rule(136, 0, 420, 0);
    rule.setColorAt(0, QColor(64, 128, 128, 150));
    rule.setColorAt(1, QColor(64, 128, 128, 0));
    // A 1.5-pixel line at y 52, under the name, fading out by x 420.
    p.fillRect(QRectF(138, 52, 282, 1.5), rule);

    // beyond the picture a maximised window shows the banner panel's white: fade into it
    QLinearGradient fade(w - 160, 0, w, 0);
    fade.setColorAt(0, QColor(255, 255, 255, 0));
    fade.setColorAt(1, QColor(255, 255, 255, 255));
    // The last 160 columns blend fully to white by the right edge.
    p.fillRect(QRect(w - 160, 0, 160, kBannerHeight), fade);
    return image;
}

QImage bannerLeft()
{
    // Column 0 is the outline; column 1 is the banner row lightened 60% as an inner highlight.
    return fromColumns(2, kBannerHeight,
                       [](int x, int y) { return x == 0 ? kBorder : mix(bannerBase(y), Qt::white, 0.6); });
}

QImage bannerRight()
{
    return fromColumns(3, kBannerHeight, [](int x, int y) {
        // Column 0 takes 12% teal, column 1 moves 30% further towards the border, and column 2 is
        // the border itself.
        const QColor washed = mix(bannerBase(y), kTeal, 0.12);
        if (x == 0)
            return washed;
        if (x == 1)
            return mix(washed, kBorder, 0.3);
        return kBorder;
    });
}

// The line between the banner and the crystal panel.
QColor separatorRow(int y)
{
    // Row 0 is the darker line under the banner; row 1 is a lighter one beneath it.
    return y == 0 ? QColor(0x7F, 0xA5, 0xA1) : QColor(0xBA, 0xCD, 0xCA);
}

QImage separatorClient()
{
    return fromColumns(1, 2, [](int, int y) { return separatorRow(y); });
}

QImage separatorLeft()
{
    // Two columns on the left and three on the right, the same widths as the banner and client
    // edges, so the outline runs straight down the window.
    return fromColumns(2, 2, [](int x, int y) { return x == 0 ? kBorder : separatorRow(y); });
}

QImage separatorRight()
{
    return fromColumns(3, 2, [](int x, int y) { return x == 2 ? kBorder : separatorRow(y); });
}

// --- client area, crystal panel and bottom edge -----------------------------------------------

QImage clientBackground()
{
    // A 2 × 533 profile that the preview stretches over both the crystal panel and the client
    // area.
    return fromColumns(2, 533, [](int, int y) { return clientRow(y, 533); });
}

QImage clientLeft()
{
    // A 2 × 2 tile stretched to the client's height: outline, then a light inner edge.
    return fromColumns(2, 2, [](int x, int) { return x == 0 ? kBorder : kEdgeLight; });
}

QImage clientRight()
{
    return fromColumns(3, 2, [](int x, int) {
        // Indexed by x, so the picture must stay 3 wide.
        const QColor columns[] = {kEdgeMid, kEdgeDark, kBorder};
        return columns[x];
    });
}

QColor bottomRow(int y)
{
    // Indexed by y, so only rows 0 to 2 are valid.
    const QColor rows[] = {QColor(0xBA, 0xCD, 0xCA), QColor(0x90, 0xAE, 0xAA), kBorder};
    return rows[y];
}

QImage bottomClient()
{
    return fromColumns(1, 3, [](int, int y) { return bottomRow(y); });
}

QImage bottomLeft()
{
    return fromColumns(4, 3, [](int x, int y) {
        // Outline on the left column and bottom row; column 1 is lightened halfway towards
        // kEdgeLight to continue the left edge's highlight into the corner.
        if (x == 0 || y == 2)
            return kBorder;
        return x == 1 ? mix(bottomRow(y), kEdgeLight, 0.5) : bottomRow(y);
    });
}

QImage bottomRight()
{
    return fromColumns(4, 3, [](int x, int y) {
        // Outline on the right column and bottom row; column 2 is darkened 30% towards the border.
        if (x == 3 || y == 2)
            return kBorder;
        return x == 2 ? mix(bottomRow(y), kBorder, 0.3) : bottomRow(y);
    });
}

// --- content frame ---------------------------------------------------------------------------
// A fine line round the pages, white inside, with a soft shadow to the right and below.

QImage frameTop()
{
    // Row 0 is the frame line and row 1 the white interior start.
    return fromColumns(1, 2, [](int, int y) { return y == 0 ? kFrameLine : QColor(Qt::white); });
}

QImage frameBottom()
{
    return fromColumns(1, 3, [](int, int y) {
        // A light interior row, then the frame line, then the shadow below it.
        const QColor rows[] = {QColor(0xF3, 0xF7, 0xF6), kFrameLine, kFrameShadow};
        return rows[y];
    });
}

QImage frameBackground()
{
    // The interior runs from white on row 0 to a faint tint on row 467.
    return fromColumns(1, 468, [](int, int y) { return mix(Qt::white, QColor(0xF2, 0xF6, 0xF5), y / 467.0); });
}

QColor frameOutside()
{
    // The colour the frame's corners and shadow fade into: the client gradient sampled at row 8 of
    // 533, near where the preview puts the frame's top, 8 pixels under the client top.
    return clientRow(8, 533);
}

QImage frameLeftMiddle()
{
    // Column 0 is 25% of the way from the background to the line, which softens the two-pixel
    // edge.
    return fromColumns(2, 2, [](int x, int) { return x == 0 ? mix(frameOutside(), kFrameLine, 0.25) : kFrameLine; });
}

QImage frameLeftTop()
{
    // Row 0 rounds the corner: background on the outer pixel, a 60% blend beside it.
    return fromColumns(2, 4, [](int x, int y) {
        if (y == 0)
            return x == 0 ? frameOutside() : mix(frameOutside(), kFrameLine, 0.6);
        return x == 0 ? mix(frameOutside(), kFrameLine, 0.25) : kFrameLine;
    });
}

QImage frameLeftBottom()
{
    // Row 2 gives the bottom corner a slightly darker step (40%), and row 3 fades into the shadow
    // below.
    return fromColumns(2, 4, [](int x, int y) {
        if (y == 3)
            return x == 0 ? frameOutside() : mix(frameOutside(), kFrameShadow, 0.6);
        if (y == 2)
            return x == 0 ? mix(frameOutside(), kFrameLine, 0.4) : kFrameLine;
        return x == 0 ? mix(frameOutside(), kFrameLine, 0.25) : kFrameLine;
    });
}

QImage frameRightMiddle()
{
    return fromColumns(3, 2, [](int x, int) {
        // The line, then one shadow column, then the background.
        const QColor columns[] = {kFrameLine, kFrameShadow, frameOutside()};
        return columns[x];
    });
}

QImage frameRightTop()
{
    return fromColumns(3, 2, [](int x, int y) {
        // Row 0 leaves the shadow out, and row 1 has it at half strength, so the shadow appears to
        // fall from the lower right.
        if (y == 0)
            return x == 0 ? kFrameLine : frameOutside();
        const QColor columns[] = {kFrameLine, mix(frameOutside(), kFrameShadow, 0.5), frameOutside()};
        return columns[x];
    });
}

QImage frameRightBottom()
{
    return fromColumns(3, 3, [](int x, int y) {
        // Row 2 carries the shadow under the first two columns and returns to the background at
        // the corner.
        if (y == 2)
            return x == 2 ? frameOutside() : kFrameShadow;
        const QColor columns[] = {kFrameLine, kFrameShadow, frameOutside()};
        return columns[x];
    });
}

// --- navigation column -----------------------------------------------------------------------

QColor navOutside()
{
    // Row 200 of the client gradient, the colour behind the rounded button corners.
    return clientRow(200, 533);
}

QImage navNormal()
{
    QImage image = blank(187, 40, navOutside());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 40);
    fill.setColorAt(0, QColor(0xF4, 0xF8, 0xF7));
    fill.setColorAt(1, QColor(0xDC, 0xE6, 0xE4));
    p.setPen(QPen(QColor(0xB2, 0xC6, 0xC3), 1));
    p.setBrush(fill);
    // The half-pixel inset keeps the 1-pixel antialiased border on pixel centres; the radius is 8.
    p.drawRoundedRect(QRectF(0.5, 0.5, 186, 39), 8, 8);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    // The highlight runs only between x 7 and 180, inside the corner arcs.
    p.drawLine(QPointF(7, 1.5), QPointF(180, 1.5));
    return image;
}

// The chosen button reaches the content frame and opens into it, like a tab.
QImage navSelected()
{
    // Seven pixels longer than the normal button. Drawn at x 10 in the preview, it spans to x 203
    // and covers the frame's left edge there.
    QImage image = blank(194, 40, navOutside());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    const qreal r = 8;
    // The path starts at the right end of the top edge, runs round the rounded left end, and stops
    // at the right end of the bottom edge. Filling closes it, but the stroke leaves the right side
    // unlined, so the tab opens into the frame.
    outline.moveTo(194.5, 0.5);
    outline.lineTo(r + 0.5, 0.5);
    outline.arcTo(QRectF(0.5, 0.5, 2 * r, 2 * r), 90, 90);
    outline.lineTo(0.5, 39.5 - r);
    outline.arcTo(QRectF(0.5, 39.5 - 2 * r, 2 * r, 2 * r), 180, 90);
    outline.lineTo(194.5, 39.5);
    QLinearGradient fill(0, 0, 0, 40);
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, QColor(0xE6, 0xF0, 0xEE));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x7C, 0xA5, 0xA1), 1));
    p.drawPath(outline);
    // a teal mark at the left end says which page is shown
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawRoundedRect(QRectF(4, 9, 3, 22), 1.5, 1.5);
    return image;
}

QImage navIcon()
{
    // A square radius-0 tile on the nav button's light colour.
    QImage image = blank(27, 27, QColor(0xE8, 0xEF, 0xEE));
    QPainter p(&image);
    drawMark(p, QRectF(0, 0, 27, 27), 0);
    return image;
}

// --- skin marks ----------------------------------------------------------------------------
// Drawn with transparency, so they are PNG files beside the style sheet rather than pictures.

QImage comboArrow(const QColor& colour)
{
    // Premultiplied ARGB cleared to transparent, so only the downward-pointing 9 × 5 triangle is
    // opaque.
    QImage image(9, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(9, 0), QPointF(4.5, 5)}));
    return image;
}

// --- output ----------------------------------------------------------------------------------

struct Picture {
    // Name of the file under pictures/ and the function that draws it.
    const char* file;
    std::function<QImage()> draw;
};

std::vector<Picture> pictures()
{
    // The order of this list is the order the files are written and the order the contact sheet
    // lays them out.
    return {
        {"title_left.jpg", titleLeft},
        {"title_right.jpg", titleRight},
        {"title_client.jpg", titleClient},
        {"title_btn_min.jpg", [] { return titleButton(TitleGlyph::Minimise); }},
        {"title_btn_max.jpg", [] { return titleButton(TitleGlyph::Maximise); }},
        {"title_btn_restore.jpg", [] { return titleButton(TitleGlyph::Restore); }},
        {"title_btn_close.jpg", [] { return titleButton(TitleGlyph::Close); }},
        {"title_icon.jpg", titleIcon},
        {"program_icon_48.jpg", largeIcon},
        {"banner_left.jpg", bannerLeft},
        {"banner_client.jpg", bannerClient},
        {"banner_right.jpg", bannerRight},
        {"banner_bottom_left.jpg", separatorLeft},
        {"banner_bottom_client.jpg", separatorClient},
        {"banner_bottom_right.jpg", separatorRight},
        {"client_left.jpg", clientLeft},
        {"client_right.jpg", clientRight},
        {"client_bg.jpg", clientBackground},
        {"frame_top.jpg", frameTop},
        {"frame_bottom.jpg", frameBottom},
        {"frame_bg.jpg", frameBackground},
        {"frame_right_top.jpg", frameRightTop},
        {"frame_right_middle.jpg", frameRightMiddle},
        {"frame_right_bottom.jpg", frameRightBottom},
        {"frame_left_top.jpg", frameLeftTop},
        {"frame_left_middle.jpg", frameLeftMiddle},
        {"frame_left_bottom.jpg", frameLeftBottom},
        {"bottom_left.jpg", bottomLeft},
        {"bottom_client.jpg", bottomClient},
        {"bottom_right.jpg", bottomRight},
        {"nav_selected.jpg", navSelected},
        {"nav_normal.jpg", navNormal},
        {"nav_icon.jpg", navIcon},
    };
}

// --- checking by eye -------------------------------------------------------------------------

QImage load(const QString& dir, const char* file)
{
    // A file that cannot be read gives a null image.
    return QImage(dir + QLatin1Char('/') + QLatin1String(file));
}

QImage contactSheet(const QString& dir)
{
    struct Cell {
        QString label;
        QImage image;
        QPoint at;
    };
    const int width = 1240;
    std::vector<Cell> cells;
    // x and y are the next cell's corner; rowHeight is the tallest cell in the current row,
    // counting its 18-pixel label band.
    int x = 10, y = 10, rowHeight = 0;
    for (const Picture& picture : pictures()) {
        const QImage image = load(dir, picture.file);
        // Small pictures are enlarged 8 times, pictures 100 to 400 wide 3 times, wider ones 2
        // times, and narrow tall ones are left unscaled. Height is capped at 240. For example, a
        // 15 × 16 button becomes 120 × 128, and the 187 × 40 nav button becomes 561 × 120.
        int scale = 8;
        if (image.width() > 400)
            scale = 2;
        else if (image.width() >= 100)
            scale = 3;
        else if (image.height() > 100)
            scale = 1;
        QImage big = image.scaled(image.width() * scale, std::min(image.height() * scale, 240));
        // The 2 × 533 client and 1 × 468 frame backgrounds end up 16 × 240.
        if (image.height() > 100 && image.width() < 10)
            big = image.scaled(16, 240); // tall strips: widen so the gradient shows
        // Cells are at least 190 wide so the label fits.
        const int cellWidth = std::max(big.width(), 190);
        // When a cell would pass the sheet's right edge, a new row starts 30 pixels below the
        // tallest cell.
        if (x + cellWidth > width) {
            x = 10;
            y += rowHeight + 30;
            rowHeight = 0;
        }
        cells.push_back(
            {QStringLiteral("%1 %2x%3").arg(QLatin1String(picture.file)).arg(image.width()).arg(image.height()), big,
             QPoint(x, y)});
        x += cellWidth + 16;
        rowHeight = std::max(rowHeight, big.height() + 18);
    }
    // The height follows from where the last row ended.
    QImage sheet = blank(width, y + rowHeight + 20, QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(13);
    p.setFont(label);
    p.setPen(Qt::white);
    for (const Cell& cell : cells) {
        // The label's baseline is 12 pixels below the cell corner; the picture starts 18 below it.
        p.drawText(cell.at + QPoint(0, 12), cell.label);
        p.drawImage(cell.at + QPoint(0, 18), cell.image);
    }
    return sheet;
}

// The window's frame put together from the pictures as the layout places them.
QImage preview(const QString& dir)
{
    const int W = 772, H = 574;
    QImage window = blank(W, H, QColor(216, 224, 223));
    QPainter p(&window);
    auto img = [&dir](const char* f) { return load(dir, f); };
    // Scales the whole picture into the rectangle.
    auto stretch = [&p](const QImage& i, const QRect& r) { p.drawImage(r, i); };
    // title bar
    stretch(img("title_client.jpg"), QRect(4, 0, W - 8, 26));
    p.drawImage(0, 0, img("title_left.jpg"));
    p.drawImage(W - 4, 0, img("title_right.jpg"));
    // Buttons are 19 apart (15 wide plus a 4-pixel gap) at y 5, the offset titleButton painted its
    // background for.
    p.drawImage(711, 5, img("title_btn_min.jpg"));
    p.drawImage(730, 5, img("title_btn_max.jpg"));
    p.drawImage(749, 5, img("title_btn_close.jpg"));
    p.drawImage(6, 4, img("title_icon.jpg"));
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    // drawText(x, y) takes a baseline, so y is the top plus the 12-pixel font size. The white copy
    // one pixel down and right gives the caption its shadow.
    p.drawText(33, 6 + 12, QStringLiteral("Zorvik  v1.0"));
    p.setPen(Qt::black);
    p.drawText(32, 5 + 12, QStringLiteral("Zorvik  v1.0"));
    // banner and separator
    int y = 26;
    // Cropped, not stretched: only the left 767 columns of the banner show at this width, so its
    // white fade at the right stays hidden.
    p.drawImage(2, y, img("banner_client.jpg"), 0, 0, W - 5, 67);
    p.drawImage(0, y, img("banner_left.jpg"));
    p.drawImage(W - 3, y, img("banner_right.jpg"));
    y += 67;
    stretch(img("banner_bottom_client.jpg"), QRect(2, y, W - 5, 2));
    p.drawImage(0, y, img("banner_bottom_left.jpg"));
    p.drawImage(W - 3, y, img("banner_bottom_right.jpg"));
    y += 2;
    // crystal panel
    stretch(img("client_bg.jpg"), QRect(2, y, W - 5, 34));
    stretch(img("client_left.jpg"), QRect(0, y, 2, 34));
    stretch(img("client_right.jpg"), QRect(W - 3, y, 3, 34));
    p.setPen(QColor(0xAF, 0x89, 0x70));
    p.drawText(16, y + 9 + 12, QStringLiteral("每秒大约执行 100 万条指令"));
    p.setPen(QColor(0x40, 0x80, 0x80));
    p.drawText(195, y + 9 + 12, QStringLiteral("晶振"));
    p.drawText(496, y + 11 + 12, QStringLiteral("时钟周期 0.08333us"));
    p.drawText(632, y + 11 + 12, QStringLiteral("机器周期 1us"));
    y += 34;
    // client area
    const int clientTop = y, clientH = H - 5 - y;
    stretch(img("client_bg.jpg"), QRect(2, y, W - 5, clientH));
    stretch(img("client_left.jpg"), QRect(0, y, 2, clientH));
    stretch(img("client_right.jpg"), QRect(W - 3, y, 3, clientH));
    stretch(img("client_bg.jpg"), QRect(2, y, 203, clientH));
    const int col = 2;
    // The frame's left edge is at x 203: the 4-row top piece at y + 8, the middle stretched over
    // 391 rows, and the bottom piece at y + 402.
    p.drawImage(col + 201, y + 8, img("frame_left_top.jpg"));
    stretch(img("frame_left_middle.jpg"), QRect(col + 201, y + 12, 2, 391));
    p.drawImage(col + 201, y + 402, img("frame_left_bottom.jpg"));
    // The white interior spans x 205 to 758 and y + 8 to y + 405.
    stretch(img("frame_bg.jpg"), QRect(205, y + 8, 554, 398));
    stretch(img("frame_top.jpg"), QRect(205, y + 8, 554, 2));
    stretch(img("frame_bottom.jpg"), QRect(205, y + 8 + 395, 554, 3));
    p.drawImage(759, y + 8, img("frame_right_top.jpg"), 0, 0, 2, 2);
    stretch(img("frame_right_middle.jpg").copy(0, 0, 2, 2), QRect(759, y + 10, 2, 393));
    p.drawImage(759, y + 403, img("frame_right_bottom.jpg"), 0, 0, 2, 3);
    const char* captions[] = {"延时计算",       "定时器/计数器", "串口波特率",   "中断/控制字",
                              "常用单片机资料", "编程指令速查",  "其他辅助工具", "关于"};
    QFont navFont(QStringLiteral("WenQuanYi Micro Hei"));
    navFont.setPixelSize(14);
    // Eight buttons 48 pixels apart from clientTop + 8, with index 2 shown as selected. Each icon
    // sits 16 pixels right and 6 lower than its button, and each caption gets the same white
    // shadow as the title.
    for (int i = 0; i < 8; ++i) {
        const int top = clientTop + 8 + 48 * i;
        p.drawImage(col + 8, top, img(i == 2 ? "nav_selected.jpg" : "nav_normal.jpg"));
        p.drawImage(col + 24, clientTop + 14 + 48 * i, img("nav_icon.jpg"));
        p.setFont(navFont);
        p.setPen(Qt::white);
        p.drawText(col + 72, clientTop + 20 + 48 * i + 14, QString::fromUtf8(captions[i]));
        p.setPen(Qt::black);
        p.drawText(col + 72, clientTop + 19 + 48 * i + 14, QString::fromUtf8(captions[i]));
    }
    p.setFont(font);
    p.setPen(QColor(239, 239, 239));
    // The slogan goes under the frame, with a light copy one pixel below as its shadow.
    p.drawText(208, clientTop + 414 + 12, QStringLiteral("终生受用，开发利器"));
    p.setPen(QColor(64, 128, 128));
    p.drawText(208, clientTop + 413 + 12, QStringLiteral("终生受用，开发利器"));
    // bottom edge
    stretch(img("bottom_client.jpg"), QRect(4, H - 5, W - 8, 5));
    stretch(img("bottom_left.jpg"), QRect(0, H - 5, 4, 5));
    stretch(img("bottom_right.jpg"), QRect(W - 4, H - 5, 4, 5));
    // Ends painting before the image is returned.
    p.end();
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and text drawing need a Qt GUI application object.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Without a resource directory, it prints usage and exits with 2.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zorvik-artwork RESOURCEDIR [--sheet DIR]\n");
        return 2;
    }
    const QString resourceDir = args.at(1);
    // This directory is not created here; it must already exist, or the first write fails.
    const QString outDir = resourceDir + QStringLiteral("/pictures");
    // It stops at the first picture that cannot be written, exiting with 1.
    for (const Picture& picture : pictures()) {
        const QString path = outDir + QLatin1Char('/') + QLatin1String(picture.file);
        if (!writeJpeg(picture.draw(), path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // QImage::save picks PNG from the suffix, which keeps the transparency; the second arrow is
    // the disabled colour.
    if (!comboArrow(kGlyph).save(resourceDir + QStringLiteral("/skin/combo_arrow.png")) ||
        !comboArrow(QColor(0xA9, 0xB8, 0xB6)).save(resourceDir + QStringLiteral("/skin/combo_arrow_disabled.png"))) {
        std::fprintf(stderr, "cannot write the skin marks\n");
        return 1;
    }
    // indexOf returns −1 when the flag is absent. Requiring sheetAt > 0 skips argv 0, and sheetAt
    // + 1 < size makes sure a directory follows.
    const int sheetAt = args.indexOf(QStringLiteral("--sheet"));
    if (sheetAt > 0 && sheetAt + 1 < args.size()) {
        const QString sheetDir = args.at(sheetAt + 1);
        // Both images read the JPEG files back from outDir, so they show the pictures after
        // compression and must come after the writes above.
        contactSheet(outDir).save(sheetDir + QStringLiteral("/contact.png"));
        preview(outDir).save(sheetDir + QStringLiteral("/preview.png"));
    }
    return 0;
}
