// A label never hides a character of its caption. A caption fits when it
// leaves the label's outermost column clear on the side it grows toward
// (both sides when it is centred), so that no glyph runs into the label's
// edge there. One that does not fit is drawn in the label's font at the
// largest size at which it is narrower than the label by a column on each
// side, so that the smaller text can stand clear of both edges. The views
// measure and place the text; this decides its size.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

#include "runtime/controls.h"

namespace rt {

// How far the pen moves drawing one line of text in a font, in pixels, as
// the view draws it.
using TextWidth = std::function<int(const std::string& text, const Font& font)>;

// The font in which `label` shows its caption `width` pixels wide (inside
// its border), `font` being the label's own: `font` where the caption fits,
// else `font` at the largest whole pixel size at which it fits with a
// column to spare on both sides (1 pixel at least). A label sized to its
// text keeps its font; any other wraps its caption at blanks, so each word
// must fit.
Font FitCaptionFont(const Label& label, const Font& font, int width, const TextWidth& measure);

// FitCaptionFont for one label, remembering the size it found for each
// caption at the label's font and width: a reading that comes back (the
// value labels show a few hundred texts at most) costs no measuring. A new
// font or width forgets them.
class CaptionFitter {
public:
    Font Fit(const Label& label, const Font& font, int width, const TextWidth& measure);

private:
    static constexpr std::size_t kRemembered = 4096;
    Font font_;
    int width_ = -1;
    std::unordered_map<std::string, int> pixels_;
};

}  // namespace rt
