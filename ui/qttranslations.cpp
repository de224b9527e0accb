#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool installQtTranslations(const QLocale& locale)
{
    // Owned by the application, so it goes with it; the pointer lets a later call replace it.
    static QPointer<QTranslator> installed;
    delete installed.data(); // its destructor takes it out of the application
    // "qt" is the catalogue of all Qt modules: it loads qtbase_<lang> and any other module's file
    // it lists, and for a few languages it holds the texts itself.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}
