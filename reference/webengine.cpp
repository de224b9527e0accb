#include "webengine.h"

#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

const QUrl BlankPage{QStringLiteral("about:blank")};

class WebEngineBrowser : public BrowserEngine {
public:
    explicit WebEngineBrowser(QWidget* parent)
        : m_profile(new QWebEngineProfile), m_page(new QWebEnginePage(m_profile)), m_view(new QWebEngineView(parent))
    {
        // A profile of its own, off the record (it has no storage name), so the browser writes no
        // files. Pages come from memory; no name is ever looked up ahead.
        m_page->settings()->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        m_view->setPage(m_page);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        // Ready once a load has ended after the blank navigation and nothing loads any more. Not
        // "once about:blank has loaded": asked for while the previous page is still loading, the
        // blank navigation can be swallowed, the previous load then being the last to end.
        QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_view, [this](const QWebEngineLoadingInfo& info) {
            if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus && !m_page->isLoading())
                m_complete = true;
        });
    }

    // The page goes before the view: left with its default page, which it deletes itself, the view
    // crashed this Qt at exit. The profile goes last, as its pages need it to the end.
    ~WebEngineBrowser() override
    {
        delete m_page;
        delete m_view;
        delete m_profile;
    }

    WebEngineBrowser(const WebEngineBrowser&) = delete;
    WebEngineBrowser& operator=(const WebEngineBrowser&) = delete;

    void navigateBlank() override
    {
        m_complete = false;
        m_page->load(BlankPage);
    }

    bool isComplete() const override { return m_complete; }

    void loadHtml(const QByteArray& html) override
    {
        m_page->setContent(html, QStringLiteral("text/html;charset=GBK"));
    }

    QWidget* widget() override { return m_view; }

    void toPlainText(const std::function<void(const QString&)>& done) override
    {
        m_page->toPlainText([done](const QString& text) { done(text); });
    }

private:
    QWebEngineProfile* m_profile;
    QWebEnginePage* m_page;
    QWebEngineView* m_view;
    bool m_complete = false;
};

} // namespace

std::unique_ptr<BrowserEngine> makeWebEngine(QWidget* parent)
{
    return std::make_unique<WebEngineBrowser>(parent);
}

BrowserEngine* zorvikMakeWebEngine(QWidget* parent)
{
    return makeWebEngine(parent).release();
}
