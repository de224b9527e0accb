#pragma once
// Qt WebEngine as the engine of the program's browser control. Only the program (and the tests that
// need a real browser) link it; the window itself knows only WebBrowser.

#include "webbrowser.h"

#include <memory>

// Settles what Qt WebEngine needs before the application object exists: shared OpenGL contexts,
// the sandbox off when running as root (Chromium refuses to start otherwise), software drawing
// where there is no GPU, and no background network traffic. Call it before QApplication.
void prepareWebEngine();

// Makes every WebBrowser use a Qt WebEngine view, made when the browser first displays a page.
void useWebEngine();

// A Qt WebEngine view with its own page, as a child of parent.
std::unique_ptr<BrowserEngine> makeWebEngine(QWidget* parent);
