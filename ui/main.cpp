#include "unt_main.h"
#include "webengineloader.h"

#include "apptitle.h"
#include "qttranslations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    prepareWebEngine();
    useWebEngine();
    QApplication app(argc, argv);
    installQtTranslations(QLocale::system());
    // The name, not the display name: Qt would append a display name to every window caption.
    QApplication::setApplicationName(ApplicationTitle());
    Tfrm_main window;
    window.show();
    return app.exec();
}
