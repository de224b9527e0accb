/*
 * Reads and writes both values as dynamic properties by name. A null control reads as 0 or as
 * empty text; the setters need a real control.
 */
#include "controlprops.h"

#include <QObject>
#include <QVariant>

namespace {
const char* const kTag = "Tag";
const char* const kHelpKeyword = "HelpKeyword";
} // namespace

int tagOf(const QObject* control)
{
    return control ? control->property(kTag).toInt() : 0;
}

void setTag(QObject* control, int value)
{
    control->setProperty(kTag, value);
}

QString helpKeywordOf(const QObject* control)
{
    return control ? control->property(kHelpKeyword).toString() : QString();
}

void setHelpKeyword(QObject* control, const QString& value)
{
    control->setProperty(kHelpKeyword, value);
}
