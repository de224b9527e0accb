#pragma once

// The window's artwork and skin: JPEG pictures stored as Qt resources, decoded with libjpeg
// (Qt's own JPEG plugin is not used), looked up by the name of the image control that shows them.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Decodes JPEG bytes into an RGB32 image; a null image for anything that is not a whole, sound JPEG.
QImage decodeJpeg(const QByteArray& bytes);

// The stored picture of the image control `controlName` (cached); a null pixmap for a control without one.
QPixmap picture(const QString& controlName);

// The skin: the Qt style sheet for the standard controls.
QString skinStyleSheet();

// The program's icon for the taskbar and the window list.
QIcon programIcon();
