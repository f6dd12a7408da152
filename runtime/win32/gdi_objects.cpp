/*
 * Converts model units and colours into GDI values, and creates fonts and brushes on first
 * request. Each distinct font or colour is created once and then found in a map, so painting can
 * ask again freely. The maps own the handles: callers select them but must not delete them.
 */
#include "runtime/win32/gdi_objects.h"

#include <cmath>

#include "runtime/color.h"
#include "runtime/win32/text_codec.h"

namespace rtwin {

// Rounds to the nearest pixel, halves away from zero: 22 twips give 1, 23 give 2.
int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Width and height are rounded apart from the position, so a control keeps its pixel size wherever
// it moves.
RECT TwipsToRect(double left, double top, std::int32_t width, std::int32_t height) {
    const int x = TwipsToPixels(left), y = TwipsToPixels(top);
    return RECT{x, y, x + TwipsToPixels(width), y + TwipsToPixels(height)};
}

COLORREF ToColorRef(rt::Color stored) {
    // The system's own colours where it has them; a value outside the
    // GetSysColor range draws as the model's resolution says (black).
    if (const auto index = rt::KnownSystemColorIndex(stored)) return GetSysColor(*index);
    const rt::Color c = rt::ResolveColor(stored);
    return RGB(rt::RedOf(c), rt::GreenOf(c), rt::BlueOf(c));
}

bool TextExtent(HWND window, const std::wstring& text, HFONT font, SIZE& size) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    const BOOL ok = GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The caller's font must leave the device context before that is released.
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return ok != FALSE;
}

GdiObjects::~GdiObjects() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
    for (auto& [colour, brush] : brushes_) DeleteObject(brush);
}

// Equal fonts yield the same handle, which lets the label binding compare handles to skip a
// needless WM_SETFONT.
HFONT GdiObjects::Font(const rt::Font& f) {
    const FontKey key{f.name, f.points, f.weight, f.italic, f.underline, f.strikethrough, f.charset};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::wstring face = Widen(f.name);
    // A negative height asks for the character height.
    HFONT font = CreateFontW(-f.Pixels(), 0, 0, 0, f.weight, f.italic, f.underline, f.strikethrough,
                             static_cast<DWORD>(f.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    fonts_.emplace(key, font);
    return font;
}

HBRUSH GdiObjects::Brush(COLORREF colour) {
    auto it = brushes_.find(colour);
    if (it != brushes_.end()) return it->second;
    HBRUSH brush = CreateSolidBrush(colour);
    brushes_.emplace(colour, brush);
    return brush;
}

}  // namespace rtwin
