// Qt Test (QTEST_MAIN): the stored pictures, their JPEG decoding and the skin.

#include "pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>

#include <cstdlib>

#include <jpeglib.h>

namespace {

// Encodes with libjpeg directly, so the decoder is checked against an encoder it does not share
// code with on the Qt side. Full colour resolution and top quality keep flat 8 x 8 blocks exact
// to a level or two.
QByteArray encodeJpeg(const QImage& source, bool grey = false)
{
    // Grey or packed RGB888 gives scanlines laid out exactly as libjpeg's interleaved samples, one
    // or three bytes per pixel.
    const QImage image = source.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // libjpeg's standard error manager ends the process on an error, so a failed encode stops the
    // test run rather than returning.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the output buffer with malloc and writes its final length to
    // size; it is freed with std::free below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Defaults are set first, because jpeg_set_defaults resets the quality and sampling set after
    // it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // The defaults subsample chroma; 1 x 1 for every component keeps full colour resolution, so
    // each flat block decodes to its own colour.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is non-const, hence the cast; the encoder only reads the row.
        JSAMPROW row = const_cast<uchar*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied into the QByteArray before the malloc'd buffer is freed.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

// Six flat 8 x 8 blocks in two rows; wider than high, so a transposed decode shows.
const QColor kBlockColours[2][3] = {
    {QColor(200, 40, 40), QColor(40, 160, 60), QColor(40, 60, 200)},
    {QColor(255, 255, 255), QColor(0, 0, 0), QColor(64, 128, 128)},
};

QImage blocks()
{
    // 24 x 16 is three 8 x 8 blocks across and two down, each aligned to the DCT grid, so every
    // block is flat.
    QImage image(24, 16, QImage::Format_RGB32);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    image.setPixelColor(col * 8 + x, row * 8 + y, kBlockColours[row][col]);
    return image;
}

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    // Each channel may differ by at most tolerance levels; the default of 3 absorbs rounding in
    // the encoder and decoder.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Offset of the first marker `second` (after 0xFF) in a JPEG stream, or -1.
qsizetype markerAt(const QByteArray& bytes, unsigned char second)
{
    // i + 1 < size keeps the pair check inside the array; the first match is returned.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) == 0xFF && static_cast<unsigned char>(bytes[i + 1]) == second)
            return i;
    return -1;
}

// In an SOF0 segment, 0xFF 0xC0 is followed by a two-byte length and a precision byte, then height
// and width as big-endian 16-bit values at offsets 5 to 8; 65000 is written as 0xFD 0xE8. The
// caller's stream must contain that marker.
QByteArray withFrameSize(QByteArray bytes, int width, int height)
{
    const qsizetype sof = markerAt(bytes, 0xC0);
    bytes[sof + 5] = static_cast<char>(height >> 8);
    bytes[sof + 6] = static_cast<char>(height & 0xFF);
    bytes[sof + 7] = static_cast<char>(width >> 8);
    bytes[sof + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

// Collected by collectWarnings while the skin is polished, so skinLoadsAndParses can report every
// message it gathers.
QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug and info messages are dropped; warnings, critical and fatal messages are kept.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

QColor centrePixel(QWidget& widget)
{
    // The widget is rendered off screen into an image and the middle pixel read, for example (40,
    // 11) for an 80 x 22 field.
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image);
    return image.pixelColor(widget.width() / 2, widget.height() / 2);
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void layoutPictureHasItsSize_data();
    void layoutPictureHasItsSize();
    void sharedPicturesAreOnePicture_data();
    void sharedPicturesAreOnePicture();
    void titleButtonsAreDistinct();
    void controlWithoutPictureGivesNull_data();
    void controlWithoutPictureGivesNull();
    void everyStoredPictureDecodes();
    void programIconOffersSmallAndLarge();

    void decodesSizeAndColours();
    void decodesGreyscale();
    void damagedJpegGivesNull_data();
    void damagedJpegGivesNull();
    void everyTruncationGivesNull();

    void skinLoadsAndParses();
    void skinLeavesWindowSettingsAlone();
};

// clang-format off
void TestPictures::layoutPictureHasItsSize_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("size");
    const struct {
        const char* control;
        int width;
        int height;
    } rows[] = {
        {"img_frmtit_left", 4, 26},
        {"img_frmtit_right", 4, 26},
        {"img_frmtit_client", 1, 26},
        {"img_frmtit_btn_min", 15, 16},
        {"img_frmtit_btn_max", 15, 16},
        {"img_frmtit_btn_restore", 15, 16},
        {"img_frmtit_btn_close", 15, 16},
        {"img_frmtit_btn_max_restore", 15, 16},
        {"img_frmtit_icon", 20, 17},
        {"img_frmbann_left", 2, 67},
        {"img_frmbann_client", 862, 67},
        {"img_frmbann_right", 3, 67},
        {"img_frmbann_bottom_left", 2, 2},
        {"img_frmbann_bottom_client", 1, 2},
        {"img_frmbann_bottom_right", 3, 2},
        {"img_pubinfo_border_left", 2, 2},
        {"img_pubinfo_border_right", 3, 2},
        {"img_pubinfo_client_bg", 2, 533},
        {"img_client_area_left", 2, 2},
        {"img_client_area_right", 3, 2},
        {"img_client_area_client", 2, 533},
        {"img_clientarea_btnpanel_bg", 2, 533},
        {"img_clientarea_border_top_middle", 1, 2},
        {"img_clientarea_border_bottom_middle", 1, 3},
        {"img_clientarea_bg", 1, 468},
        {"img_clientarea_border_righttop", 3, 2},
        {"img_clientarea_border_rightmiddle", 3, 2},
        {"img_clientarea_border_rightbottom", 3, 3},
        {"img_clientarea_border_left_top", 2, 4},
        {"img_clientarea_border_left_middle", 2, 2},
        {"img_clientarea_border_left_bottom", 2, 4},
        {"img_frmbotm_left", 4, 3},
        {"img_frmbotm_client", 1, 3},
        {"img_frmbotm_right", 4, 3},
        {"img_btn_bg_se", 194, 40},
        {"img_btn_bg_nose", 187, 40},
        {"img_main_btn_icon_delay", 27, 27},
        {"img_main_btn_icon_2", 27, 27},
        {"img_main_btn_icon_3", 27, 27},
        {"img_main_btn_icon_4", 27, 27},
        {"img_main_btn_icon_5", 27, 27},
        {"img_main_btn_icon_6", 27, 27},
        {"img_main_btn_icon_7", 27, 27},
        {"img_main_btn_icon_8", 27, 27},
    };
    // Each row is named after its control, so a failure names the picture.
    for (const auto& row : rows)
        QTest::newRow(row.control) << QString::fromLatin1(row.control) << QSize(row.width, row.height);
}
// clang-format on

void TestPictures::layoutPictureHasItsSize()
{
    QFETCH(QString, control);
    QFETCH(QSize, size);
    const QPixmap pixmap = picture(control);
    QVERIFY2(!pixmap.isNull(), qPrintable(control));
    QCOMPARE(pixmap.size(), size);
    // asked again, the cached picture comes back unchanged
    QCOMPARE(picture(control).cacheKey(), pixmap.cacheKey());
}

// clang-format off
void TestPictures::sharedPicturesAreOnePicture_data()
{
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("client background") << QStringList{"img_client_area_client", "img_clientarea_btnpanel_bg",
                                                      "img_pubinfo_client_bg"};
    QTest::newRow("left edge") << QStringList{"img_client_area_left", "img_pubinfo_border_left"};
    QTest::newRow("right edge") << QStringList{"img_client_area_right", "img_pubinfo_border_right"};
    QTest::newRow("maximise picture") << QStringList{"img_frmtit_btn_max", "img_frmtit_btn_max_restore"};
    QTest::newRow("navigation icons")
        << QStringList{"img_main_btn_icon_delay", "img_main_btn_icon_2", "img_main_btn_icon_3",
                       "img_main_btn_icon_4", "img_main_btn_icon_5", "img_main_btn_icon_6",
                       "img_main_btn_icon_7", "img_main_btn_icon_8"};
}
// clang-format on

void TestPictures::sharedPicturesAreOnePicture()
{
    QFETCH(QStringList, controls);
    const QImage first = picture(controls.first()).toImage();
    QVERIFY(!first.isNull());
    for (const QString& control : controls)
        QVERIFY2(picture(control).toImage() == first, qPrintable(control));
}

void TestPictures::titleButtonsAreDistinct()
{
    const QStringList buttons{"img_frmtit_btn_min", "img_frmtit_btn_max", "img_frmtit_btn_restore",
                              "img_frmtit_btn_close"};
    // Every pair is compared once: four buttons give six pairs.
    for (int i = 0; i < buttons.size(); ++i)
        for (int j = i + 1; j < buttons.size(); ++j)
            QVERIFY2(picture(buttons[i]).toImage() != picture(buttons[j]).toImage(),
                     qPrintable(buttons[i] + " / " + buttons[j]));
    QVERIFY(picture("img_btn_bg_se").toImage() != picture("img_btn_bg_nose").toImage());
}

// clang-format off
void TestPictures::controlWithoutPictureGivesNull_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("button image, shows a copy") << "img_main_btn_delay";
    QTest::newRow("ninth icon") << "img_main_btn_icon_9";
    QTest::newRow("name prefix only") << "img_frmtit";
    QTest::newRow("caption label") << "lab_frmtit_caption";
    QTest::newRow("empty") << "";
}
// clang-format on

void TestPictures::controlWithoutPictureGivesNull()
{
    QFETCH(QString, control);
    QVERIFY(picture(control).isNull());
}

void TestPictures::everyStoredPictureDecodes()
{
    int count = 0;
    // Without flags QDirIterator lists only the direct entries of :/pictures, not subdirectories.
    QDirIterator it(QStringLiteral(":/pictures"));
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each file is read whole and decoded with the program's own decoder, not with Qt's image
        // plugins.
        const QImage image = decodeJpeg(file.readAll());
        QVERIFY2(!image.isNull(), qPrintable(path));
        ++count;
    }
    // one file per distinct picture of the layout plus the large program icon
    QCOMPARE(count, 33);
}

void TestPictures::programIconOffersSmallAndLarge()
{
    const QIcon icon = programIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // 20 x 17 is the size of the title bar's img_frmtit_icon picture.
    QVERIFY(sizes.contains(QSize(20, 17)));
    QVERIFY(sizes.contains(QSize(48, 48)));
}

void TestPictures::decodesSizeAndColours()
{
    // A round trip through libjpeg's encoder and the program's decoder.
    const QImage image = decodeJpeg(encodeJpeg(blocks()));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(24, 16));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // Each block is sampled at its centre, (col × 8 + 4, row × 8 + 4), away from its
            // neighbours.
            const QColor got = image.pixelColor(col * 8 + 4, row * 8 + 4);
            QVERIFY2(near(got, kBlockColours[row][col]),
                     qPrintable(QStringLiteral("block %1,%2 is %3").arg(row).arg(col).arg(got.name())));
        }
}

void TestPictures::decodesGreyscale()
{
    // 16 x 8 is two flat blocks, encoded with a single grey component.
    QImage grey(16, 8, QImage::Format_RGB32);
    grey.fill(QColor(90, 90, 90));
    const QImage image = decodeJpeg(encodeJpeg(grey, true));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(16, 8));
    QVERIFY(near(image.pixelColor(3, 3), QColor(90, 90, 90)));
}

// clang-format off
void TestPictures::damagedJpegGivesNull_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = encodeJpeg(blocks());
    const qsizetype scan = markerAt(good, 0xDA);
    QVERIFY(scan > 0);

    QByteArray endInScan = good;
    // Halfway into the data after the scan marker; writing 0xFF 0xD9 there ends the image before
    // the scan is complete.
    const qsizetype middle = scan + (good.size() - scan) / 2;
    endInScan[middle] = static_cast<char>(0xFF);
    endInScan[middle + 1] = static_cast<char>(0xD9);

    QByteArray undefinedTable = good;
    // Offset 12 from the SOF0 marker is the first component's quantisation table selector, after
    // the count at 9, the id at 10 and the sampling byte at 11.
    undefinedTable[markerAt(good, 0xC0) + 12] = 3;  // first component's quantisation table: never defined

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a\x10\x00\x10\x00", 10);
    QTest::newRow("start marker only") << QByteArray("\xFF\xD8", 2);
    // Cut just before the scan marker, so every header is there but there is no image data.
    QTest::newRow("headers without scan") << good.left(scan);
    QTest::newRow("half") << good.left(good.size() / 2);
    // Only the final two bytes, the end marker, are dropped.
    QTest::newRow("end marker missing") << good.left(good.size() - 2);
    QTest::newRow("end marker inside the scan") << endInScan;
    QTest::newRow("undefined quantisation table") << undefinedTable;
    QTest::newRow("zero width") << withFrameSize(good, 0, 16);
    QTest::newRow("huge frame") << withFrameSize(good, 65000, 65000);
    // A valid start marker followed by 300 bytes that form no marker.
    QTest::newRow("garbage after start") << (QByteArray("\xFF\xD8", 2) + QByteArray(300, '\x5A'));
}
// clang-format on

void TestPictures::damagedJpegGivesNull()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeJpeg(bytes).isNull());
}

void TestPictures::everyTruncationGivesNull()
{
    const QByteArray good = encodeJpeg(blocks());
    // The whole stream decodes, so any null result below comes from the cut alone.
    QVERIFY(!decodeJpeg(good).isNull());
    // Every prefix from empty up to one byte short, the last of which lacks only the final byte of
    // the end marker.
    for (qsizetype length = 0; length < good.size(); ++length)
        QVERIFY2(decodeJpeg(good.left(length)).isNull(), qPrintable(QString::number(length)));
}

void TestPictures::skinLoadsAndParses()
{
    const QString sheet = skinStyleSheet();
    QVERIFY(sheet.contains(QLatin1String("QLineEdit")));
    QVERIFY(sheet.contains(QLatin1String("#F7F5EE"), Qt::CaseInsensitive));

    // every image that the sheet names is there
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    for (auto match = url.globalMatch(sheet); match.hasNext();) {
        const QString path = match.next().captured(1);
        // Each named path must load as an image.
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }

    // Qt reports a sheet it cannot parse only as a warning while polishing
    g_warnings.clear();
    // The previous handler is kept so it can be put back once the widgets are polished.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    qApp->setStyleSheet(sheet);
    {
        // One widget of each kind the skin styles; rendering the window polishes and paints them
        // all, and any rule Qt cannot apply is reported as a warning.
        QWidget window;
        new QLineEdit(&window);
        new QPlainTextEdit(&window);
        (new QComboBox(&window))->setEditable(true);
        new QComboBox(&window);
        new QCheckBox(QStringLiteral("GATE"), &window);
        new QRadioButton(QStringLiteral("12T"), &window);
        new QPushButton(QStringLiteral("OK"), &window);
        new QGroupBox(QStringLiteral("group"), &window);
        new QScrollBar(&window);
        new QTreeWidget(&window);
        new QTabBar(&window);
        QImage image(200, 200, QImage::Format_RGB32);
        window.resize(200, 200);
        window.render(&image);
    }
    // The handler and the application's sheet are restored before the check, so a failure is
    // printed normally and later tests run without the skin.
    qInstallMessageHandler(previous);
    qApp->setStyleSheet(QString());
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
}

void TestPictures::skinLeavesWindowSettingsAlone()
{
    qApp->setStyleSheet(skinStyleSheet());

    // the error field's red text, set through the palette
    QLineEdit error;
    error.setReadOnly(true);
    QPalette palette = error.palette();
    palette.setColor(QPalette::Text, Qt::red);
    error.setPalette(palette);
    error.ensurePolished();
    // The palette's red text must survive the skin's polish.
    QCOMPARE(error.palette().color(QPalette::Text), QColor(Qt::red));

    // a read-only field takes the skin's colour; one with its own sheet keeps its grey
    QLineEdit readOnly;
    readOnly.setReadOnly(true);
    readOnly.resize(80, 22);
    // A read-only field takes the skin's #F7F5EE, to within one level.
    QVERIFY(near(centrePixel(readOnly), QColor(0xF7, 0xF5, 0xEE), 1));
    QLineEdit grey;
    grey.setReadOnly(true);
    grey.setStyleSheet(QStringLiteral("background-color: #EAEAEA;"));
    grey.resize(80, 22);
    // A field's own sheet takes precedence over the application's, so it keeps its grey.
    QVERIFY(near(centrePixel(grey), QColor(0xEA, 0xEA, 0xEA), 1));

    // the banner label's size and weight, a row label's filled background
    QLabel banner;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(19);
    font.setBold(true);
    banner.setFont(font);
    banner.ensurePolished();
    // The banner's 19 px bold font must survive polishing.
    QCOMPARE(banner.font().pixelSize(), 19);
    QVERIFY(banner.font().bold());

    QLabel row;
    row.setAutoFillBackground(true);
    palette = row.palette();
    palette.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));
    row.setPalette(palette);
    row.resize(113, 17);
    // With auto-fill, the label's palette colour fills its background under the skin.
    QVERIFY(near(centrePixel(row), QColor(0xA6, 0xCA, 0xF0), 1));

    // The sheet is cleared so later tests see plain widgets.
    qApp->setStyleSheet(QString());
}

// QTEST_MAIN creates the QApplication, which the widgets and the style sheet need, and runs the
// private slots in declaration order.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
