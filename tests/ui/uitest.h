#pragma once
// Helpers for the window tests: answering the program's boxes, finding controls by name, checking
// the controls of a page against a table, and acting on the window as a user does.

#include "desktop.h"
#include "dialogs.h"
#include "unt_main.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRect>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

// Stands in for the real boxes while it lives: records every message and question and answers
// the questions from `answers` in turn (Yes once they run out).
class ScriptedDialogs : public Dialogs {
public:
    struct Question {
        QString caption;
        QString text;
    };

    ScriptedDialogs() { setDialogs(this); }
    ~ScriptedDialogs() override { setDialogs(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void showMessage(const QString& text) override { messages.append(text); }
    void showError(const QString& text) override { errors.append(text); }

    bool askYesNo(const QString& caption, const QString& text) override
    {
        questions.append({caption, text});
        if (whileAsking)
            whileAsking();
        return answers.isEmpty() ? true : answers.takeFirst();
    }

    void clear()
    {
        messages.clear();
        errors.clear();
        questions.clear();
        answers.clear();
        whileAsking = nullptr;
    }

    QStringList messages;
    QStringList errors;
    QList<Question> questions;
    QList<bool> answers;
    // Runs while a question is open, as a user could act on the window then.
    std::function<void()> whileAsking;
};

// Stands in for the desktop while it lives: records every address handed to it and opens nothing;
// `opens` says what the desktop answers.
class RecordingDesktop : public Desktop {
public:
    RecordingDesktop() { setDesktop(this); }
    ~RecordingDesktop() override { setDesktop(nullptr); }
    RecordingDesktop(const RecordingDesktop&) = delete;
    RecordingDesktop& operator=(const RecordingDesktop&) = delete;

    bool openAddress(const QUrl& address) override
    {
        opened.append(address);
        return opens;
    }

    QList<QUrl> opened;
    bool opens = true;
};

// The control of that name and class under `root`; fails the test when there is none.
template <typename T> T* control(const QWidget* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(QLatin1String(name))), __FILE__, __LINE__);
    return found;
}

// The text a control shows: its caption, title, text or current entry; empty for other kinds.
inline QString shownText(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText();
    return {};
}

// The control `name` under `window` sits in `parent` at `geometry` (width 0: at its top left, sized
// to its text), shows `caption` and has the tooltip `hint`.
inline void checkControl(const QWidget* window, const QString& name, const QString& parent, const QRect& geometry,
                         const QString& caption, const QString& hint)
{
    auto* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    if (geometry.width() == 0) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        // Sized to its text: nothing cut off.
        QVERIFY(widget->width() >= widget->sizeHint().width());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    QCOMPARE(shownText(widget), caption);
    QCOMPARE(widget->toolTip(), hint);
}

// A table of controls for checkControlRow(): the columns, then one row a control, named after it.
inline void addControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // width 0: sized to its text
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
}

inline void controlRow(const char* name, const char* parent, QRect geometry, const char* caption, const char* hint = "")
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                        << QString::fromUtf8(caption) << QString::fromUtf8(hint);
}

// checkControl() for the current row of a table made with addControlColumns().
inline void checkControlRow(const QWidget* window)
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    checkControl(window, name, parent, geometry, caption, hint);
}

// The node at the end of a path of node texts that starts at a top-level node; null when there is none.
inline QTreeWidgetItem* nodeAt(QTreeWidget* tree, const QStringList& path)
{
    QTreeWidgetItem* node = nullptr;
    for (const QString& text : path) {
        QTreeWidgetItem* next = nullptr;
        const int count = node ? node->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* child = node ? node->child(i) : tree->topLevelItem(i);
            if (child->text(0) == text)
                next = child;
        }
        node = next;
        if (!node)
            return nullptr;
    }
    return node;
}

// A click near the left edge, where the caption of a check or radio box starts.
inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The exact program text of the memo, as a double-click puts it on the clipboard.
inline QString copied(QPlainTextEdit* memo)
{
    QGuiApplication::clipboard()->clear();
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    return QGuiApplication::clipboard()->text();
}

// Shows the window and waits until it is the active one; fails the test when it does not become so.
inline void showActive(QWidget* window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The real window, its boxes answered by a script: the state of every window test. init() opens a
// fresh window (on a page, or as start-up leaves it), cleanup() closes it.
class PageUnderTest {
protected:
    enum class Display { Hidden, Exposed, Active };

    // A fresh window as start-up leaves it, shown as asked.
    void openWindow(Display shown)
    {
        m_boxes = std::make_unique<ScriptedDialogs>();
        m_desktop = std::make_unique<RecordingDesktop>();
        m_window = std::make_unique<Tfrm_main>();
        show(shown);
    }

    // A fresh window showing the page `tab`.
    void openPage(const char* tab, Display shown = Display::Exposed)
    {
        m_boxes = std::make_unique<ScriptedDialogs>();
        m_desktop = std::make_unique<RecordingDesktop>();
        m_window = std::make_unique<Tfrm_main>();
        c<QStackedWidget>("PageControl1")->setCurrentWidget(c<QWidget>(tab));
        show(shown);
    }

    void closePage()
    {
        m_window.reset();
        m_desktop.reset();
        m_boxes.reset();
    }

    template <typename T> T* c(const char* name) const { return control<T>(m_window.get(), name); }
    QLineEdit* edit(const char* name) const { return c<QLineEdit>(name); }
    QString text(const char* name) const { return edit(name)->text(); }

    std::unique_ptr<ScriptedDialogs> m_boxes;
    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<Tfrm_main> m_window;

private:
    void show(Display shown)
    {
        if (shown == Display::Hidden)
            return;
        m_window->show();
        if (shown == Display::Active)
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        else
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
};
