#pragma once
// The embedded web browser of the reference page. WebBrowser is the control the window holds; the
// engine that renders pages behind it is made on first use by a factory the program installs, so
// start-up stays fast and the window library never links the web engine. With no factory the
// control has no engine: it shows, but nothing loads into it (the light window tests run so).

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

// What the display needs of a browser engine.
class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;
    // Starts a navigation to "about:blank"; the ready state stays incomplete until it has ended.
    virtual void navigateBlank() = 0;
    virtual bool isComplete() const = 0;
    // Replaces the page with these bytes, read as "text/html;charset=GBK" and handed over unchanged.
    virtual void loadHtml(const QByteArray& html) = 0;
    // The widget that shows the page; the browser control lays it over its whole area.
    virtual QWidget* widget() = 0;
    // The text of the page as it stands, handed to `done` once the engine has it (possibly later).
    virtual void toPlainText(const std::function<void(const QString&)>& done) = 0;
};

using BrowserEngineFactory = std::function<std::unique_ptr<BrowserEngine>(QWidget* parent)>;

// Installs the factory of every browser's engine; an empty one leaves browsers without an engine.
void setBrowserEngineFactory(BrowserEngineFactory factory);

class WebBrowser : public QWidget {
    Q_OBJECT
    // The browser object's own flag, apart from whether the widget is shown: the tree handlers write
    // it, the display only reads it.
    Q_PROPERTY(bool Visible READ Visible WRITE setVisibleProperty)

public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    bool Visible() const { return m_visibleProperty; }
    void setVisibleProperty(bool visible) { m_visibleProperty = visible; }

    // The engine, made by the installed factory on the first call; null when there is no factory.
    BrowserEngine* engine();
    // The engine if one has been made, without making one.
    BrowserEngine* existingEngine() const { return m_engine.get(); }

    // Marks a new request for what the page area shows (each display makes one; a handler that
    // shows something else there may too), so that a display still waiting for the engine can tell
    // it was overtaken. Returns the request's number.
    quint64 newRequest() { return ++m_requests; }
    quint64 latestRequest() const { return m_requests; }

private:
    std::unique_ptr<BrowserEngine> m_engine;
    bool m_visibleProperty = true;
    quint64 m_requests = 0;
};
