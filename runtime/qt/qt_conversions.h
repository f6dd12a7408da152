// The runtime's units, colours and fonts as Qt takes them.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <cstdint>

#include "runtime/controls.h"

namespace rtqt {

// 15 twips to the pixel at 96 dpi; the picture is drawn pixel for pixel, so
// the view always works at that scale.
inline constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(double twips);
QRect TwipsToRect(double left, double top, std::int32_t width, std::int32_t height);

// A stored colour value drawn: system colours resolved to the palette.
QColor ToQColor(rt::Color stored);

// The font in pixels at 96 dpi (21.75 pt is 29 pixels). The Windows face
// names resolve through substitutions installed on first use to the
// installed faces that stand in for them.
QFont ToQFont(const rt::Font& font);

}  // namespace rtqt
