/*
 * Collects, once, the parents under a root whose direct children carry an "Align" or "Anchors"
 * property, and records each anchored child's geometry and its parent's size. It then filters
 * those parents' resize events. On each resize, arrange first stacks the aligned children into a
 * shrinking free rectangle. It then shifts or stretches the anchored children by the parent's
 * growth since their recorded size. The keeper is a child of the root and is deleted with it.
 * collect builds all three containers, and arrange updates the anchoring records and the arranged
 * sizes.
 */
#include "anchors.h"

#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace {

enum class Align { None, Top, Bottom, Left, Right, Client };

// The comparison is case-sensitive. A missing property or any other text reads as None, and the
// control is left alone.
Align alignOf(const QWidget* w)
{
    const QString a = w->property("Align").toString();
    if (a == QLatin1String("top"))
        return Align::Top;
    if (a == QLatin1String("bottom"))
        return Align::Bottom;
    if (a == QLatin1String("left"))
        return Align::Left;
    if (a == QLatin1String("right"))
        return Align::Right;
    if (a == QLatin1String("client"))
        return Align::Client;
    return Align::None;
}

// collect overwrites all four edge flags. For example, "right" alone keeps the width and the right
// distance but not the left one.
struct Anchoring {
    bool left = true, top = true, right = false, bottom = false;
    QRect geometry;   // the control's geometry when it was recorded
    QSize parentSize; // its parent's size then
    QRect placed;     // where it was last put; a control found elsewhere has been moved since
};

class AlignmentKeeper : public QObject {
public:
    // Collection runs only here, so controls created under root later are never managed.
    explicit AlignmentKeeper(QWidget* root) : QObject(root) { collect(root); }

    void arrangeAll()
    {
        for (QWidget* parent : std::as_const(m_parents))
            arrange(parent);
    }

protected:
    // Only parents registered by collect have this filter, so watched is a QWidget. Returning
    // false lets the parent's own resize handling run after the arrangement.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            arrange(static_cast<QWidget*>(watched));
        return false;
    }

private:
    // Depth first. A parent is registered only if a direct child is aligned or anchored. Separate
    // windows among the children are skipped together with their subtrees.
    void collect(QWidget* parent)
    {
        bool managesChildren = false;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow())
                continue;
            if (alignOf(w) != Align::None)
                managesChildren = true;
            const QString anchors = w->property("Anchors").toString();
            if (!anchors.isEmpty()) {
                // For example, "left|right" sets top to false as well, so the control widens with
                // the parent and never moves vertically.
                const QStringList edges = anchors.split(QLatin1Char('|'));
                Anchoring a;
                a.left = edges.contains(QLatin1String("left"));
                a.top = edges.contains(QLatin1String("top"));
                a.right = edges.contains(QLatin1String("right"));
                a.bottom = edges.contains(QLatin1String("bottom"));
                a.geometry = w->geometry();
                a.parentSize = parent->size();
                a.placed = a.geometry;
                m_anchored.insert(w, a);
                managesChildren = true;
            }
            collect(w);
        }
        if (managesChildren) {
            m_parents.prepend(parent); // parents before their children in arrangeAll
            // Sets the baseline that arrange compares against for moved controls and for children
            // resized while hidden.
            m_arrangedSize.insert(parent, parent->size());
            parent->installEventFilter(this);
        }
    }

    void arrange(QWidget* parent)
    {
        // free starts as the whole client area. Each Top, Bottom, Left or Right control cuts its
        // strip off it.
        QRect free = parent->rect();
        QList<QWidget*> children;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                children.append(w);

        const auto place = [](QWidget* w, const QRect& r) {
            if (w->geometry() != r)
                w->setGeometry(r);
        };
        // For example, in a 200x100 parent a 20-high Top control gets 0,0 200x20, leaving y
        // 20..99. A 30-wide Left control then gets 0,20 30x80.
        const auto pass = [&](Align which) {
            for (QWidget* w : std::as_const(children)) {
                // Hidden controls take no space. Client does not shrink free, so several Client
                // controls all get the same rectangle.
                if (w->isHidden() || alignOf(w) != which)
                    continue;
                const QSize s = w->size();
                switch (which) {
                case Align::Top:
                    place(w, QRect(free.left(), free.top(), free.width(), s.height()));
                    free.setTop(free.top() + s.height());
                    break;
                case Align::Bottom:
                    // bottom() is inclusive, hence the +1. With bottom 99 and a height of 30, the
                    // control starts at y 70.
                    place(w, QRect(free.left(), free.bottom() + 1 - s.height(), free.width(), s.height()));
                    free.setBottom(free.bottom() - s.height());
                    break;
                case Align::Left:
                    place(w, QRect(free.left(), free.top(), s.width(), free.height()));
                    free.setLeft(free.left() + s.width());
                    break;
                case Align::Right:
                    place(w, QRect(free.right() + 1 - s.width(), free.top(), s.width(), free.height()));
                    free.setRight(free.right() - s.width());
                    break;
                case Align::Client: place(w, free); break;
                case Align::None: break;
                }
            }
        };
        pass(Align::Top);
        pass(Align::Bottom);
        pass(Align::Left);
        pass(Align::Right);
        pass(Align::Client);

        const QSize before = m_arrangedSize.value(parent, parent->size());
        m_arrangedSize.insert(parent, parent->size());
        for (QWidget* w : std::as_const(children)) {
            const auto it = m_anchored.find(w);
            if (it == m_anchored.end())
                continue;
            Anchoring& a = *it;
            if (w->geometry() != a.placed) {
                // Moved or resized by the program: the anchors hold from the new place on.
                a.geometry = w->geometry();
                a.parentSize = before;
            }
            // For example, recorded 300 wide and now 340 gives dw 40. Anchored left|right, the
            // control widens by 40; anchored right alone, it moves right by 40.
            const int dw = parent->width() - a.parentSize.width();
            const int dh = parent->height() - a.parentSize.height();
            // The rectangle is always derived from the recorded geometry, so resizing back to 300
            // restores the original rectangle exactly.
            QRect r = a.geometry;
            if (a.right) {
                if (a.left)
                    r.setWidth(r.width() + dw);
                else
                    r.moveLeft(r.left() + dw);
            }
            if (a.bottom) {
                if (a.top)
                    r.setHeight(r.height() + dh);
                else
                    r.moveTop(r.top() + dh);
            }
            place(w, r);
            // Stored even when place changed nothing, so the next arrange can tell its own
            // placement from a program's move.
            a.placed = r;
        }
        // Hidden parents get their resize events only when shown; do not wait for them.
        for (QWidget* w : std::as_const(children)) {
            const auto it = m_arrangedSize.constFind(w);
            if (it != m_arrangedSize.constEnd() && *it != w->size())
                arrange(w);
        }
    }

    // Managing parents, outer ones ahead of the ones they contain.
    QList<QWidget*> m_parents;
    // The anchoring record of each control that had an "Anchors" property when collected.
    QHash<QWidget*, Anchoring> m_anchored;
    QHash<QWidget*, QSize> m_arrangedSize; // each parent's size when it was last arranged
};

} // namespace

// The keeper becomes a child of root. Everything is placed once for the current sizes.
void installAlignment(QWidget* root)
{
    auto* keeper = new AlignmentKeeper(root);
    keeper->arrangeAll();
}
