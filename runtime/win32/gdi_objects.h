// Units, colours and fonts of the runtime model as GDI takes them, and the
// fonts and brushes the view creates, kept for the life of the view.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "runtime/controls.h"

namespace rtwin {

// 15 twips to the pixel at 96 dpi; the background picture is drawn pixel
// for pixel, so the view always works at that scale.
inline constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(double twips);
RECT TwipsToRect(double left, double top, std::int32_t width, std::int32_t height);

// A stored colour value drawn: system colours 0x800000nn from GetSysColor,
// others as they are.
COLORREF ToColorRef(rt::Color stored);

// The extent of one line of text in a font as GDI lays it out on `window`'s
// device context; false when GDI cannot tell.
bool TextExtent(HWND window, const std::wstring& text, HFONT font, SIZE& size);

class GdiObjects {
public:
    GdiObjects() = default;
    ~GdiObjects();
    GdiObjects(const GdiObjects&) = delete;
    GdiObjects& operator=(const GdiObjects&) = delete;

    HFONT Font(const rt::Font& font);
    HBRUSH Brush(COLORREF colour);

private:
    using FontKey = std::tuple<std::string, double, int, bool, bool, bool, int>;
    std::map<FontKey, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace rtwin
