// The size a label draws its caption at: its own font where the caption
// fits, else the largest pixel size at which it fits with a column to spare
// on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "runtime/caption_fit.h"
#include "runtime/form.h"

namespace {

const rt::Font kValueFont{.name = "ＭＳ Ｐゴシック", .points = 36, .weight = 400, .charset = 128};  // 48 pixels

// Each glyph's advance rounded to whole pixels, as hinted text is laid out,
// digits half as wide as the font is high; `wobble` takes a pixel off every
// third size, so widths do not even grow with the size everywhere.
rt::TextWidth Measure(bool wobble, int* calls = nullptr) {
    return [=](const std::string& text, const rt::Font& font) {
        if (calls != nullptr) ++*calls;
        const int p = font.Pixels();
        int w = 0;
        for (char c : text) w += static_cast<int>(std::lround(p * (c == '.' ? 0.27 : c == '-' ? 0.45 : 0.5)));
        return wobble && p % 3 == 0 ? w - 1 : w;
    };
}

class CaptionFit : public testing::Test {
protected:
    CaptionFit() { label.SetAlignment(rt::Alignment::Right); }  // as the value labels
    rt::Label& Showing(const std::string& caption) {
        label.SetCaption(caption);
        return label;
    }
    rt::Form form{"f"};
    rt::Label& label = form.Add<rt::Label>("xlbl", nullptr);
};

// A column to spare on the side the caption grows toward: the other side of
// a left or right aligned one, both sides of a centred one.
TEST_F(CaptionFit, ACaptionThatFitsKeepsTheFontAfterOneMeasurement) {
    int calls = 0;
    const rt::TextWidth measure = Measure(false, &calls);
    const int advance = measure("-89.8", kValueFont);
    for (auto [alignment, spare] :
         {std::pair{rt::Alignment::Right, 1}, {rt::Alignment::Left, 1}, {rt::Alignment::Center, 2}}) {
        label.SetAlignment(alignment);
        calls = 0;
        EXPECT_EQ(rt::FitCaptionFont(Showing("-89.8"), kValueFont, advance + spare, measure).Pixels(), 48) << spare;
        EXPECT_EQ(calls, 1);
        EXPECT_LT(rt::FitCaptionFont(label, kValueFont, advance + spare - 1, measure).Pixels(), 48) << spare;
    }
}

// Whatever the width, the size chosen is the largest below the font's own
// at which the caption fits with a column to spare on both sides, found by
// trying every size.
TEST_F(CaptionFit, TooWideTakesTheLargestSizeThatFits) {
    Showing("-89.8");
    for (bool wobble : {false, true}) {
        const rt::TextWidth measure = Measure(wobble);
        for (int width = 0; width < measure(label.Caption(), kValueFont) + 1; ++width) {
            int largest = 1;
            for (int p = 1; p < 48; ++p)
                if (measure(label.Caption(), kValueFont.AtPixels(p)) <= width - 2) largest = p;
            const rt::Font fitted = rt::FitCaptionFont(label, kValueFont, width, measure);
            EXPECT_EQ(fitted.Pixels(), largest) << "width " << width << (wobble ? ", uneven widths" : "");
            EXPECT_EQ(fitted.name, kValueFont.name);
            EXPECT_EQ(fitted.weight, kValueFont.weight);
            EXPECT_EQ(fitted.charset, kValueFont.charset);
        }
    }
}

TEST_F(CaptionFit, AWrappingLabelNeedsOnlyEachWordToFit) {
    const rt::TextWidth measure = Measure(false);
    const int width = measure("-88.8", kValueFont) + 1;
    EXPECT_EQ(rt::FitCaptionFont(Showing("88.8 -88.8"), kValueFont, width, measure).Pixels(), 48);
    EXPECT_LT(rt::FitCaptionFont(Showing("88.8 --88.8"), kValueFont, width, measure).Pixels(), 48);
}

// Sized to its text when it was made, it has the room its caption needs.
TEST_F(CaptionFit, ALabelSizedToItsTextKeepsItsFont) {
    label.SetAutoSize(true);
    const rt::TextWidth measure = Measure(false);
    EXPECT_EQ(rt::FitCaptionFont(Showing("m/s2"), kValueFont, measure("m/s2", kValueFont), measure).Pixels(), 48);
}

// A caption that comes back costs no measuring, and gets the size it got
// before; another font or width is measured afresh.
TEST_F(CaptionFit, TheFitterMeasuresEachCaptionOnce) {
    int calls = 0;
    const rt::TextWidth measure = Measure(true, &calls);
    rt::CaptionFitter fitter;
    const int width = 103;
    for (const char* caption : {"-89.8", "9.8", "-89.8", "9.8"}) {
        const rt::Font fitted = fitter.Fit(Showing(caption), kValueFont, width, measure);
        EXPECT_EQ(fitted, rt::FitCaptionFont(label, kValueFont, width, Measure(true))) << caption;
    }
    const int firstTwo = calls;
    EXPECT_GT(firstTwo, 2) << "-89.8 took a search";
    fitter.Fit(Showing("-89.8"), kValueFont, width, measure);
    EXPECT_EQ(calls, firstTwo);
    fitter.Fit(label, kValueFont, width - 10, measure);
    EXPECT_GT(calls, firstTwo);
    const int afterWidth = calls;
    fitter.Fit(label, kValueFont.AtPixels(40), width - 10, measure);
    EXPECT_GT(calls, afterWidth);
}

TEST(FontPixels, PointsAndPixelsGoBothWays) {
    EXPECT_EQ((rt::Font{.name = "x", .points = 21.75}).Pixels(), 29);
    EXPECT_EQ((rt::Font{.name = "x", .points = 8.25}).Pixels(), 11);
    for (int p = 1; p <= 200; ++p) EXPECT_EQ(kValueFont.AtPixels(p).Pixels(), p);
}

}  // namespace
