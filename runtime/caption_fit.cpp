#include "runtime/caption_fit.h"

#include <algorithm>
#include <vector>

namespace rt {

namespace {

// The lines a wrapping label breaks its caption into, at most: each word
// may stand on a line of its own.
std::vector<std::string> Words(const std::string& caption) {
    std::vector<std::string> words;
    std::string::size_type start = 0;
    for (;;) {
        const auto blank = caption.find(' ', start);
        words.push_back(caption.substr(start, blank - start));
        if (blank == std::string::npos) return words;
        start = blank + 1;
    }
}

}  // namespace

Font FitCaptionFont(const Label& label, const Font& font, int width, const TextWidth& measure) {
    if (label.AutoSize()) return font;
    const std::vector<std::string> lines = Words(label.Caption());
    auto widest = [&](const Font& f) {
        int w = 0;
        for (const auto& line : lines) w = std::max(w, measure(line, f));
        return w;
    };
    // A caption stands against the edge it is aligned to, and grows toward
    // the other (both, when centred).
    const int spare = label.TextAlignment() == Alignment::Center ? 2 : 1;

    // Most captions fit: one measurement, and the label keeps its font.
    const int ownWidth = widest(font);
    const int own = font.Pixels();
    if (ownWidth <= width - spare || own <= 1) return font;

    // Text widths grow about in proportion to the size, so the largest size
    // that fits lies near the proportional guess; hinting makes widths grow
    // a little unevenly. Step down to it from just above the guess.
    const int room = width - 2;
    const long long guess = static_cast<long long>(own) * std::max(room, 0) / ownWidth;
    int pixels = static_cast<int>(std::clamp(guess + 2, 1LL, static_cast<long long>(own - 1)));
    while (pixels > 1 && widest(font.AtPixels(pixels)) > room) --pixels;
    return font.AtPixels(pixels);
}

Font CaptionFitter::Fit(const Label& label, const Font& font, int width, const TextWidth& measure) {
    if (font != font_ || width != width_ || pixels_.size() >= kRemembered) {
        font_ = font;
        width_ = width;
        pixels_.clear();
    }
    const auto known = pixels_.find(label.Caption());
    if (known != pixels_.end()) return known->second == font.Pixels() ? font : font.AtPixels(known->second);
    const Font fitted = FitCaptionFont(label, font, width, measure);
    pixels_.emplace(label.Caption(), fitted.Pixels());
    return fitted;
}

}  // namespace rt
