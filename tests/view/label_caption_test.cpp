// What a label shows of its caption, read from screenshots of the window:
// the widest texts stand whole inside their labels, and the minus sign shows.
#include <QLabel>

#include "runtime/qt/qt_conversions.h"
#include "tests/support/label_shot.h"
#include "tests/view/view_fixture.h"

namespace {

using labelshot::Caption;

class LabelCaption : public ShownLayout, public ::testing::WithParamInterface<Caption> {
protected:
    // The label as a screenshot of the client area shows it with `text`.
    labelshot::Shot Showing(const std::string& label, const std::string& text) {
        form->Get<rt::Label>(label).SetCaption(text);
        QApplication::processEvents();
        QWidget* w = Widget(label);
        const QRect place(w->mapTo(view->Window(), QPoint(0, 0)), w->size());
        const QImage shot = view->GrabClientArea().copy(place).convertToFormat(QImage::Format_RGB32);
        labelshot::Shot out{shot.width(), shot.height(), {}};
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) out.rgb.push_back(shot.pixel(x, y) & 0xFFFFFFu);
        return out;
    }
    std::uint32_t BackOf(const std::string& label) const {
        return rtqt::ToQColor(form->Find(label)->BackColor()).rgb() & 0xFFFFFFu;
    }
    int InsetOf(const std::string& label) const {
        return form->Get<rt::Label>(label).Border() == rt::BorderStyle::FixedSingle ? 1 : 0;
    }
};

TEST_P(LabelCaption, StandsWholeInsideTheLabel) {
    const Caption& c = GetParam();
    EXPECT_EQ(labelshot::WholeInside(Showing(c.label, c.text), InsetOf(c.label), BackOf(c.label)), "");
}

INSTANTIATE_TEST_SUITE_P(Widest, LabelCaption, ::testing::ValuesIn(labelshot::WidestCaptions()),
                         labelshot::RowName<::testing::TestParamInfo<Caption>>);

class SignedCaption : public LabelCaption {};

TEST_P(SignedCaption, ShowsItsMinusSign) {
    const Caption& c = GetParam();
    const labelshot::Shot negative = Showing(c.label, c.text);
    EXPECT_NE(negative, Showing(c.label, c.text + 1)) << "\"" << c.text << "\" shows as \"" << c.text + 1 << "\"";
}

INSTANTIATE_TEST_SUITE_P(Widest, SignedCaption, ::testing::ValuesIn(labelshot::NegativeCaptions()),
                         labelshot::RowName<::testing::TestParamInfo<Caption>>);

using LabelFont = ShownLayout;

// Only a caption that does not fit is drawn smaller; one that fits keeps the
// label's font, and the font comes back when the caption fits again.
TEST_F(LabelFont, ShrinksOnlyWhatDoesNotFit) {
    auto& xlbl = form->Get<rt::Label>("xlbl");
    auto* widget = Widget<QLabel>("xlbl");
    const int own = rtqt::ToQFont(form->FontOf(xlbl)).pixelSize();
    xlbl.SetCaption("-9.8");
    EXPECT_EQ(widget->font().pixelSize(), own);
    xlbl.SetCaption("-89.8");
    const int fitted = widget->font().pixelSize();
    EXPECT_LT(fitted, own);
    // The largest size at which it fits with a pixel to spare on each side:
    // one pixel more would not.
    QFont larger = widget->font();
    larger.setPixelSize(fitted + 1);
    EXPECT_GT(QFontMetrics(larger).horizontalAdvance("-89.8"), widget->width() - 2 - 2);
    xlbl.SetCaption("9.8");
    EXPECT_EQ(widget->font().pixelSize(), own);
}

}  // namespace
