/*
 * Draws the pin-out pictures: the AT89C51 in DIP-40, PLCC-44 and PQFP/TQFP-44 side by side, and
 * the AT89C2051 in a 20-pin DIP. DualInLine and Quad measure their widest pin names when built,
 * which fixes their whole width and height; paint then draws legs, the shaded body, numbers,
 * names, the pin-one dot and the chip label from a given top-left corner. The two public functions
 * make a blank white image, size all text from one PinoutFonts, and space and centre the packages
 * from those extents before painting them.
 */
#include "reference_pictures.h"

#include "pin_tables.h"
#include "reference_drawing.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

// How the pin-out pictures set their text; the AT89C2051's roomier picture takes a size larger.
struct PinoutFonts {
    NameStyle names;
    QFont numbers;
    QFont chip;
    QFont package;
    QFont caption;
    QFont note;
};

// Every font follows from the name size; with 11, numbers are 9 bold condensed, the chip 13 bold,
// the caption 12 bold, and package and note 10.
PinoutFonts pinoutFonts(int nameSize)
{
    PinoutFonts fonts;
    fonts.names.font = sansFont(nameSize);
    fonts.numbers = sansFont(nameSize - 2, true, true);
    fonts.chip = sansFont(nameSize + 2, true);
    fonts.package = sansFont(nameSize - 1);
    fonts.caption = sansFont(nameSize + 1, true);
    fonts.note = sansFont(nameSize - 1);
    return fonts;
}

constexpr int kNameGap = 4;     // between a leg's end and its name
constexpr int kNumberInset = 4; // between the body's edge and a pin number

QString nameOf(const Pin& pin)
{
    return QString::fromLatin1(pin.name);
}

// A vertical gradient from kBodyTop at the body's top to kBodyBottom at its bottom, antialiased so
// curved edges of the outline stay smooth.
void paintBody(QPainter& p, const QRectF& body, const QPainterPath& outline)
{
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, kBodyTop);
    fill.setColorAt(1, kBodyBottom);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(outline);
}

// Legs are aliased; with a one-pixel pen the outline falls one pixel right and below the rect, so
// shrinking it by one keeps the leg exactly its given size.
void paintLeg(QPainter& p, const QRect& leg)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kLegEdge);
    p.setBrush(kLeg);
    p.drawRect(leg.adjusted(0, 0, -1, -1));
}

void paintPinOneDot(QPainter& p, QPointF centre, qreal radius)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x8F, 0x8D));
    p.drawEllipse(centre, radius, radius);
}

// The package's name and "top view", centred on `centre`.
void drawCaption(QPainter& p, QPointF centre, const QString& title, const PinoutFonts& fonts)
{
    // The note's two leading spaces separate it from the title; the pair is centred as one, its
    // left edge rounded to a whole pixel.
    const QString note = QStringLiteral("  top view");
    const qreal titleWidth = nameWidth(title, fonts.caption);
    const qreal width = titleWidth + nameWidth(note, fonts.note);
    const qreal left = std::round(centre.x() - width / 2);
    drawText(p, QPointF(left, centre.y()), Anchor::Start, title, fonts.caption, kInk);
    drawText(p, QPointF(left + titleWidth, centre.y()), Anchor::Start, note, fonts.note, kMuted);
}

// --- dual in-line ------------------------------------------------------------------------------

// A DIP seen from above: pin 1 at the top left, numbers running down the left side and up the right.
class DualInLine {
public:
    DualInLine(const Pin* pins, int count, const QString& chip, int pitch, int bodyWidth, const PinoutFonts& fonts)
        : m_pins(pins), m_count(count), m_chip(chip), m_pitch(pitch), m_bodyWidth(bodyWidth), m_fonts(fonts)
    {
        // The first count / 2 table entries form the left side and the rest the right; only each
        // side's widest name is kept, to size that side's margin.
        for (int i = 0; i < count; ++i) {
            qreal& widest = i < count / 2 ? m_leftNames : m_rightNames;
            widest = std::max(widest, nameWidth(nameOf(pins[i]), fonts.names.font));
        }
    }

    int perSide() const { return m_count / 2; }
    // With pitch 15 this is 9, giving the DIP-40 body 20 * 15 + 2 * 9 = 318 pixels.
    int endMargin() const { return m_pitch / 2 + 2; }
    int bodyHeight() const { return perSide() * m_pitch + 2 * endMargin(); }
    int legLength() const { return 7; }
    int outerLeft() const { return static_cast<int>(std::ceil(m_leftNames)) + kNameGap + legLength(); }
    int width() const
    {
        return outerLeft() + m_bodyWidth + legLength() + kNameGap + static_cast<int>(std::ceil(m_rightNames));
    }
    // Names sit beside their pins, so they add width but no height.
    int height() const { return bodyHeight(); }

    // Draws the package with the top left of its whole extent (names included) at `origin`.
    void paint(QPainter& p, QPoint origin) const
    {
        const QRect body(origin.x() + outerLeft(), origin.y(), m_bodyWidth, bodyHeight());
        // Two fifths of the pitch, at least 3: pitch 15 and 17 both give 6.
        const int legWidth = std::max(3, m_pitch * 2 / 5);
        for (int row = 0; row < perSide(); ++row) {
            // The left leg ends just before body.left(); the right one starts at body.right() + 1,
            // the first pixel past a QRect's right edge.
            const int y = body.top() + endMargin() + row * m_pitch + m_pitch / 2;
            const QRect leg(0, y - legWidth / 2, legLength(), legWidth);
            paintLeg(p, leg.translated(body.left() - legLength(), 0));
            paintLeg(p, leg.translated(body.right() + 1, 0));
        }

        QPainterPath outline;
        outline.addRoundedRect(body, 2, 2);
        // A circle of radius 13% of the body width, rounded (58 gives 8), centred on the top edge
        // and cut out of the outline as a half-round dent.
        const qreal notch = std::round(m_bodyWidth * 0.13);
        QPainterPath cut;
        cut.addEllipse(QPointF(body.center().x() + 0.5, body.top()), notch, notch);
        paintBody(p, body, outline.subtracted(cut));

        for (int row = 0; row < perSide(); ++row) {
            const qreal y = body.top() + endMargin() + row * m_pitch + m_pitch / 2.0;
            // Table entry row faces entry count - 1 - row, so the first and last entries share the
            // top row.
            const Pin& left = m_pins[row];
            const Pin& right = m_pins[m_count - 1 - row];
            drawText(p, QPointF(body.left() + kNumberInset, y), Anchor::Start, QString::number(left.number),
                     m_fonts.numbers, kPinNumber);
            drawText(p, QPointF(body.right() + 1 - kNumberInset, y), Anchor::End, QString::number(right.number),
                     m_fonts.numbers, kPinNumber);
            drawName(p, QPointF(body.left() - legLength() - kNameGap, y), Anchor::End, nameOf(left), m_fonts.names);
            drawName(p, QPointF(body.right() + 1 + legLength() + kNameGap, y), Anchor::Start, nameOf(right),
                     m_fonts.names);
        }
        paintPinOneDot(p, QPointF(body.left() + 20, body.top() + endMargin() + m_pitch / 2.0), 2.5);
        drawTextUpward(p, QPointF(body.center().x() + 0.5, body.center().y()), Anchor::Centre, m_chip, m_fonts.chip,
                       kPinNumber);
    }

private:
    const Pin* m_pins;
    int m_count;
    QString m_chip;
    int m_pitch;
    int m_bodyWidth;
    PinoutFonts m_fonts;
    qreal m_leftNames = 0;
    qreal m_rightNames = 0;
};

// --- square packages -------------------------------------------------------------------------

enum class Side { Left, Bottom, Right, Top };

// A square package with 11 pins a side, seen from above. Positions run anticlockwise from the top
// of the left side; `firstPosition` is where pin 1 sits (0 for the PQFP/TQFP, the middle of the top
// side for the PLCC).
class Quad {
public:
    static constexpr int kPerSide = 11;

    // Holds a reference to the 44-entry table, so the table must outlive the Quad.
    Quad(const Pin (&pins)[44], int firstPosition, bool plcc, const QString& chip, const QString& package, int pitch,
         const PinoutFonts& fonts)
        : m_pins(pins), m_first(firstPosition), m_plcc(plcc), m_chip(chip), m_package(package), m_pitch(pitch),
          m_fonts(fonts)
    {
        for (int position = 0; position < 4 * kPerSide; ++position)
            m_names[position / kPerSide] =
                std::max(m_names[position / kPerSide], nameWidth(nameOf(pinAt(position)), fonts.names.font));
    }

    // Rotates the table so position m_first holds entry 0: for the PLCC with m_first 38, position
    // 38 gives entry 0 and position 0 gives (0 - 38 + 44) % 44 = 6.
    const Pin& pinAt(int position) const { return m_pins[(position - m_first + 44) % 44]; }
    int cornerMargin() const { return 13; }
    // With pitch 14 a side is 11 * 14 + 2 * 13 = 180 pixels.
    int side() const { return kPerSide * m_pitch + 2 * cornerMargin(); }
    int legLength() const { return m_plcc ? 5 : 8; }
    int reach(Side s) const
    {
        return legLength() + kNameGap + static_cast<int>(std::ceil(m_names[static_cast<int>(s)]));
    }
    int width() const { return reach(Side::Left) + side() + reach(Side::Right); }
    // Top and bottom names are drawn upwards, so their widths add to the height.
    int height() const { return reach(Side::Top) + side() + reach(Side::Bottom); }

    void paint(QPainter& p, QPoint origin) const
    {
        const QRect body(origin.x() + reach(Side::Left), origin.y() + reach(Side::Top), side(), side());
        // PLCC legs are half the pitch plus one (8 at pitch 14), the others a third plus one (5).
        const int legWidth = m_plcc ? m_pitch / 2 + 1 : m_pitch / 3 + 1;
        for (int position = 0; position < 4 * kPerSide; ++position) {
            const QPointF at = legCentre(body, position);
            // The leg's start along its side: y on the left and right, x on the top and bottom.
            const int along = static_cast<int>(std::round((isLevelSide(position) ? at.y() : at.x()) - legWidth / 2.0));
            switch (sideOf(position)) {
            case Side::Left: paintLeg(p, QRect(body.left() - legLength(), along, legLength(), legWidth)); break;
            case Side::Right: paintLeg(p, QRect(body.right() + 1, along, legLength(), legWidth)); break;
            case Side::Top: paintLeg(p, QRect(along, body.top() - legLength(), legWidth, legLength())); break;
            case Side::Bottom: paintLeg(p, QRect(along, body.bottom() + 1, legWidth, legLength())); break;
            }
        }

        QPainterPath outline;
        if (m_plcc) {
            // the PLCC's bevelled corner is at the top left
            const qreal bevel = 7;
            const QRectF b(body);
            // The path runs to right() + 1 and bottom() + 1 so it covers the integer rect's last
            // column and row; the top-left corner is cut 7 pixels along each edge.
            outline.moveTo(b.left() + bevel, b.top());
            outline.lineTo(b.right() + 1, b.top());
            outline.lineTo(b.right() + 1, b.bottom() + 1);
            outline.lineTo(b.left(), b.bottom() + 1);
            outline.lineTo(b.left(), b.top() + bevel);
            outline.closeSubpath();
        } else {
            // Widened by one for the same reason, so the fill reaches the far edge of the last
            // pixel.
            outline.addRoundedRect(QRectF(body).adjusted(0, 0, 1, 1), 2, 2);
        }
        paintBody(p, body, outline);

        for (int position = 0; position < 4 * kPerSide; ++position) {
            const QPointF at = legCentre(body, position);
            const QString number = QString::number(pinAt(position).number);
            const QString name = nameOf(pinAt(position));
            const int nameOffset = legLength() + kNameGap;
            switch (sideOf(position)) {
            case Side::Left:
                drawText(p, QPointF(body.left() + kNumberInset, at.y()), Anchor::Start, number, m_fonts.numbers,
                         kPinNumber);
                drawName(p, QPointF(body.left() - nameOffset, at.y()), Anchor::End, name, m_fonts.names);
                break;
            case Side::Right:
                drawText(p, QPointF(body.right() + 1 - kNumberInset, at.y()), Anchor::End, number, m_fonts.numbers,
                         kPinNumber);
                drawName(p, QPointF(body.right() + 1 + nameOffset, at.y()), Anchor::Start, name, m_fonts.names);
                break;
            case Side::Top:
                drawText(p, QPointF(at.x(), body.top() + kNumberInset + 5), Anchor::Centre, number, m_fonts.numbers,
                         kPinNumber);
                // Upward text anchored at its start grows up from the anchor, away from the body;
                // the bottom side anchors the end instead, so its names hang below the legs.
                drawNameUpward(p, QPointF(at.x(), body.top() - nameOffset), Anchor::Start, name, m_fonts.names);
                break;
            case Side::Bottom:
                drawText(p, QPointF(at.x(), body.bottom() + 1 - kNumberInset - 5), Anchor::Centre, number,
                         m_fonts.numbers, kPinNumber);
                drawNameUpward(p, QPointF(at.x(), body.bottom() + 1 + nameOffset), Anchor::End, name, m_fonts.names);
                break;
            }
        }

        // The dot sits inside the body by pin 1: 22 pixels below the top edge for the PLCC, 22
        // pixels in from the left edge otherwise.
        const QPointF pinOne = legCentre(body, m_first);
        if (m_plcc)
            paintPinOneDot(p, QPointF(pinOne.x(), body.top() + 22), 3);
        else
            paintPinOneDot(p, QPointF(body.left() + 22, pinOne.y() + 1), 3);
        const QPointF centre(body.left() + side() / 2.0, body.top() + side() / 2.0);
        drawText(p, centre + QPointF(0, -7), Anchor::Centre, m_chip, m_fonts.chip, kPinNumber);
        drawText(p, centre + QPointF(0, 10), Anchor::Centre, m_package, m_fonts.package, kPinNumber);
    }

private:
    // Positions 0 to 10 are Left, 11 to 21 Bottom, 22 to 32 Right and 33 to 43 Top, in the enum's
    // order.
    static Side sideOf(int position) { return static_cast<Side>(position / kPerSide); }
    static bool isLevelSide(int position) { return sideOf(position) == Side::Left || sideOf(position) == Side::Right; }

    QPointF legCentre(const QRect& body, int position) const
    {
        const int index = position % kPerSide;
        // near counts from the left or top, far from the other end, so positions run down the
        // left, right along the bottom, up the right and leftwards along the top; at pitch 14
        // index 0 gives near 20 and far 160.
        const qreal near = cornerMargin() + m_pitch * (index + 0.5);
        const qreal far = side() - near;
        switch (sideOf(position)) {
        case Side::Left: return {qreal(body.left()), body.top() + near};
        case Side::Bottom: return {body.left() + near, qreal(body.bottom() + 1)};
        case Side::Right: return {qreal(body.right() + 1), body.top() + far};
        case Side::Top: return {body.left() + far, qreal(body.top())};
        }
        return {};
    }

    const Pin (&m_pins)[44];
    int m_first;
    bool m_plcc;
    QString m_chip;
    QString m_package;
    int m_pitch;
    PinoutFonts m_fonts;
    qreal m_names[4] = {0, 0, 0, 0};
};

QImage blankPicture(QSize size)
{
    // No alpha channel; the transparent text images are composited onto this white ground.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

} // namespace

QImage at89c51Pinouts()
{
    QImage image = blankPicture(kAt89c51PinoutsSize);
    QPainter p(&image);
    const PinoutFonts fonts = pinoutFonts(11);
    const QString chip = QStringLiteral("AT89C51");
    const DualInLine dip(kAt89c51Dip40, 40, chip, 15, 58, fonts);
    // PLCC pin 1 is the middle of the top side: position 3 * 11 + 5
    const Quad plcc(kAt89c51Plcc44, 38, true, chip, QStringLiteral("PLCC-44"), 14, fonts);
    const Quad qfp(kAt89c51Qfp44, 0, false, chip, QStringLiteral("PQFP/TQFP-44"), 14, fonts);

    const int captionY = 14;
    const int top = 28;
    const int spare = image.width() - dip.width() - plcc.width() - qfp.width();
    // The spare width makes four gaps: a left margin, two between packages and a right margin that
    // also takes the division's remainder.
    const int gap = spare / 4;
    int x = gap;
    // Generic so one set of steps serves DualInLine and Quad: caption centred over the package,
    // package centred vertically in the band below top, then x moves past it and a gap.
    const auto place = [&](const QString& caption, const auto& package) {
        drawCaption(p, QPointF(x + package.width() / 2.0, captionY), caption, fonts);
        package.paint(p, QPoint(x, top + (image.height() - top - package.height()) / 2));
        x += package.width() + gap;
    };
    place(QStringLiteral("40-pin DIP"), dip);
    place(QStringLiteral("44-lead PLCC"), plcc);
    place(QStringLiteral("44-lead PQFP/TQFP"), qfp);
    return image;
}

QImage at89c2051Pinout()
{
    QImage image = blankPicture(kAt89c2051PinoutSize);
    QPainter p(&image);
    const PinoutFonts fonts = pinoutFonts(12);
    const DualInLine dip(kAt89c2051Dip20, 20, QStringLiteral("AT89C2051"), 17, 62, fonts);
    const int top = 24;
    // The caption is centred on the whole image, the DIP horizontally and, below top, vertically.
    const int x = (image.width() - dip.width()) / 2;
    drawCaption(p, QPointF(image.width() / 2.0, 13), QStringLiteral("20-pin PDIP/SOIC"), fonts);
    dip.paint(p, QPoint(x, top + (image.height() - top - dip.height()) / 2));
    return image;
}

} // namespace artwork
