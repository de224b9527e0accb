#pragma once

// Writing the generators' pictures as JPEG files with libjpeg, so that every committed picture
// goes through the same encoder settings.

#include <QImage>
#include <QString>

// Writes `image` to `path` at quality 95 without chroma subsampling; false if the file cannot be
// written.
bool writeJpeg(const QImage& image, const QString& path);
