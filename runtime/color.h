// Colour values as the form controls store them.
//
// A colour is a 32-bit value with red in the low byte (0x00BBGGRR). A value
// with the top bit set, 0x800000nn, stands for the system colour with index
// nn; it is kept as that number and turned into red, green and blue only when
// a view draws it, so a program reads back exactly what it stored.
#pragma once

#include <cstdint>
#include <optional>

namespace rt {

using Color = std::uint32_t;

inline constexpr Color kSystemColorFlag = 0x80000000u;

// The system colours, by the index GetSysColor gives each; the comments
// name the Windows headers' macro of each index. Named unlike those macros,
// so windows.h may come before or after this header.
enum class SysColor : std::uint8_t {
    ScrollBar = 0,             // COLOR_SCROLLBAR
    Background = 1,            // COLOR_BACKGROUND
    ActiveCaption = 2,         // COLOR_ACTIVECAPTION
    InactiveCaption = 3,       // COLOR_INACTIVECAPTION
    Menu = 4,                  // COLOR_MENU
    Window = 5,                // COLOR_WINDOW
    WindowFrame = 6,           // COLOR_WINDOWFRAME
    MenuText = 7,              // COLOR_MENUTEXT
    WindowText = 8,            // COLOR_WINDOWTEXT
    CaptionText = 9,           // COLOR_CAPTIONTEXT
    ActiveBorder = 10,         // COLOR_ACTIVEBORDER
    InactiveBorder = 11,       // COLOR_INACTIVEBORDER
    AppWorkspace = 12,         // COLOR_APPWORKSPACE
    Highlight = 13,            // COLOR_HIGHLIGHT
    HighlightText = 14,        // COLOR_HIGHLIGHTTEXT
    BtnFace = 15,              // COLOR_BTNFACE
    BtnShadow = 16,            // COLOR_BTNSHADOW
    GrayText = 17,             // COLOR_GRAYTEXT
    BtnText = 18,              // COLOR_BTNTEXT
    InactiveCaptionText = 19,  // COLOR_INACTIVECAPTIONTEXT
    BtnHighlight = 20,         // COLOR_BTNHIGHLIGHT
};

constexpr std::uint8_t IndexOf(SysColor c) { return static_cast<std::uint8_t>(c); }
constexpr Color SystemColor(SysColor c) { return kSystemColorFlag | IndexOf(c); }
constexpr bool IsSystemColor(Color c) { return (c & kSystemColorFlag) != 0; }
constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
constexpr std::uint8_t RedOf(Color c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenOf(Color c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(Color c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

// The colour to draw for a stored value: RGB values as they are, system
// colours from the standard Windows palette. Unknown indices draw black.
Color ResolveColor(Color stored);

// The system colour index a stored value stands for, when it is one of the
// known indices (0x80000000 to 0x80000014); std::nullopt for RGB values and
// for system colour values outside that range.
std::optional<std::uint8_t> KnownSystemColorIndex(Color stored);

}  // namespace rt
