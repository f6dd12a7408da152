/*
 * Draws a small slanted window with a shadow at several sizes and colour depths and encodes the
 * results as one ICO file. An image is held as palette indexes, row by row from the top, with -1
 * for transparent. Both the file encoder and the conversion to QImage read that form, so the two
 * agree on colours and transparency.
 */
#include "resources/generate/icon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "resources/generate/le_bytes.h"

namespace picture {

namespace {

// The 16-colour palette of the icon format (the classic VGA colours), and
// the 2-colour one: black and white.
constexpr std::array<QRgb, 16> kPalette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr std::array<QRgb, 2> kPalette2 = {0x000000, 0xFFFFFF};

// Indexes into kPalette16. In the 2-colour palette only 0, black, means the same, and white is 1
// there.
constexpr int kBlack = 0, kGrey = 8, kCyan = 14, kWhite = 15;

// The index must not be negative: callers deal with transparent pixels before they ask.
QRgb PaletteColour(int bitCount, int index) {
    return bitCount == 1 ? kPalette2[static_cast<std::size_t>(index)] : kPalette16[static_cast<std::size_t>(index)];
}

// Proportions of the drawing, in pixels of the image size.
struct WindowShape {
    int top, bottom, left, width, shadow, titleRows;
    double slant;  // pixels to the right per row upwards

    // Tells whether a pixel lies in the window moved by dx and dy; the shadow is the same shape
    // moved down and right. The lean is measured up from the bottom row: in the 32-pixel shape row
    // 24 starts at column 2, and row 4, 20 rows higher, is shifted by 6 and covers columns 8 to
    // 29.
    bool Contains(int c, int r, int dx, int dy) const {
        if (r < top + dy || r > bottom + dy) return false;
        const int shift = static_cast<int>(std::lround((bottom + dy - r) * slant));
        const int x0 = left + dx + shift;
        return c >= x0 && c < x0 + width;
    }
};

IconImage Draw(int size, int bitCount) {
    const WindowShape w = size == 32 ? WindowShape{4, 24, 2, 22, 3, 4, 0.3} : WindowShape{2, 12, 1, 11, 2, 2, 0.3};
    const bool mono = bitCount == 1;
    // Everything starts transparent, and the loops below set only window and shadow pixels.
    IconImage image{size, bitCount, std::vector<int>(static_cast<std::size_t>(size * size), -1)};
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            int& px = image.pixels[static_cast<std::size_t>(r * size + c)];
            if (w.Contains(c, r, 0, 0)) {
                // An edge pixel has at least one of its four neighbours outside the window.
                const bool edge = !w.Contains(c - 1, r, 0, 0) || !w.Contains(c + 1, r, 0, 0) ||
                                  !w.Contains(c, r - 1, 0, 0) || !w.Contains(c, r + 1, 0, 0);
                // In the 32-pixel shape the title takes rows 4 to 8 and the rule beneath it is row
                // 9.
                const bool title = r <= w.top + w.titleRows;
                const bool titleRule = r == w.top + w.titleRows + 1;
                if (edge || titleRule)
                    px = kBlack;
                else if (title)
                    px = mono ? kBlack : kCyan;
                else
                    px = mono ? 1 : kWhite;
            } else if (w.Contains(c, r, w.shadow, w.shadow)) {
                // Reached only outside the window, so the shadow never covers it.
                px = mono ? kBlack : kGrey;
            }
        }
    return image;
}

// A device-independent bitmap as the icon format stores it: the header with
// twice the height (colour bits, then the transparency mask), the palette,
// the colour rows and the mask rows, both bottom-up, rows padded to 4 bytes.
QByteArray EncodeDib(const IconImage& img) {
    const int colours = 1 << img.bitCount;
    // Both strides round up to 4 bytes: 32 pixels at 4 bits take 16 bytes and their mask 4, while
    // the 2 mask bytes of a 16-pixel row become 4.
    const int xorStride = (img.size * img.bitCount + 31) / 32 * 4;
    const int andStride = (img.size + 31) / 32 * 4;
    QByteArray out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(img.size));
    Put32(out, static_cast<std::uint32_t>(img.size * 2));
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(img.bitCount));
    Put32(out, 0);  // uncompressed
    Put32(out, static_cast<std::uint32_t>((xorStride + andStride) * img.size));
    // Resolution and colour counts; a zero count means the full palette for the bit depth.
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    for (int i = 0; i < colours; ++i) {
        const QRgb c = PaletteColour(img.bitCount, i);
        out.append(static_cast<char>(qBlue(c))).append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c))).append('\0');
    }
    const int perByte = 8 / img.bitCount;
    for (int r = img.size - 1; r >= 0; --r) {
        QByteArray row(xorStride, '\0');
        for (int c = 0; c < img.size; ++c) {
            // Transparent pixels are stored as index 0, black, because the classic way of drawing
            // icons combines the colour bits with the screen by XOR, and only black leaves it
            // unchanged there.
            const int index = std::max(0, img.pixels[static_cast<std::size_t>(r * img.size + c)]);
            // The leftmost pixel takes the highest bits: at 4 bits, column 0 is shifted by 4 and
            // column 1 by 0.
            const int shift = 8 - img.bitCount * (c % perByte + 1);
            row[c / perByte] = static_cast<char>(row[c / perByte] | (index << shift));
        }
        out.append(row);
    }
    for (int r = img.size - 1; r >= 0; --r) {
        QByteArray row(andStride, '\0');
        // A set mask bit means transparent, again with the leftmost pixel in the highest bit.
        for (int c = 0; c < img.size; ++c)
            if (img.pixels[static_cast<std::size_t>(r * img.size + c)] < 0)
                row[c / 8] = static_cast<char>(row[c / 8] | (0x80 >> (c % 8)));
        out.append(row);
    }
    return out;
}

}  // namespace

std::vector<IconImage> DrawIconImages() { return {Draw(32, 1), Draw(32, 4), Draw(16, 4)}; }

// The images are encoded before the directory is written, since each entry needs its image's
// length and offset.
QByteArray EncodeIco(const std::vector<IconImage>& images) {
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<std::uint16_t>(images.size()));
    std::vector<QByteArray> dibs;
    for (const auto& img : images) dibs.push_back(EncodeDib(img));
    // Image data begins after the 6-byte header and 16 bytes per entry, at 54 for three images.
    // The first, 32 pixels at 1 bit, takes 40 + 8 + 256 = 304 bytes, which puts the second at 358.
    // The offsets hold only if the data is appended in this same order.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Width and height get one byte each, which is enough for the 32 and 16 used here.
        out.append(static_cast<char>(images[i].size)).append(static_cast<char>(images[i].size));
        out.append(static_cast<char>(1 << images[i].bitCount)).append('\0');
        Put16(out, 1);
        Put16(out, static_cast<std::uint16_t>(images[i].bitCount));
        Put32(out, static_cast<std::uint32_t>(dibs[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(dibs[i].size());
    }
    for (const auto& dib : dibs) out.append(dib);
    return out;
}

QImage ToQImage(const IconImage& img) {
    QImage out(img.size, img.size, QImage::Format_ARGB32);
    for (int r = 0; r < img.size; ++r)
        for (int c = 0; c < img.size; ++c) {
            const int index = img.pixels[static_cast<std::size_t>(r * img.size + c)];
            // The palettes carry no alpha, so it is added for opaque pixels.
            out.setPixel(c, r, index < 0 ? 0u : (0xFF000000u | PaletteColour(img.bitCount, index)));
        }
    return out;
}

}  // namespace picture
