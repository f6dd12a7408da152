// A 24-bit uncompressed BMP file, the form a Windows build embeds as the
// window's picture resource.
#pragma once

#include <QByteArray>
#include <QImage>

namespace picture {

QByteArray EncodeBmp24(const QImage& image);

}  // namespace picture
