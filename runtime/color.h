// Colour values as the form controls store them.
//
// A colour is a 32-bit value with red in the low byte (0x00BBGGRR). A value
// with the top bit set, 0x800000nn, stands for the system colour with index
// nn; it is kept as that number and turned into red, green and blue only when
// a view draws it, so a program reads back exactly what it stored.
#pragma once

#include <cstdint>

#if defined(_WIN32) && !defined(ACCELMON_EMULATED_WIN32)
// windows.h defines the system colour indices below as macros of the same
// values, which would turn rt::COLOR_BTNFACE into rt::15. Take the header
// here, before the names are declared, and drop those macros, so the
// runtime's names work whichever header a file includes first. (The test
// build that emulates the Windows calls must not see windows.h at all.)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef COLOR_SCROLLBAR
#undef COLOR_BACKGROUND
#undef COLOR_ACTIVECAPTION
#undef COLOR_INACTIVECAPTION
#undef COLOR_MENU
#undef COLOR_WINDOW
#undef COLOR_WINDOWFRAME
#undef COLOR_MENUTEXT
#undef COLOR_WINDOWTEXT
#undef COLOR_CAPTIONTEXT
#undef COLOR_ACTIVEBORDER
#undef COLOR_INACTIVEBORDER
#undef COLOR_APPWORKSPACE
#undef COLOR_HIGHLIGHT
#undef COLOR_HIGHLIGHTTEXT
#undef COLOR_BTNFACE
#undef COLOR_BTNSHADOW
#undef COLOR_GRAYTEXT
#undef COLOR_BTNTEXT
#undef COLOR_INACTIVECAPTIONTEXT
#undef COLOR_BTNHIGHLIGHT
#endif

namespace rt {

using Color = std::uint32_t;

inline constexpr Color kSystemColorFlag = 0x80000000u;

// System colour indices, as GetSysColor numbers them.
enum SystemColorIndex : std::uint8_t {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
};

constexpr Color SystemColor(SystemColorIndex index) { return kSystemColorFlag | index; }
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

}  // namespace rt
