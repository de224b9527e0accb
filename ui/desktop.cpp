/*
 * Opens addresses through Qt's desktop services. desktop() checks for a replacement on every call.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
Desktop* g_replacement = nullptr;
} // namespace

bool Desktop::openAddress(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

Desktop& desktop()
{
    static Desktop real;
    return g_replacement ? *g_replacement : real;
}

void setDesktop(Desktop* replacement)
{
    g_replacement = replacement;
}
