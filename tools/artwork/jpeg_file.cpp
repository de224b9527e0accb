/*
 * Encodes a QImage as a JPEG through libjpeg's stdio destination, converting it to packed RGB and
 * writing it one scanline at a time.
 */
#include "jpeg_file.h"

#include <QFile>

#include <cstdio>

#include <jpeglib.h>

bool writeJpeg(const QImage& source, const QString& path)
{
    // RGB888 rows hold 3 bytes per pixel, the layout that input_components = 3 and JCS_RGB
    // declare.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set first; quality and sampling come after,
    // because jpeg_set_defaults would reset them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    // Full colour resolution: the frame pieces are a few pixels wide and would bleed with
    // subsampling, and small coloured text would blur.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose's result is returned, so a failed final flush also gives false.
    return std::fclose(out) == 0;
}
