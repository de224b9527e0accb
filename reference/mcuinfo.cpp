#include "mcuinfo.h"

#include "webbrowser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <optional>

namespace {

// Wakes the wait for the browser now and then, so that its bound holds when no event comes.
constexpr int WaitTickMs = 10;

// The whole stream from its first byte, or nothing when it cannot be read so.
std::optional<QByteArray> readWhole(QIODevice* stream)
{
    if (!stream || !stream->isReadable() || stream->isSequential() || !stream->seek(0))
        return std::nullopt;
    const qint64 size = stream->size();
    QByteArray bytes = stream->read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

} // namespace

void ShowHtmlInBrowser(WebBrowser* Browser, const QByteArray& Html)
{
    if (!Browser)
        return;
    const QPointer<WebBrowser> browser{Browser};
    QBuffer stream;
    stream.setData(Html);
    stream.open(QIODevice::ReadOnly);
    const HtmlLoad load = LoadHtmlStream(Browser, &stream);
    if (load == HtmlLoad::Overtaken || load == HtmlLoad::Unreadable)
        return;
    // Handlers that ran during the wait may have closed the window.
    if (browser && !browser->Visible())
        browser->show();
}

HtmlLoad LoadHtmlStream(WebBrowser* Browser, QIODevice* Stream)
{
    if (!Browser)
        return HtmlLoad::Blank;
    const QPointer<WebBrowser> browser{Browser};
    BrowserEngine* engine = Browser->engine();
    if (!engine)
        return HtmlLoad::Blank;
    const quint64 request = Browser->newRequest();
    engine->navigateBlank();

    // Pending events run here, and with them possibly a later request for the page. Waiting for
    // events rather than spinning leaves the processor to the browser's own processes; the tick
    // keeps that wait from sleeping past the bound when no event comes.
    const QDeadlineTimer deadline{BrowserReadyWaitMs};
    QTimer tick;
    tick.start(WaitTickMs);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::yieldCurrentThread();
        if (!browser || browser->latestRequest() != request)
            return HtmlLoad::Overtaken;
        if (engine->isComplete())
            break;
        if (deadline.hasExpired())
            return HtmlLoad::Blank;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    const std::optional<QByteArray> html = readWhole(Stream);
    if (!html)
        return HtmlLoad::Unreadable;
    engine->loadHtml(*html);
    return HtmlLoad::Loaded;
}
