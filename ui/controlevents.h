#pragma once
// Mouse and show events of plain controls (labels used as buttons and links, images, the memos'
// viewports, pages) turned into calls: a click is a left press and a left release inside the
// same control; a double-click, the mouse entering and leaving, the raw press / move / release
// for dragging, a page being shown by the program (not the desktop restoring a window), and a
// control's size changing.
// Labels that have any of these take the mouse press themselves, so that the move and the
// release come back to them.

#include <QHash>
#include <QObject>

#include <functional>

class QMouseEvent;
class QWidget;

class ControlEvents : public QObject {
public:
    using Action = std::function<void()>;
    using MouseAction = std::function<void(QMouseEvent* event)>;

    explicit ControlEvents(QObject* parent);

    void onClick(QWidget* control, Action action);
    void onDblClick(QWidget* control, Action action);
    void onEnter(QWidget* control, Action action);
    void onLeave(QWidget* control, Action action);
    // Every press, move and release, whatever the button; a double-click's second press included.
    void onMouse(QWidget* control, MouseAction press, MouseAction move, MouseAction release);
    void onShown(QWidget* control, Action action);
    // After every change of the control's size, whoever makes it.
    void onResized(QWidget* control, Action action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Actions {
        Action click, dblClick, enter, leave, shown, resized;
        MouseAction press, move, release;
    };
    Actions& actionsOf(QWidget* control);
    bool mousePress(QObject* watched, const Actions& actions, QMouseEvent* mouse);
    bool mouseRelease(QObject* watched, const Actions& actions, QMouseEvent* mouse);
    bool mouseDblClick(QObject* watched, const Actions& actions, QMouseEvent* mouse);

    QHash<QObject*, Actions> m_actions;
    QObject* m_pressedOn = nullptr;
};
