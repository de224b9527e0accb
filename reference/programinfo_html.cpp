/*
 * Finds a stored page among the Qt resources in the :/TXT folder. It compares each resource file
 * name with the wanted name through storedNameMatches and returns the matching file's bytes passed
 * through normaliseStoredPage. The resources are registered once, on the first lookup, before the
 * folder is listed. A name with no match, or a file that cannot be opened, yields no text and a
 * not-found message.
 */
#include "reference/programinfo_html.h"

#include "reference/storedpage.h"

#include <QDir>
#include <QFile>

#include <string_view>

// The resources live in a static library, whose registration the linker would otherwise drop.
static void initPageResources()
{
    // The static local runs Q_INIT_RESOURCE only on the first call.
    static const bool registered = [] {
        Q_INIT_RESOURCE(refpages);
        return true;
    }();
    (void)registered;
}

namespace {

// Pages of the kind "TXT" lie in one resource folder under their stored names.
QString txtFolder()
{
    return QStringLiteral(":/TXT");
}

} // namespace

TxtResourceResult LoadTxtResource(const QString& ResName)
{
    initPageResources();
    const QByteArray wanted = ResName.toUtf8();
    const std::string_view wantedView(wanted.constData(), static_cast<std::size_t>(wanted.size()));
    // The names come sorted, so when several names match, the first in name order is read.
    const QStringList stored = QDir(txtFolder()).entryList(QDir::Files, QDir::Name);
    for (const QString& name : stored) {
        const QByteArray storedName = name.toUtf8();
        if (!storedNameMatches(std::string_view(storedName.constData(), static_cast<std::size_t>(storedName.size())),
                               wantedView))
            continue;
        QFile file(txtFolder() + QLatin1Char('/') + name);
        // A matching file that cannot be opened ends the search and falls through to the not-found
        // result.
        if (!file.open(QIODevice::ReadOnly))
            break;
        const QByteArray bytes = file.readAll();
        const std::string text =
            normaliseStoredPage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return {QByteArray(text.data(), static_cast<qsizetype>(text.size())), QString()};
    }
    return {std::nullopt, QStringLiteral("Resource ") + ResName + QStringLiteral(" not found")};
}
