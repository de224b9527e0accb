#pragma once
// A browser engine whose finishing a test scripts: at once, after a short timer, or never, with a
// hook that runs when a blank navigation starts (another display, say). It records what it did.

#include "webbrowser.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

// What the scripted engines did, kept apart from them so a test can read it after the browser
// (and its engine) is gone.
struct EngineLog {
    int made = 0;
    int navigations = 0;
    int polls = 0;
    QList<QByteArray> loads;
};

class ScriptedEngine : public BrowserEngine {
public:
    enum class Finish { AtOnce, AfterTimer, Never };

    ScriptedEngine(QWidget* parent, EngineLog& log, Finish finish, std::function<void()> onNavigate)
        : m_widget(new QWidget(parent)), m_log(log), m_finish(finish), m_onNavigate(std::move(onNavigate))
    {
        ++m_log.made;
    }

    void navigateBlank() override
    {
        ++m_log.navigations;
        m_page.clear();
        m_complete = m_finish == Finish::AtOnce;
        if (m_finish == Finish::AfterTimer)
            QTimer::singleShot(20, m_widget, [this] { m_complete = true; });
        if (m_onNavigate)
            m_onNavigate();
    }

    bool isComplete() const override
    {
        ++m_log.polls;
        return m_complete;
    }

    void loadHtml(const QByteArray& html) override
    {
        m_log.loads.append(html);
        m_page = html;
    }

    QWidget* widget() override { return m_widget; }

    void toPlainText(const std::function<void(const QString&)>& done) override { done(QString::fromUtf8(m_page)); }

private:
    QWidget* m_widget;
    EngineLog& m_log;
    Finish m_finish;
    std::function<void()> m_onNavigate;
    bool m_complete = false;
    QByteArray m_page;
};
