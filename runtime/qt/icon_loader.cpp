/*
 * Turns an icon file into a QIcon, using Qt's own reader when it supports the format. Otherwise
 * the whole file is read, its directory walked, and each entry decoded to an ARGB image. An entry
 * that cannot be decoded yields a null image and is dropped, so the icon holds just the sizes that
 * worked.
 */
#include "runtime/qt/icon_loader.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <cstdint>

namespace rtqt {

namespace {

// Does no bounds check; callers test the length first.
std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}

// One bitmap in the icon format: header, palette, colour rows, mask rows.
QImage DecodeDib(const QByteArray& b, qsizetype at, qsizetype size) {
    if (size < 40 || at + size > b.size()) return {};
    const int width = static_cast<int>(U32(b, at + 4));
    const int height = static_cast<int>(U32(b, at + 8)) / 2;  // colour rows, then mask rows
    const int bits = U16(b, at + 14);
    if (U32(b, at + 16) != 0 || (bits != 1 && bits != 4 && bits != 8) || width <= 0 || height <= 0 || width > 256)
        return {};
    // The header's first field is its own length, and the palette follows it.
    const qsizetype palette = at + U32(b, at);
    const qsizetype colours = palette + (qsizetype{1} << bits) * 4;
    // Rows are padded to four bytes: 48 pixels at 4 bits take 24 bytes of colour and 8 of mask.
    const qsizetype xorStride = (width * bits + 31) / 32 * 4, andStride = (width + 31) / 32 * 4;
    const qsizetype mask = colours + xorStride * height;
    if (mask + andStride * height > at + size) return {};
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so y = 0 reads the last one.
        const qsizetype row = colours + xorStride * (height - 1 - y);
        const qsizetype maskRow = mask + andStride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const auto byte = static_cast<std::uint8_t>(b[row + x * bits / 8]);
            // The leftmost pixel is in the highest bits. At 4 bits, x = 3 reads byte 1 with shift
            // 0, its low half.
            const int shift = 8 - bits - (x * bits) % 8;
            const int index = (byte >> shift) & ((1 << bits) - 1);
            const bool clear = (static_cast<std::uint8_t>(b[maskRow + x / 8]) >> (7 - x % 8)) & 1;
            const qsizetype p = palette + index * 4;
            // Palette entries are stored blue, green, red.
            const QRgb rgb = qRgb(static_cast<std::uint8_t>(b[p + 2]), static_cast<std::uint8_t>(b[p + 1]),
                                  static_cast<std::uint8_t>(b[p]));
            image.setPixel(x, y, clear ? 0u : rgb);
        }
    }
    return image;
}

}  // namespace

QList<QImage> DecodeIco(const QByteArray& b) {
    QList<QImage> images;
    if (b.size() < 6 || U16(b, 0) != 0 || U16(b, 2) != 1) return images;
    const int count = U16(b, 4);
    // Stops at the first directory entry that would run past the end, whatever the count claims.
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= b.size(); ++i) {
        const qsizetype entry = 6 + 16 * i;
        QImage image = DecodeDib(b, U32(b, entry + 12), U32(b, entry + 8));
        if (!image.isNull()) images.append(image);
    }
    return images;
}

QIcon LoadIcon(const QString& path) {
    if (QImageReader::supportedImageFormats().contains("ico")) return QIcon(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QIcon icon;
    for (const QImage& image : DecodeIco(file.readAll())) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace rtqt
