#include "webengineloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>

#include <unistd.h>

// Qt's own hook for the context that every OpenGL context of the application shares with. Qt sets
// it up as the application starts when asked to (Qt::AA_ShareOpenGLContexts); the web engine needs
// it and would otherwise have it made at start-up, so the loader makes it just before loading.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

bool hasRenderNode()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

bool ensureShareContext()
{
    if (QOpenGLContext::globalShareContext())
        return true;
    auto* context = new QOpenGLContext(qApp);
    if (!context->create()) {
        delete context;
        return false;
    }
    qt_gl_set_global_share_context(context);
    return true;
}

using MakeEngine = BrowserEngine* (*)(QWidget*);

MakeEngine engineMaker()
{
    static MakeEngine maker = []() -> MakeEngine {
        if (!ensureShareContext())
            return nullptr;
        // Beside the program first; then where the build put it.
        for (const QString& path : {QCoreApplication::applicationDirPath() + QStringLiteral("/libzorvik_webview.so"),
                                    QStringLiteral(ZORVIK_WEBVIEW_LIBRARY)}) {
            QLibrary library(path);
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            if (auto make = reinterpret_cast<MakeEngine>(library.resolve("zorvikMakeWebEngine")))
                return make;
        }
        return nullptr;
    }();
    return maker;
}

} // namespace

void prepareWebEngine()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // Flags the user set stay; ours are added to them.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").trimmed();
    const auto add = [&flags](const QByteArray& flag) {
        if (!flags.split(' ').contains(flag))
            flags += (flags.isEmpty() ? "" : " ") + flag;
    };
    // The program uses no network: keep Chromium from reaching out on its own.
    add("--disable-background-networking");
    add("--disable-component-update");
    add("--disable-domain-reliability");
    add("--no-pings");
    if (!hasRenderNode()) {
        add("--disable-gpu");
        // Without a GPU the view's own drawing goes faster in software too.
        if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

void useWebEngine()
{
    setBrowserEngineFactory(&loadWebEngine);
}

std::unique_ptr<BrowserEngine> loadWebEngine(QWidget* parent)
{
    const MakeEngine make = engineMaker();
    return std::unique_ptr<BrowserEngine>(make ? make(parent) : nullptr);
}
