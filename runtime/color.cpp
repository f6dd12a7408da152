#include "runtime/color.h"

#include <array>

namespace rt {

namespace {

// The standard palette of current Windows releases (GetSysColor on a fresh
// installation with the default theme), indices 0 to 20.
constexpr std::array<Color, 21> kStandardPalette = {
    Rgb(200, 200, 200),  // COLOR_SCROLLBAR
    Rgb(0, 0, 0),        // COLOR_BACKGROUND
    Rgb(153, 180, 209),  // COLOR_ACTIVECAPTION
    Rgb(191, 205, 219),  // COLOR_INACTIVECAPTION
    Rgb(240, 240, 240),  // COLOR_MENU
    Rgb(255, 255, 255),  // COLOR_WINDOW
    Rgb(100, 100, 100),  // COLOR_WINDOWFRAME
    Rgb(0, 0, 0),        // COLOR_MENUTEXT
    Rgb(0, 0, 0),        // COLOR_WINDOWTEXT
    Rgb(0, 0, 0),        // COLOR_CAPTIONTEXT
    Rgb(180, 180, 180),  // COLOR_ACTIVEBORDER
    Rgb(244, 247, 252),  // COLOR_INACTIVEBORDER
    Rgb(171, 171, 171),  // COLOR_APPWORKSPACE
    Rgb(0, 120, 215),    // COLOR_HIGHLIGHT
    Rgb(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    Rgb(240, 240, 240),  // COLOR_BTNFACE
    Rgb(160, 160, 160),  // COLOR_BTNSHADOW
    Rgb(109, 109, 109),  // COLOR_GRAYTEXT
    Rgb(0, 0, 0),        // COLOR_BTNTEXT
    Rgb(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    Rgb(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};

}  // namespace

std::optional<std::uint8_t> KnownSystemColorIndex(Color stored) {
    const Color index = stored & 0xFFu;
    if (!IsSystemColor(stored) || (stored & 0x7FFFFF00u) != 0 || index >= kStandardPalette.size())
        return std::nullopt;
    return static_cast<std::uint8_t>(index);
}

Color ResolveColor(Color stored) {
    if (!IsSystemColor(stored)) return stored & 0x00FFFFFFu;
    const auto index = KnownSystemColorIndex(stored);
    return index ? kStandardPalette[*index] : Rgb(0, 0, 0);
}

}  // namespace rt
