/*
 * Draws pin names and plain text by rendering the text level into its own transparent image, then
 * copying that image into place as it is or turned a quarter left. render lays out coloured runs
 * and, for names, overbars whole words listed in kActiveLow; nameRuns splits a name into those
 * runs. placeLevel and placeUpward line the image up so the anchor meets the text's start, end or
 * middle and the middle of its capitals, which is why Rendered carries startX and centreY with the
 * image.
 */
#include "reference_drawing.h"

#include "pin_tables.h"

#include <QFontMetricsF>

#include <cmath>
#include <vector>

namespace artwork {

namespace {

bool isActiveLow(const QString& token)
{
    for (const char* name : kActiveLow)
        if (token == QLatin1String(name))
            return true;
    return false;
}

struct Run {
    QString text;
    QColor colour;
};

// A piece of text rendered level on a transparent ground, with where its text starts and where
// the middle of its capitals lies.
struct Rendered {
    QImage image;
    int startX = 0;
    qreal centreY = 0;
    qreal width = 0;
};

// Transparent margin on every side of the rendered text, so glyph edges are not cut off by the
// image bounds.
constexpr int kPad = 2;

Rendered render(const std::vector<Run>& runs, const QFont& font, bool overbars)
{
    const QFontMetricsF metrics(font);
    QString whole;
    for (const Run& run : runs)
        whole += run.text;
    Rendered out;
    // Width is measured on the whole string, and each run starts at the advance of everything
    // before it, so the runs join as one string would; a width of 30.4 gives an image ceil(30.4) +
    // 2 * 2 = 35 pixels wide.
    out.width = metrics.horizontalAdvance(whole);
    out.startX = kPad;
    // The baseline is snapped to a whole pixel so all runs and overbars share one row; centreY is
    // half the cap height above it.
    const int baseline = kPad + static_cast<int>(std::ceil(metrics.ascent()));
    out.centreY = baseline - metrics.capHeight() / 2;
    out.image =
        QImage(static_cast<int>(std::ceil(out.width)) + 2 * kPad,
               baseline + static_cast<int>(std::ceil(metrics.descent())) + kPad, QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::transparent);

    QPainter p(&out.image);
    p.setFont(font);
    int at = 0;
    for (const Run& run : runs) {
        p.setPen(run.colour);
        p.drawText(QPointF(kPad + metrics.horizontalAdvance(whole.left(at)), baseline), run.text);
        if (overbars) {
            // whole words only: "RD" is overbarred, the "RD" inside "RXD" is not a word
            int i = 0;
            while (i < run.text.size()) {
                if (!run.text[i].isLetterOrNumber()) {
                    ++i;
                    continue;
                }
                int end = i;
                // A word starts at a letter or digit and may then run on through dots, so "P3.7"
                // stays one word while spaces, brackets and slashes end it.
                while (end < run.text.size() && (run.text[end].isLetterOrNumber() || run.text[end] == QLatin1Char('.')))
                    ++end;
                if (isActiveLow(run.text.mid(i, end - i))) {
                    const qreal left = kPad + metrics.horizontalAdvance(whole.left(at + i));
                    const qreal right = kPad + metrics.horizontalAdvance(whole.left(at + end));
                    // The bar sits two pixels above the rounded cap height, inset half a pixel on
                    // the left and one pixel shorter than the word.
                    const int y = baseline - static_cast<int>(std::round(metrics.capHeight())) - 2;
                    p.fillRect(QRectF(left + 0.5, y, right - left - 1, 1), run.colour);
                }
                i = end;
            }
        }
        at += run.text.size();
    }
    return out;
}

std::vector<Run> nameRuns(const QString& name, const NameStyle& style)
{
    if (name == QLatin1String("NC"))
        return {{name, kMuted}};
    // Splits at the first space or slash, the separator going with the second run: "P3.0 (RXD)"
    // gives "P3.0" and " (RXD)"; with neither, the second run is empty.
    int split = 0;
    while (split < name.size() && name[split] != QLatin1Char(' ') && name[split] != QLatin1Char('/'))
        ++split;
    return {{name.left(split), style.primary}, {name.mid(split), style.secondary}};
}

// A quarter turn to the left, pixel for pixel: level text then reads upwards.
QImage turnLeft(const QImage& source)
{
    // Source pixel (x, y) lands at (y, width - 1 - x), so the result is the source's height wide
    // and its width tall; the QRgb casts rely on the four-byte pixels of the ARGB32 image render
    // makes.
    QImage turned(source.height(), source.width(), source.format());
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            reinterpret_cast<QRgb*>(turned.scanLine(source.width() - 1 - x))[y] = row[x];
    }
    return turned;
}

qreal anchorOffset(Anchor anchor, qreal width)
{
    switch (anchor) {
    case Anchor::Start: return 0;
    case Anchor::End: return width;
    case Anchor::Centre: return width / 2;
    }
    return 0;
}

void placeLevel(QPainter& p, QPointF at, Anchor anchor, const Rendered& text)
{
    // startX is taken off so the anchor meets the first glyph rather than the transparent pad.
    const qreal left = at.x() - anchorOffset(anchor, text.width) - text.startX;
    p.drawImage(QPoint(static_cast<int>(std::round(left)), static_cast<int>(std::round(at.y() - text.centreY))),
                text.image);
}

void placeUpward(QPainter& p, QPointF at, Anchor anchor, const Rendered& text)
{
    // level x runs up the turned image from its bottom row; level y becomes the turned x
    const QImage turned = turnLeft(text.image);
    // In the turned image the text's start lies about startX rows above the bottom and its cap
    // middle centreY columns from the left, so the bottom goes at the anchored y plus startX and
    // the left edge at at.x() - centreY.
    const qreal bottom = at.y() + anchorOffset(anchor, text.width) + text.startX;
    p.drawImage(QPoint(static_cast<int>(std::round(at.x() - text.centreY)),
                       static_cast<int>(std::round(bottom)) - turned.height()),
                turned);
}

} // namespace

QFont sansFont(int pixelSize, bool bold, bool condensed)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (condensed)
        font.setStretch(QFont::Condensed);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

qreal nameWidth(const QString& name, const QFont& font)
{
    // Measured as render measures a name, so widths used for layout match what drawName draws.
    return QFontMetricsF(font).horizontalAdvance(name);
}

void drawName(QPainter& p, QPointF at, Anchor anchor, const QString& name, const NameStyle& style)
{
    // Only names get overbars; drawText passes false, so a plain word matching kActiveLow gets
    // none.
    placeLevel(p, at, anchor, render(nameRuns(name, style), style.font, true));
}

void drawNameUpward(QPainter& p, QPointF at, Anchor anchor, const QString& name, const NameStyle& style)
{
    placeUpward(p, at, anchor, render(nameRuns(name, style), style.font, true));
}

void drawText(QPainter& p, QPointF at, Anchor anchor, const QString& text, const QFont& font, const QColor& colour)
{
    placeLevel(p, at, anchor, render({{text, colour}}, font, false));
}

void drawTextUpward(QPainter& p, QPointF at, Anchor anchor, const QString& text, const QFont& font,
                    const QColor& colour)
{
    placeUpward(p, at, anchor, render({{text, colour}}, font, false));
}

} // namespace artwork
