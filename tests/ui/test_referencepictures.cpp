// Qt Test (QTEST_MAIN): the pin-out and minimum-system pictures of the MCU data tree, read from
// reference/pages/ and decoded as the window decodes its pictures.

#include "pictures.h"

#include <QFile>
#include <QtTest>

class TestReferencePictures : public QObject {
    Q_OBJECT

private slots:
    void pictureDecodesAtItsSize_data();
    void pictureDecodesAtItsSize();
};

void TestReferencePictures::pictureDecodesAtItsSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // clang-format off
    QTest::newRow("AT89C51 pin-outs") << "at89c51pin.jpg" << QSize(900, 372);
    QTest::newRow("AT89C2051 pin-out") << "at89c2051pin.jpg" << QSize(314, 235);
    QTest::newRow("AT89C51 minimum system") << "at89c51sch.jpg" << QSize(414, 407);
    QTest::newRow("AT89C2051 minimum system") << "at89c2051sch.jpg" << QSize(376, 273);
    // clang-format on
}

void TestReferencePictures::pictureDecodesAtItsSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QString path = QFINDTESTDATA(QStringLiteral("../../reference/pages/") + file);
    QVERIFY2(!path.isEmpty(), qPrintable(file));
    QFile jpeg(path);
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    const QImage image = decodeJpeg(jpeg.readAll());
    QVERIFY2(!image.isNull(), qPrintable(file));
    QCOMPARE(image.size(), size);

    // The page centres a picture smaller than its white scroll box, so the picture's edges must be
    // white too, or its outline would show.
    for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                QPoint(size.width() - 1, size.height() - 1)}) {
        const QColor pixel = image.pixelColor(corner);
        QVERIFY2(pixel.red() >= 250 && pixel.green() >= 250 && pixel.blue() >= 250,
                 qPrintable(
                     QStringLiteral("%1 at %2,%3 is %4").arg(file).arg(corner.x()).arg(corner.y()).arg(pixel.name())));
    }

    // and it is a drawing, not an empty sheet: a fair share of it is ink
    qsizetype dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    QVERIFY2(dark > qsizetype(size.width()) * size.height() / 50, qPrintable(QString::number(dark)));
}

QTEST_MAIN(TestReferencePictures)
#include "test_referencepictures.moc"
