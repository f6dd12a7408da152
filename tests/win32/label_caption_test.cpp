// What a label shows of its caption, read from the pixels of the window:
// the widest texts stand whole inside their labels, and the minus sign shows.
#include "tests/support/label_shot.h"
#include "view_fixture.h"

namespace {

using labelshot::Caption;

class LabelCaption : public ViewTest, public testing::WithParamInterface<Caption> {
protected:
    // The label as the window's pixels show it with `text`: a copy of that
    // part of the client area, the form's own surface and the label window
    // over it, once everything has painted.
    labelshot::Shot Showing(const std::string& label, const std::string& text) {
        form->Get<rt::Label>(label).SetCaption(text);
        RedrawWindow(view->Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        testwin::PumpMessages();
        const RECT r = PlaceOf(label);
        const int w = r.right - r.left, h = r.bottom - r.top;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC screen = GetDC(view->Window());
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP copy = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, copy);
        BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
        GdiFlush();
        labelshot::Shot shot{w, h, {}};
        const auto* pixels = static_cast<const std::uint32_t*>(bits);  // 0x00RRGGBB
        for (int i = 0; i < w * h; ++i) shot.rgb.push_back(pixels[i] & 0xFFFFFFu);
        SelectObject(memory, old);
        DeleteObject(copy);
        DeleteDC(memory);
        ReleaseDC(view->Window(), screen);
        return shot;
    }
    std::uint32_t BackOf(const std::string& label) const {
        const COLORREF c = BackColourOf(label);
        return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
    }
    int InsetOf(const std::string& label) const {
        return form->Get<rt::Label>(label).Border() == rt::BorderStyle::FixedSingle ? 1 : 0;
    }
};

TEST_P(LabelCaption, StandsWholeInsideTheLabel) {
    const Caption& c = GetParam();
    EXPECT_EQ(labelshot::WholeInside(Showing(c.label, c.text), InsetOf(c.label), BackOf(c.label)), "");
}

INSTANTIATE_TEST_SUITE_P(Widest, LabelCaption, testing::ValuesIn(labelshot::WidestCaptions()), labelshot::RowName<testing::TestParamInfo<Caption>>);

class SignedCaption : public LabelCaption {};

TEST_P(SignedCaption, ShowsItsMinusSign) {
    const Caption& c = GetParam();
    const labelshot::Shot negative = Showing(c.label, c.text);
    EXPECT_NE(negative, Showing(c.label, c.text + 1)) << "\"" << c.text << "\" shows as \"" << c.text + 1 << "\"";
}

INSTANTIATE_TEST_SUITE_P(Widest, SignedCaption, testing::ValuesIn(labelshot::NegativeCaptions()), labelshot::RowName<testing::TestParamInfo<Caption>>);

}  // namespace
