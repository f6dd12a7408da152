// A label cut out of a screenshot of the window, and what the tests of both
// views look for in it: a caption drawn whole, inside the label, its sign
// included. The views grab their pixels in their own way and hand them over
// as plain RGB values.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace labelshot {

// 0xRRGGBB, row by row from the top-left pixel.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;

    std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Shot&) const = default;
};

// Test output names the shot's size, not its bytes.
inline void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.width << "x" << shot.height << " pixels"; }

// The widest texts the window puts into its labels: values with calibration
// and inversion reach ±89.8, the magnitude about 155.5, the calibration
// labels ±44.9. "-44.4" is the remote held upside down at the defaults.
struct Caption {
    const char* label;
    const char* text;
};

inline void PrintTo(const Caption& c, std::ostream* os) { *os << c.label << " \"" << c.text << "\""; }

inline const std::vector<Caption>& WidestCaptions() {
    static const std::vector<Caption> rows = {
        {"xlbl", "-89.8"}, {"xlbl", "89.8"},  {"ylbl", "-89.8"}, {"zlbl", "-89.8"}, {"zlbl", "-44.4"},
        {"totalac", "155.5"}, {"calx", "-44.9"}, {"caly", "-44.9"}, {"calz", "44.9"},
    };
    return rows;
}

// Those of them with a minus sign.
inline const std::vector<Caption>& NegativeCaptions() {
    static const std::vector<Caption> rows = [] {
        std::vector<Caption> negative;
        for (const Caption& c : WidestCaptions())
            if (c.text[0] == '-') negative.push_back(c);
        return negative;
    }();
    return rows;
}

// A test name for a row: label and text, "xlbl_minus89_8".
template <class Info>
std::string RowName(const Info& info) {
    std::string name = std::string(info.param.label) + "_";
    for (const char* p = info.param.text; *p != '\0'; ++p) name += *p == '-' ? "minus" : *p == '.' ? "_" : std::string(1, *p);
    return name;
}

// The caption stands whole inside the label: the outermost columns inside
// its border (`inset` pixels wide; 0 without one) show only the back colour,
// and something else is drawn between them. Empty when it does, else what
// the shot shows instead.
inline std::string WholeInside(const Shot& shot, int inset, std::uint32_t back) {
    const int top = inset, bottom = shot.height - inset;
    const int first = inset, last = shot.width - 1 - inset;
    if (last <= first || bottom <= top) return "the label is too small to hold a caption";
    for (int x : {first, last})
        for (int y = top; y < bottom; ++y)
            if (shot.At(x, y) != back) return "column " + std::to_string(x) + " shows ink at row " + std::to_string(y);
    for (int y = top; y < bottom; ++y)
        for (int x = first + 1; x < last; ++x)
            if (shot.At(x, y) != back) return {};
    return "no caption is drawn";
}

}  // namespace labelshot
