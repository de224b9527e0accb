#include "reference_pictures.h"

#include "pin_tables.h"
#include "reference_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {

namespace {

// How the minimum systems set their text.
struct SchematicFonts {
    NameStyle names{sansFont(10)};
    QFont numbers = sansFont(9, true, true);
    QFont chip = sansFont(11, true);
    QFont reference = sansFont(10, true);
    QFont value = sansFont(10);
    QFont supply = sansFont(11, true);
};

// A schematic drawn in one-pixel wires on whole pixels, so every line stays sharp in the JPEG.
class Schematic {
public:
    explicit Schematic(QPainter& p) : m_p(p) {}

    void wire(std::initializer_list<QPoint> points)
    {
        aliased(QPen(kInk, 1));
        const std::vector<QPoint> path(points);
        for (std::size_t i = 1; i < path.size(); ++i)
            m_p.drawLine(path[i - 1], path[i]);
    }

    void junction(QPoint at)
    {
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(kInk);
        m_p.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), 2.6, 2.6);
    }

    // A capacitor standing in the wire from `top` down to `bottom`, plates level at `centreY`.
    // An electrolytic one is drawn with its positive plate open and marked "+", on the top.
    void capacitor(QPoint top, QPoint bottom, int centreY, bool electrolytic)
    {
        const int x = top.x();
        const int gap = 5;
        const int plateTop = centreY - gap / 2 - (electrolytic ? 4 : 2);
        const int plateBottom = centreY + gap - gap / 2;
        wire({top, QPoint(x, plateTop)});
        wire({QPoint(x, plateBottom + (electrolytic ? 4 : 2) - 1), bottom});
        aliased(QPen(kInk, 1));
        if (electrolytic) {
            m_p.setBrush(kPaper);
            m_p.drawRect(QRect(x - 8, plateTop, 16, 3));
            m_p.fillRect(QRect(x - 8, plateBottom, 17, 4), kInk);
            // "+" beside the positive plate, on the side away from the part's label
            m_p.drawLine(QPoint(x - 15, plateTop - 4), QPoint(x - 11, plateTop - 4));
            m_p.drawLine(QPoint(x - 13, plateTop - 6), QPoint(x - 13, plateTop - 2));
        } else {
            m_p.fillRect(QRect(x - 8, plateTop, 17, 2), kInk);
            m_p.fillRect(QRect(x - 8, plateBottom, 17, 2), kInk);
        }
    }

    // A resistor standing in the wire from `top` down to `bottom`, centred at `centreY`.
    void resistor(QPoint top, QPoint bottom, int centreY)
    {
        const int x = top.x();
        const QRect body(x - 4, centreY - 11, 9, 22);
        wire({top, QPoint(x, body.top())});
        wire({QPoint(x, body.bottom()), bottom});
        aliased(QPen(kInk, 1));
        m_p.setBrush(kPaper);
        m_p.drawRect(body.adjusted(0, 0, -1, -1));
    }

    // A crystal lying in the wire from `left` to `right`, centred at `centreX`.
    void crystal(QPoint left, QPoint right, int centreX)
    {
        const int y = left.y();
        wire({left, QPoint(centreX - 7, y)});
        wire({QPoint(centreX + 7, y), right});
        aliased(QPen(kInk, 1));
        m_p.fillRect(QRect(centreX - 7, y - 7, 2, 15), kInk);
        m_p.fillRect(QRect(centreX + 6, y - 7, 2, 15), kInk);
        m_p.setBrush(kPaper);
        m_p.drawRect(QRect(centreX - 3, y - 9, 7, 18));
    }

    // The ground mark hanging from `top`.
    void ground(QPoint top)
    {
        wire({top, top + QPoint(0, 5)});
        const int widths[] = {15, 9, 3};
        for (int i = 0; i < 3; ++i)
            m_p.fillRect(QRect(top.x() - widths[i] / 2, top.y() + 5 + 3 * i, widths[i], 1), kInk);
    }

    // An open terminal ring where the supply comes in.
    void terminal(QPoint at)
    {
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setPen(QPen(kInk, 1.2));
        m_p.setBrush(kPaper);
        m_p.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), 3.2, 3.2);
    }

    // A part's reference and value, one above the other, centred on `at.y()`.
    void partLabel(QPoint at, Anchor anchor, const QString& reference, const QString& value,
                   const SchematicFonts& fonts)
    {
        drawText(m_p, QPointF(at) + QPointF(0, -6), anchor, reference, fonts.reference, kInk);
        drawText(m_p, QPointF(at) + QPointF(0, 7), anchor, value, fonts.value, kTealText);
    }

private:
    void aliased(const QPen& pen)
    {
        m_p.setRenderHint(QPainter::Antialiasing, false);
        m_p.setPen(pen);
        m_p.setBrush(Qt::NoBrush);
    }

    QPainter& m_p;
};

// The chip as a box with its pins in package order: pin 1 at the top left, down the left side and
// up the right, names inside the box and numbers over the pin stubs.
class ChipSymbol {
public:
    static constexpr int kStub = 20;

    // The box's top edge at `top`, and its right-hand pin stubs ending at `rightEnd`.
    ChipSymbol(const Pin* pins, int count, int top, int rightEnd, int pitch, const SchematicFonts& fonts)
        : m_pins(pins), m_count(count), m_pitch(pitch), m_fonts(fonts)
    {
        qreal left = 0, right = 0;
        for (int i = 0; i < count; ++i) {
            qreal& widest = i < count / 2 ? left : right;
            widest = std::max(widest, nameWidth(QString::fromLatin1(pins[i].name), fonts.names.font));
        }
        m_width = static_cast<int>(std::ceil(left + right)) + 24;
        m_topLeft = QPoint(rightEnd - kStub - m_width + 1, top);
    }

    int perSide() const { return m_count / 2; }
    int endMargin() const { return 10; }
    QRect box() const { return QRect(m_topLeft, QSize(m_width, (perSide() - 1) * m_pitch + 2 * endMargin() + 1)); }
    int rowY(int row) const { return m_topLeft.y() + endMargin() + row * m_pitch; }
    bool onLeft(int number) const { return number <= perSide(); }
    int rowOf(int number) const { return onLeft(number) ? number - 1 : m_count - number; }

    // Where a wire meets the pin: the outer end of its stub.
    QPoint pinEnd(int number) const
    {
        const int y = rowY(rowOf(number));
        return onLeft(number) ? QPoint(box().left() - kStub, y) : QPoint(box().right() + kStub, y);
    }

    void paint(QPainter& p, Schematic& s) const
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kInk, 1));
        p.setBrush(kSymbolFill);
        p.drawRect(box());
        for (int i = 0; i < m_count; ++i) {
            const int number = m_pins[i].number;
            const QPoint end = pinEnd(number);
            const bool left = onLeft(number);
            const QPoint inner(left ? box().left() : box().right(), end.y());
            s.wire({end, inner});
            const qreal stubMiddle = (end.x() + inner.x()) / 2.0 + 0.5;
            drawText(p, QPointF(stubMiddle, end.y() - 6), Anchor::Centre, QString::number(number), m_fonts.numbers,
                     kTealText);
            const QString name = QString::fromLatin1(m_pins[i].name);
            if (left)
                drawName(p, QPointF(inner.x() + 5, end.y() + 0.5), Anchor::Start, name, m_fonts.names);
            else
                drawName(p, QPointF(inner.x() - 4, end.y() + 0.5), Anchor::End, name, m_fonts.names);
        }
    }

private:
    const Pin* m_pins;
    int m_count;
    int m_pitch;
    SchematicFonts m_fonts;
    int m_width = 0;
    QPoint m_topLeft;
};

// Where a minimum system's parts go; both chips share one drawing of them.
struct MinimumSystemPlan {
    QSize size;
    const Pin* pins;
    int pinCount;
    QString chip;
    int pitch;
    int chipTop;
    int rst, xtal1, xtal2, gnd, vcc;
    int ea;      // 0: the chip has no EA pin
    int supplyY; // the +5 V line along the top
    int groundY; // the ground line along the bottom
    int resetX;  // where the reset capacitor and resistor stand
    int capacitorY, resistorY;
    int crystalLeftX, crystalRightX, crystalY;
    int loadCapacitorY;
    int supplyX; // the right-hand drop from the +5 V line to VCC (and EA)
};

QImage drawMinimumSystem(const MinimumSystemPlan& plan)
{
    QImage image(plan.size, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    Schematic s(p);
    const SchematicFonts fonts;
    const ChipSymbol chip(plan.pins, plan.pinCount, plan.chipTop, plan.supplyX - 14, plan.pitch, fonts);
    chip.paint(p, s);

    // +5 V in along the top, down to VCC (and EA) on the right and to the reset capacitor on the left
    const int inX = 12;
    s.terminal(QPoint(inX - 4, plan.supplyY));
    drawText(p, QPointF(inX - 6, plan.supplyY - 11), Anchor::Start, QStringLiteral("+5V"), fonts.supply, kSupply);
    s.wire({QPoint(inX, plan.supplyY), QPoint(plan.supplyX, plan.supplyY)});
    const QPoint vcc = chip.pinEnd(plan.vcc);
    s.wire({QPoint(plan.supplyX, plan.supplyY), QPoint(plan.supplyX, vcc.y()), vcc});
    if (plan.ea) {
        const QPoint ea = chip.pinEnd(plan.ea);
        s.wire({QPoint(plan.supplyX, vcc.y()), QPoint(plan.supplyX, ea.y()), ea});
        s.junction(QPoint(plan.supplyX, vcc.y()));
    }

    // power-on reset: RST held high through the capacitor while it charges, then pulled low
    const QPoint rst = chip.pinEnd(plan.rst);
    const QPoint resetNode(plan.resetX, rst.y());
    s.wire({rst, resetNode});
    s.capacitor(QPoint(plan.resetX, plan.supplyY), resetNode, plan.capacitorY, true);
    s.resistor(resetNode, QPoint(plan.resetX, plan.groundY), plan.resistorY);
    s.junction(QPoint(plan.resetX, plan.supplyY));
    s.junction(resetNode);
    s.partLabel(QPoint(plan.resetX + 13, plan.capacitorY), Anchor::Start, QStringLiteral("C3"), QStringLiteral("10μF"),
                fonts);
    s.partLabel(QPoint(plan.resetX + 10, plan.resistorY), Anchor::Start, QStringLiteral("R1"), QStringLiteral("10k"),
                fonts);

    // the crystal between XTAL2 and XTAL1, a load capacitor from each end to ground
    const QPoint xtal2 = chip.pinEnd(plan.xtal2);
    const QPoint xtal1 = chip.pinEnd(plan.xtal1);
    const QPoint left(plan.crystalLeftX, plan.crystalY);
    const QPoint right(plan.crystalRightX, plan.crystalY);
    s.wire({xtal2, QPoint(left.x(), xtal2.y()), left});
    s.wire({xtal1, QPoint(right.x(), xtal1.y()), right});
    const int crystalX = (left.x() + right.x()) / 2;
    s.crystal(left, right, crystalX);
    drawText(p, QPointF(crystalX + 0.5, plan.crystalY - 28), Anchor::Centre, QStringLiteral("Y1"), fonts.reference,
             kInk);
    drawText(p, QPointF(crystalX + 0.5, plan.crystalY - 16), Anchor::Centre, QStringLiteral("11.0592MHz"), fonts.value,
             kTealText);
    s.capacitor(left, QPoint(left.x(), plan.groundY), plan.loadCapacitorY, false);
    s.capacitor(right, QPoint(right.x(), plan.groundY), plan.loadCapacitorY, false);
    s.junction(left);
    s.junction(right);
    s.partLabel(QPoint(left.x() - 12, plan.loadCapacitorY), Anchor::End, QStringLiteral("C1"), QStringLiteral("30pF"),
                fonts);
    s.partLabel(QPoint(right.x() - 12, plan.loadCapacitorY), Anchor::End, QStringLiteral("C2"), QStringLiteral("30pF"),
                fonts);

    // ground along the bottom, from the ground mark on the left to the GND pin
    const QPoint gnd = chip.pinEnd(plan.gnd);
    s.wire({QPoint(inX, plan.groundY), QPoint(gnd.x(), plan.groundY), gnd});
    s.ground(QPoint(inX, plan.groundY));
    drawText(p, QPointF(inX + 12, plan.groundY + 9), Anchor::Start, QStringLiteral("GND"), fonts.supply, kInk);
    for (const int x : {plan.resetX, left.x(), right.x()})
        s.junction(QPoint(x, plan.groundY));

    const QRect box = chip.box();
    drawText(p, QPointF(box.center().x() + 0.5, box.bottom() + 12), Anchor::Centre, QStringLiteral("U1  ") + plan.chip,
             fonts.chip, kInk);
    return image;
}

} // namespace

QImage at89c51MinimumSystem()
{
    MinimumSystemPlan plan{};
    plan.size = kAt89c51MinimumSystemSize;
    plan.pins = kAt89c51Dip40;
    plan.pinCount = 40;
    plan.chip = QStringLiteral("AT89C51");
    plan.pitch = 14;
    plan.chipTop = 44;
    plan.rst = 9;
    plan.xtal2 = 18;
    plan.xtal1 = 19;
    plan.gnd = 20;
    plan.vcc = 40;
    plan.ea = 31;
    plan.supplyY = 26;
    plan.groundY = 384;
    plan.resetX = 64;
    plan.capacitorY = 96;
    plan.resistorY = 276;
    plan.crystalLeftX = 116;
    plan.crystalRightX = 190;
    plan.crystalY = 344;
    plan.loadCapacitorY = 364;
    plan.supplyX = 394;
    return drawMinimumSystem(plan);
}

QImage at89c2051MinimumSystem()
{
    MinimumSystemPlan plan{};
    plan.size = kAt89c2051MinimumSystemSize;
    plan.pins = kAt89c2051Dip20;
    plan.pinCount = 20;
    plan.chip = QStringLiteral("AT89C2051");
    plan.pitch = 15;
    plan.chipTop = 66;
    plan.rst = 1;
    plan.xtal2 = 4;
    plan.xtal1 = 5;
    plan.gnd = 10;
    plan.vcc = 20;
    plan.ea = 0;
    plan.supplyY = 22;
    plan.groundY = 252;
    plan.resetX = 30;
    plan.capacitorY = 48;
    plan.resistorY = 130;
    plan.crystalLeftX = 82;
    plan.crystalRightX = 158;
    plan.crystalY = 184;
    plan.loadCapacitorY = 218;
    plan.supplyX = 364;
    return drawMinimumSystem(plan);
}

} // namespace artwork
