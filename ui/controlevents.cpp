/*
 * Keeps a table of callbacks per control and runs them from one event filter. The filter is
 * installed on a control when its first callback is set. eventFilter copies the control's entry
 * before calling anything. It routes mouse events to the three mouse helpers, which share
 * m_pressedOn to pair a left press with its release into a click. Each registration replaces only
 * the callbacks it names. A destroyed control loses its entry.
 */
#include "controlevents.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

ControlEvents::ControlEvents(QObject* parent) : QObject(parent)
{
}

// The filter and the destroyed hook are added once per control. Later calls return the existing
// entry, which is default-constructed on first use.
ControlEvents::Actions& ControlEvents::actionsOf(QWidget* control)
{
    if (!m_actions.contains(control)) {
        control->installEventFilter(this);
        // A control that goes away takes its actions with it.
        connect(control, &QObject::destroyed, this, [this](QObject* gone) {
            m_actions.remove(gone);
            if (m_pressedOn == gone)
                m_pressedOn = nullptr;
        });
    }
    return m_actions[control];
}

void ControlEvents::onClick(QWidget* control, Action action)
{
    actionsOf(control).click = std::move(action);
}

void ControlEvents::onDblClick(QWidget* control, Action action)
{
    actionsOf(control).dblClick = std::move(action);
}

void ControlEvents::onEnter(QWidget* control, Action action)
{
    actionsOf(control).enter = std::move(action);
}

void ControlEvents::onLeave(QWidget* control, Action action)
{
    actionsOf(control).leave = std::move(action);
}

void ControlEvents::onMouse(QWidget* control, MouseAction press, MouseAction move, MouseAction release)
{
    Actions& actions = actionsOf(control);
    actions.press = std::move(press);
    actions.move = std::move(move);
    actions.release = std::move(release);
}

void ControlEvents::onShown(QWidget* control, Action action)
{
    actionsOf(control).shown = std::move(action);
}

void ControlEvents::onResized(QWidget* control, Action action)
{
    actionsOf(control).resized = std::move(action);
}

// m_pressedOn is set only for a left press on a control that has a click action. Controls other
// than labels still receive the press.
bool ControlEvents::mousePress(QObject* watched, const Actions& actions, QMouseEvent* mouse)
{
    if (actions.press)
        actions.press(mouse);
    if (actions.click && mouse->button() == Qt::LeftButton)
        m_pressedOn = watched;
    return qobject_cast<QLabel*>(watched) != nullptr;
}

bool ControlEvents::mouseRelease(QObject* watched, const Actions& actions, QMouseEvent* mouse)
{
    if (actions.release)
        actions.release(mouse);
    // A drag that leaves the control before the left release gives no click, because the release
    // point must lie inside its rectangle.
    const bool clicked = m_pressedOn == watched && mouse->button() == Qt::LeftButton &&
                         static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    // Any left release ends a pending press, even one on another control. Any button released on
    // the pressed control ends it too.
    if (m_pressedOn == watched || mouse->button() == Qt::LeftButton)
        m_pressedOn = nullptr;
    if (clicked) {
        actions.click();
        return true;
    }
    return qobject_cast<QLabel*>(watched) != nullptr;
}

// Without a double-click action, a press action still gets the event as an ordinary press. With
// neither action, the event is passed on.
bool ControlEvents::mouseDblClick(QObject* watched, const Actions& actions, QMouseEvent* mouse)
{
    if (actions.dblClick && mouse->button() == Qt::LeftButton) {
        // Copied first: the action may replace this control's actions.
        const MouseAction press = actions.press;
        actions.dblClick();
        // The second press of a double-click is a press as well, unless it closed the window.
        if (press && !static_cast<QWidget*>(watched)->window()->isHidden())
            press(mouse);
        return true;
    }
    if (actions.press) {
        actions.press(mouse);
        return true;
    }
    return false;
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    // Controls that never had an action registered fall through to the base filter.
    const auto found = m_actions.constFind(watched);
    if (found == m_actions.constEnd())
        return QObject::eventFilter(watched, event);
    // A copy: an action may change the table (or the control may go away) while it runs.
    const Actions actions = *found;
    switch (event->type()) {
    case QEvent::MouseButtonPress: return mousePress(watched, actions, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        // Moves are consumed only when a move action exists.
        if (!actions.move)
            return false;
        actions.move(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease: return mouseRelease(watched, actions, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick: return mouseDblClick(watched, actions, static_cast<QMouseEvent*>(event));
    // Enter, leave, resize and show are only observed and are always passed on to the control.
    case QEvent::Enter:
        if (actions.enter)
            actions.enter();
        return false;
    case QEvent::Leave:
        if (actions.leave)
            actions.leave();
        return false;
    case QEvent::Resize:
        if (actions.resized)
            actions.resized();
        return false;
    case QEvent::Show:
        // Show events from the window system, such as restoring a minimized window, are
        // spontaneous and are not reported.
        if (actions.shown && !event->spontaneous())
            actions.shown();
        return false;
    default: return QObject::eventFilter(watched, event);
    }
}
