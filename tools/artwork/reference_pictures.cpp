// Draws the pin-out and minimum-system pictures of the MCU data tree and writes them as JPEG files
// into PAGESDIR. With --sheet DIR it also writes, for checking by eye, each picture as it was
// decoded back from its JPEG file (NAME.png) and enlarged three times (NAME_x3.png).

#include "reference_pictures.h"
#include "jpeg_file.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace {

struct Picture {
    const char* name;
    QSize size;
    std::function<QImage()> draw;
};

const Picture kPictures[] = {
    {"at89c51pin", artwork::kAt89c51PinoutsSize, artwork::at89c51Pinouts},
    {"at89c2051pin", artwork::kAt89c2051PinoutSize, artwork::at89c2051Pinout},
    {"at89c51sch", artwork::kAt89c51MinimumSystemSize, artwork::at89c51MinimumSystem},
    {"at89c2051sch", artwork::kAt89c2051MinimumSystemSize, artwork::at89c2051MinimumSystem},
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zorvik-reference-pictures PAGESDIR [--sheet DIR]\n");
        return 2;
    }
    const int sheetAt = args.indexOf(QStringLiteral("--sheet"));
    const QString sheetDir = sheetAt > 0 && sheetAt + 1 < args.size() ? args.at(sheetAt + 1) : QString();
    for (const Picture& picture : kPictures) {
        const QImage image = picture.draw();
        if (image.size() != picture.size) {
            std::fprintf(stderr, "%s came out %dx%d\n", picture.name, image.width(), image.height());
            return 1;
        }
        const QString path = args.at(1) + QLatin1Char('/') + QLatin1String(picture.name) + QStringLiteral(".jpg");
        if (!writeJpeg(image, path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        if (!sheetDir.isEmpty()) {
            const QImage decoded(path);
            const QString base = sheetDir + QLatin1Char('/') + QLatin1String(picture.name);
            decoded.save(base + QStringLiteral(".png"));
            decoded.scaled(decoded.size() * 3).save(base + QStringLiteral("_x3.png"));
        }
    }
    return 0;
}
