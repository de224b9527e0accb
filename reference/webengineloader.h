#pragma once
// Starting Qt WebEngine only when the browser first shows a page. Linked into the program, the web
// engine would create an OpenGL context as the application starts, which more than doubles the
// launch time; loaded with the first display, that cost moves there.

#include "webbrowser.h"

#include <memory>

// Settles the environment the web engine reads when it starts: the sandbox off when running as root
// (Chromium refuses to start otherwise), software drawing where there is no GPU, and no background
// network traffic. Call it before the application object exists.
void prepareWebEngine();

// Makes every WebBrowser use a Qt WebEngine view, loaded with the first display.
void useWebEngine();

// Loads the web engine library (once) and makes a view for parent; null when the library cannot be
// loaded or there is no OpenGL to share with the engine.
std::unique_ptr<BrowserEngine> loadWebEngine(QWidget* parent);
