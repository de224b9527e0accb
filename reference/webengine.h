#pragma once
// Qt WebEngine as the engine of the program's browser control, in a library of its own: the program
// loads it on the first display (webengineloader.h), so that neither the web engine's libraries nor
// the OpenGL context it needs cost anything at start-up.

#include "webbrowser.h"

#include <memory>

// A Qt WebEngine view with its own page and profile, as a child of parent.
std::unique_ptr<BrowserEngine> makeWebEngine(QWidget* parent);

// The same for the loader, which finds it by this name; the caller owns the engine.
extern "C" Q_DECL_EXPORT BrowserEngine* zorvikMakeWebEngine(QWidget* parent);
