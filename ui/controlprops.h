#pragma once
// The values the pages keep on their controls: an integer "Tag" and a text "HelpKeyword", stored
// as dynamic properties (the layouts set design-time tags the same way). A control without the
// property reads as 0 or as the empty text.

#include <QString>

class QObject;

int tagOf(const QObject* control);
void setTag(QObject* control, int value);
QString helpKeywordOf(const QObject* control);
void setHelpKeyword(QObject* control, const QString& value);
