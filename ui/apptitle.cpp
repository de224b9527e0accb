/*
 * Returns a fixed literal, so every caller gets the same title.
 */
#include "apptitle.h"

QString ApplicationTitle()
{
    return QStringLiteral("Zorvik");
}
