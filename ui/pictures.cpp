#include "pictures.h"

#include <QFile>
#include <QHash>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#ifndef JCS_EXTENSIONS
#error "decoding straight into QImage needs libjpeg-turbo's extended colour spaces"
#endif

namespace {

// Which stored picture each image control shows. Several controls share one picture: the client
// background also fills the navigation column and the crystal panel, the client area's edges are
// also the crystal panel's, and the eight navigation icons are one picture.
struct PictureEntry {
    const char* control;
    const char* file; // under :/pictures/
};

constexpr PictureEntry kPictures[] = {
    // title bar
    {"img_frmtit_left", "title_left.jpg"},               //   4 x 26
    {"img_frmtit_right", "title_right.jpg"},             //   4 x 26
    {"img_frmtit_client", "title_client.jpg"},           //   1 x 26
    {"img_frmtit_btn_min", "title_btn_min.jpg"},         //  15 x 16
    {"img_frmtit_btn_max", "title_btn_max.jpg"},         //  15 x 16
    {"img_frmtit_btn_max_restore", "title_btn_max.jpg"}, //  15 x 16, starts as maximise
    {"img_frmtit_btn_restore", "title_btn_restore.jpg"}, //  15 x 16
    {"img_frmtit_btn_close", "title_btn_close.jpg"},     //  15 x 16
    {"img_frmtit_icon", "title_icon.jpg"},               //  20 x 17
    // banner
    {"img_frmbann_left", "banner_left.jpg"},                   //   2 x 67
    {"img_frmbann_client", "banner_client.jpg"},               // 862 x 67
    {"img_frmbann_right", "banner_right.jpg"},                 //   3 x 67
    {"img_frmbann_bottom_left", "banner_bottom_left.jpg"},     //   2 x 2
    {"img_frmbann_bottom_client", "banner_bottom_client.jpg"}, //   1 x 2
    {"img_frmbann_bottom_right", "banner_bottom_right.jpg"},   //   3 x 2
    // crystal panel
    {"img_pubinfo_border_left", "client_left.jpg"},   //   2 x 2
    {"img_pubinfo_border_right", "client_right.jpg"}, //   3 x 2
    {"img_pubinfo_client_bg", "client_bg.jpg"},       //   2 x 533
    // client area
    {"img_client_area_left", "client_left.jpg"},     //   2 x 2
    {"img_client_area_right", "client_right.jpg"},   //   3 x 2
    {"img_client_area_client", "client_bg.jpg"},     //   2 x 533
    {"img_clientarea_btnpanel_bg", "client_bg.jpg"}, //   2 x 533
    // content frame
    {"img_clientarea_border_top_middle", "frame_top.jpg"},           //   1 x 2
    {"img_clientarea_border_bottom_middle", "frame_bottom.jpg"},     //   1 x 3
    {"img_clientarea_bg", "frame_bg.jpg"},                           //   1 x 468
    {"img_clientarea_border_righttop", "frame_right_top.jpg"},       //   3 x 2
    {"img_clientarea_border_rightmiddle", "frame_right_middle.jpg"}, //   3 x 2
    {"img_clientarea_border_rightbottom", "frame_right_bottom.jpg"}, //   3 x 3
    {"img_clientarea_border_left_top", "frame_left_top.jpg"},        //   2 x 4
    {"img_clientarea_border_left_middle", "frame_left_middle.jpg"},  //   2 x 2
    {"img_clientarea_border_left_bottom", "frame_left_bottom.jpg"},  //   2 x 4
    // bottom edge
    {"img_frmbotm_left", "bottom_left.jpg"},     //   4 x 3
    {"img_frmbotm_client", "bottom_client.jpg"}, //   1 x 3
    {"img_frmbotm_right", "bottom_right.jpg"},   //   4 x 3
    // navigation column
    {"img_btn_bg_se", "nav_selected.jpg"},       // 194 x 40
    {"img_btn_bg_nose", "nav_normal.jpg"},       // 187 x 40
    {"img_main_btn_icon_delay", "nav_icon.jpg"}, //  27 x 27
    {"img_main_btn_icon_2", "nav_icon.jpg"},
    {"img_main_btn_icon_3", "nav_icon.jpg"},
    {"img_main_btn_icon_4", "nav_icon.jpg"},
    {"img_main_btn_icon_5", "nav_icon.jpg"},
    {"img_main_btn_icon_6", "nav_icon.jpg"},
    {"img_main_btn_icon_7", "nav_icon.jpg"},
    {"img_main_btn_icon_8", "nav_icon.jpg"},
};

// The taskbar wants more than the 20 x 17 title-bar icon; this one is only used for the window icon.
constexpr const char* kLargeIconFile = "program_icon_48.jpg";

// A header that claims more pixels than this is taken as corrupt rather than allocated.
constexpr unsigned long long kMaxPixels = 64ULL * 1024 * 1024;

struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void abortDecoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->escape, 1);
}

// libjpeg only warns about a truncated or damaged stream and pads the picture with grey; such a
// picture is not the stored one, so a warning ends the decoding like an error.
void onJpegMessage(j_common_ptr info, int level)
{
    if (level < 0)
        abortDecoding(info);
}

// Kept free of C++ objects with destructors so that the longjmp skips nothing that needs unwinding.
bool decodeInto(const QByteArray& bytes, QImage* out)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = abortDecoding;
    errors.base.emit_message = onJpegMessage;

    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const unsigned long long pixels = static_cast<unsigned long long>(info.image_width) * info.image_height;
    if (pixels == 0 || pixels > kMaxPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // the byte order of QImage::Format_RGB32, which is one 0xffRRGGBB word per pixel
    info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    *out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    if (out->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

QPixmap loadPicture(const char* file)
{
    QFile resource(QStringLiteral(":/pictures/") + QLatin1String(file));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return QPixmap::fromImage(decodeJpeg(resource.readAll()));
}

} // namespace

// Outside the anonymous namespace: Q_INIT_RESOURCE declares its function in the enclosing namespace.
// The resources live in a static library, where the linker may drop them unless something refers
// to them.
static void ensureResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(zorvik);
        return true;
    }();
    (void)done;
}

QImage decodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QImage image;
    if (!decodeInto(bytes, &image))
        return {};
    return image;
}

QPixmap picture(const QString& controlName)
{
    ensureResources();
    static QHash<QString, QPixmap> byFile;
    for (const PictureEntry& entry : kPictures) {
        if (controlName != QLatin1String(entry.control))
            continue;
        const QString file = QLatin1String(entry.file);
        auto cached = byFile.constFind(file);
        if (cached == byFile.constEnd())
            cached = byFile.insert(file, loadPicture(entry.file));
        return *cached;
    }
    return {};
}

QString skinStyleSheet()
{
    ensureResources();
    QFile resource(QStringLiteral(":/skin.qss"));
    if (!resource.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(resource.readAll());
}

QIcon programIcon()
{
    ensureResources();
    QIcon icon;
    const QPixmap small = picture(QStringLiteral("img_frmtit_icon"));
    if (!small.isNull())
        icon.addPixmap(small);
    const QPixmap large = loadPicture(kLargeIconFile);
    if (!large.isNull())
        icon.addPixmap(large);
    return icon;
}
