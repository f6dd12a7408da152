// The program icon: a white window drawn at a slant with a cyan title bar
// and a grey shadow, as palette images in the icon file format.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

namespace picture {

// One image of the icon: palette indices, row by row from the top; -1 is
// transparent.
struct IconImage {
    int size = 0;      // width and height
    int bitCount = 0;  // 1 (2 colours) or 4 (16 colours)
    std::vector<int> pixels;
};

// 32 x 32 in 2 colours, 32 x 32 in 16 colours and 16 x 16 in 16 colours.
std::vector<IconImage> DrawIconImages();

// The bytes of an .ico file holding the images, in their order.
QByteArray EncodeIco(const std::vector<IconImage>& images);

// The image as ARGB, transparent where the icon is.
QImage ToQImage(const IconImage& image);

}  // namespace picture
