#pragma once
// Puts an HTML text held in memory (GBK bytes) into the reference page's browser and shows the
// browser: the one road by which reference pages reach the screen.

#include <QByteArray>

class QIODevice;
class WebBrowser;

// How long a display waits for the browser's blank page before it gives up and loads nothing.
constexpr int BrowserReadyWaitMs = 5000;

// How a load ended.
enum class HtmlLoad {
    Loaded,     // the stream's bytes went to the browser
    Blank,      // nothing loaded: no engine, or the blank page did not come within the bound
    Overtaken,  // a later request for the page came during the wait; nothing loaded
    Unreadable, // the stream could not be read whole; nothing loaded
};

// Replaces the browser's page with Html and shows the control unless its `Visible` flag reads true.
// A display overtaken by a later request leaves the page and the control to that request.
void ShowHtmlInBrowser(WebBrowser* Browser, const QByteArray& Html);
// Navigates the browser to a blank page, waits for it within BrowserReadyWaitMs (running pending
// events, among them possibly a later display) and loads the whole of Stream, from its first byte,
// as the page.
HtmlLoad LoadHtmlStream(WebBrowser* Browser, QIODevice* Stream);
