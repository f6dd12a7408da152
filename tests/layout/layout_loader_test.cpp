// The loader on small layouts: containers, styles, errors and sizing labels
// to their text.
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/layout.h"

namespace {

using rt::ControlKind;

// Returned by value, so each test may change its own copy. The order matters: "box" comes before
// "unit", which names it as container, and the rejection rows below reach controls by index (0
// box, 1 unit, 2 plain, 3 dot).
rt::FormLayout SmallLayout() {
    rt::FormLayout layout;
    layout.window = {.name = "f", .caption = "F", .clientWidth = 3000, .clientHeight = 1500};
    layout.controls = {
        {1, "box", ControlKind::Frame, "", 100, 200, 2000, 1000, 0, "Box"},
        {2, "unit", ControlKind::Label, "box", 30, 45, 585, 240, 1, "m/s2"},
        {3, "plain", ControlKind::Label, "", 10, 20, 300, 200, 2, "0"},
        {4, "dot", ControlKind::Shape, "", 15, 30, 495, 615, rt::kNoTabIndex, ""},
    };
    // Only "unit" is marked; "plain" stays unmarked as the label that must keep its size.
    layout.styles = {{.controls = {"unit"}, .autoSize = true}};
    return layout;
}

// A view that measures every text as 7 by 3 twips per character.
class MeasuringView : public rt::FormView {
public:
    explicit MeasuringView(bool canMeasure) : canMeasure_(canMeasure) {}
    void ControlChanged(rt::Control&, rt::Property) override {}
    void ShowForm() override {}
    void ShowMessage(const std::string&) override {}
    void FatalError(const std::string&) override {}
    // Writes both sizes even when it returns false. A caller that ignored the result would then
    // show 28 by 12 for "unit" instead of the stored 585 by 240, and the test of a view that
    // cannot measure would catch it.
    bool MeasureText(const std::string& text, const rt::Font&, std::int32_t& w, std::int32_t& h) override {
        w = static_cast<std::int32_t>(7 * text.size());
        h = static_cast<std::int32_t>(3 * text.size());
        return canMeasure_;
    }

private:
    bool canMeasure_;
};

TEST(LayoutLoader, ContainersAndShapePlaces) {
    auto form = rt::BuildForm(SmallLayout());
    EXPECT_EQ(form->Find("unit")->Container(), form->Find("box"));
    // An empty container name in the layout becomes a null pointer, not a control with an empty
    // name.
    EXPECT_EQ(form->Find("plain")->Container(), nullptr);
    auto& dot = form->Get<rt::Shape>("dot");
    EXPECT_EQ(dot.LeftF(), 15.0f);
    EXPECT_EQ(dot.TopF(), 30.0f);
    EXPECT_EQ(form->Get<rt::Label>("plain").TabIndex(), 2);
}

TEST(LayoutLoader, AutoSizeMeasuresOnlyMarkedLabelsAndKeepsTheirPlace) {
    auto form = rt::BuildForm(SmallLayout());
    MeasuringView view(true);
    form->AttachView(&view);
    rt::ApplyAutoSize(*form);
    const rt::Control& unit = *form->Find("unit");
    // "m/s2" has 4 characters: 7 * 4 = 28 wide and 3 * 4 = 12 high.
    EXPECT_EQ(unit.Width(), 28);
    EXPECT_EQ(unit.Height(), 12);
    EXPECT_EQ(unit.Left(), 30);
    EXPECT_EQ(unit.Top(), 45);
    // Not marked; measuring its one character would have given 7.
    EXPECT_EQ(form->Find("plain")->Width(), 300);
}

TEST(LayoutLoader, AViewThatCannotMeasureLeavesTheStoredSize) {
    auto form = rt::BuildForm(SmallLayout());
    MeasuringView view(false);
    form->AttachView(&view);
    rt::ApplyAutoSize(*form);
    EXPECT_EQ(form->Find("unit")->Width(), 585);
    EXPECT_EQ(form->Find("unit")->Height(), 240);
}

// A named way to break a layout. The function is a plain pointer, so the lambdas in the table must
// not capture anything.
struct BadLayout {
    const char* name;
    void (*spoil)(rt::FormLayout&);
};

// Test names show the row name, not the row's bytes.
void PrintTo(const BadLayout& row, std::ostream* os) { *os << row.name; }

class LayoutLoaderRejects : public ::testing::TestWithParam<BadLayout> {};

TEST_P(LayoutLoaderRejects, WithALogicError) {
    rt::FormLayout layout = SmallLayout();
    // Starts from the layout the tests above build without error, so a throw comes from this one
    // change.
    GetParam().spoil(layout);
    // Exceptions derived from std::logic_error, such as std::invalid_argument, pass too.
    EXPECT_THROW(rt::BuildForm(layout), std::logic_error);
}

// Each row breaks one rule: a container must exist, come earlier in the list and be a frame; names
// must be unique; a style must name an existing control and set only what its kind has. The last
// row gives a value to "box", a frame. Row names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutLoaderRejects,
    ::testing::Values(
        BadLayout{"UnknownContainer", [](rt::FormLayout& l) { l.controls[1].container = "nowhere"; }},
        BadLayout{"ContainerAfterItsControl", [](rt::FormLayout& l) { std::swap(l.controls[0], l.controls[1]); }},
        BadLayout{"ContainerNotAFrame", [](rt::FormLayout& l) { l.controls[1].container = "plain"; }},
        BadLayout{"DuplicateName", [](rt::FormLayout& l) { l.controls[2].name = "unit"; }},
        BadLayout{"StyleForUnknownControl", [](rt::FormLayout& l) { l.styles[0].controls = {"ghost"}; }},
        BadLayout{"StyleOfAnotherKind",
                  [](rt::FormLayout& l) { l.styles.push_back({.controls = {"box"}, .value = 1}); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
