#include "webbrowser.h"

#include <QVBoxLayout>

#include <utility>

namespace {

BrowserEngineFactory& engineFactory()
{
    static BrowserEngineFactory factory;
    return factory;
}

} // namespace

void setBrowserEngineFactory(BrowserEngineFactory factory)
{
    engineFactory() = std::move(factory);
}

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

// The engine goes first, while the control still stands: it takes its page down before its view.
WebBrowser::~WebBrowser()
{
    m_engine.reset();
}

BrowserEngine* WebBrowser::engine()
{
    if (!m_engine && engineFactory()) {
        m_engine = engineFactory()(this);
        if (m_engine && m_engine->widget())
            layout()->addWidget(m_engine->widget());
    }
    return m_engine.get();
}
