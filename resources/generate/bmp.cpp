/*
 * Writes an image as a complete BMP file in memory: file header, info header, then the pixel rows
 * from the bottom up.
 */
#include "resources/generate/bmp.h"

#include <cstdint>

#include "resources/generate/le_bytes.h"

namespace picture {

QByteArray EncodeBmp24(const QImage& image) {
    // Rows are padded to a multiple of 4 bytes: 626 pixels take 1878 bytes and are stored as 1880.
    const int stride = (image.width() * 3 + 3) / 4 * 4;
    const auto pixelBytes = static_cast<std::uint32_t>(stride * image.height());
    const std::uint32_t headers = 14 + 40;
    QByteArray out;
    out.append("BM", 2);
    Put32(out, headers + pixelBytes);
    Put32(out, 0);
    Put32(out, headers);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(image.width()));
    Put32(out, static_cast<std::uint32_t>(image.height()));  // positive: rows bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, pixelBytes);
    Put32(out, 3780);  // 96 dpi in pixels per metre
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);
    for (int r = image.height() - 1; r >= 0; --r) {
        // Starting from zeros leaves the padding bytes defined.
        QByteArray row(stride, '\0');
        for (int c = 0; c < image.width(); ++c) {
            const QRgb p = image.pixel(c, r);
            // The format stores blue first, then green, then red.
            row[c * 3] = static_cast<char>(qBlue(p));
            row[c * 3 + 1] = static_cast<char>(qGreen(p));
            row[c * 3 + 2] = static_cast<char>(qRed(p));
        }
        out.append(row);
    }
    return out;
}

}  // namespace picture
