// The window's layout table, built into a form without a view.
#include <gtest/gtest.h>

#include "resources/frmMain_layout.h"
#include "runtime/form.h"
#include "runtime/layout.h"
#include "tests/layout/expected_layout.h"

namespace {

// Tries the five kinds that carry a text in turn and gives "" for the rest, such as shapes, timers
// and list boxes. The table test can therefore compare one text column for every row, whatever its
// kind. For a combo box it is the text in the edit part that counts; the items have their own
// test.
std::string TextOf(const rt::Control& c) {
    if (auto* b = dynamic_cast<const rt::CommandButton*>(&c)) return b->Caption();
    if (auto* l = dynamic_cast<const rt::Label*>(&c)) return l->Caption();
    if (auto* x = dynamic_cast<const rt::CheckBox*>(&c)) return x->Caption();
    if (auto* f = dynamic_cast<const rt::Frame*>(&c)) return f->Caption();
    if (auto* k = dynamic_cast<const rt::ComboBox*>(&c)) return k->Text();
    return "";
}

class FrmMainLayout : public ::testing::Test {
protected:
    // Google Test makes a new fixture object for each test, so this initializer builds a fresh
    // form every time. A test that changes the form, as the auto-size one may, cannot affect
    // another.
    std::unique_ptr<rt::Form> form = rt::BuildForm(resources::FrmMainLayout());
};

TEST_F(FrmMainLayout, WindowSettings) {
    EXPECT_EQ(form->Name(), "frmMain");
    // U+3000 is the ideographic space. It looks like ordinary blanks on screen, but an ASCII space
    // in its place would fail the comparison.
    EXPECT_EQ(form->Caption(), "加速度センサー\u3000Wii\u3000リモコン");
    EXPECT_EQ(form->ClientWidth(), 13620);
    EXPECT_EQ(form->ClientHeight(), 9435);
    EXPECT_EQ(form->StoredLeft(), 255);
    EXPECT_EQ(form->StoredTop(), 330);
    EXPECT_EQ(form->BackColor(), 0x80000000u);
    EXPECT_EQ(form->PictureResource(), "background");
    EXPECT_EQ(form->IconResource(), "accelmon");
    EXPECT_EQ(form->DefaultFont().name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(form->DefaultFont().points, 9.0);
}

TEST_F(FrmMainLayout, EveryControlInLayoutOrderAtItsPlace) {
    const auto& rows = expected::Controls();
    // Must be an ASSERT: the loop below indexes the form's controls by the table's row number, so
    // a form with fewer controls would be read past its end.
    ASSERT_EQ(form->Controls().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& want = rows[i];
        SCOPED_TRACE(want.name);
        const rt::Control& c = *form->Controls()[i];
        EXPECT_EQ(c.Name(), want.name);
        EXPECT_EQ(c.Kind(), want.kind);
        // A control placed directly on the window has a null container, which the table writes as
        // an empty name.
        EXPECT_EQ(c.Container() ? c.Container()->Name() : "", want.container);
        // Shapes keep their place as 32-bit floats, so they are read through LeftF and TopF. The
        // table's small whole numbers convert to float exactly, which makes the equality test
        // sound.
        if (want.kind == rt::ControlKind::Shape) {
            const auto& s = static_cast<const rt::Shape&>(c);
            EXPECT_EQ(s.LeftF(), static_cast<float>(want.left));
            EXPECT_EQ(s.TopF(), static_cast<float>(want.top));
        } else {
            EXPECT_EQ(c.Left(), want.left);
            EXPECT_EQ(c.Top(), want.top);
        }
        EXPECT_EQ(c.Width(), want.width);
        EXPECT_EQ(c.Height(), want.height);
        // A negative tab in the table means the control has no tab index to compare.
        if (want.tab >= 0) {
            EXPECT_EQ(c.TabIndex(), want.tab);
        }
        EXPECT_EQ(TextOf(c), want.text);
        EXPECT_EQ(c.BackColor(), want.back);
        EXPECT_EQ(c.ForeColor(), want.fore);
    }
}

TEST_F(FrmMainLayout, ComboItems) {
    for (const auto& want : expected::ComboItems()) {
        SCOPED_TRACE(want.combo);
        // Compares the whole list, so a missing, extra or reordered item fails as well as a
        // changed one.
        EXPECT_EQ(form->Get<rt::ComboBox>(want.combo).Items(), want.items);
    }
}

TEST_F(FrmMainLayout, Fonts) {
    for (const auto& want : expected::Fonts()) {
        SCOPED_TRACE(want.control);
        const rt::Control& c = *form->Find(want.control);
        // OwnFont is read only once the control is known to have a font of its own. A failure here
        // ends the whole test, so later rows are not checked in that run.
        ASSERT_TRUE(c.HasFont());
        const rt::Font& f = c.OwnFont();
        EXPECT_EQ(f.name, expected::FaceName(want.face));
        EXPECT_EQ(f.points, want.points);  // exact: 21.75 is not 22
        EXPECT_EQ(f.weight, want.weight);
        EXPECT_EQ(f.italic, want.italic);
        EXPECT_EQ(f.charset, want.charset);
        // The table has no columns for these two, because no listed font is expected to use
        // either.
        EXPECT_FALSE(f.underline);
        EXPECT_FALSE(f.strikethrough);
    }
}

TEST_F(FrmMainLayout, ControlsWithoutAFontUseTheWindowsDefault) {
    for (const char* name : {"kousei", "calx", "Label8", "scale1", "cx", "Frame2"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(form->Find(name)->HasFont());
        // Compares addresses, not values: FontOf must hand back the form's own default font
        // object, and an equal copy would fail.
        EXPECT_EQ(&form->FontOf(*form->Find(name)), &form->DefaultFont());
    }
}

TEST_F(FrmMainLayout, ButtonStyles) {
    for (const char* name : {"save", "bx", "by", "bz"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form->Get<rt::CommandButton>(name).Style(), rt::ButtonStyle::Graphical);
        EXPECT_TRUE(form->Get<rt::CommandButton>(name).UseMaskColor());
    }
    for (const char* name : {"hanten", "range", "kousei", "kouseioff", "time", "cmdContinuous"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form->Get<rt::CommandButton>(name).Style(), rt::ButtonStyle::Standard);
    }
    // The loop above checks only the flag, since the colours differ from button to button.
    EXPECT_EQ(form->Get<rt::CommandButton>("save").MaskColor(), 0x80000004u);
    EXPECT_EQ(form->Get<rt::CommandButton>("bx").MaskColor(), 0x8000000Bu);
    EXPECT_EQ(form->Get<rt::CommandButton>("bz").MaskColor(), 0x8000000Au);
}

TEST_F(FrmMainLayout, LabelStyles) {
    for (const char* name : {"calx", "caly", "calz", "xlbl", "ylbl", "zlbl"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form->Get<rt::Label>(name).Border(), rt::BorderStyle::FixedSingle);
        EXPECT_EQ(form->Get<rt::Label>(name).TextAlignment(), rt::Alignment::Right);
    }
    // Right-aligned like the labels in the loop, but without their border, so it is checked apart.
    EXPECT_EQ(form->Get<rt::Label>("totalac").Border(), rt::BorderStyle::None);
    EXPECT_EQ(form->Get<rt::Label>("totalac").TextAlignment(), rt::Alignment::Right);
    for (const auto& c : form->Controls()) {
        auto* label = dynamic_cast<rt::Label*>(c.get());
        if (label == nullptr) continue;
        const auto& sized = expected::AutoSized();
        // Checks both directions: a label in the list must size itself, and a label absent from it
        // must not. Adding an auto-sized label to the layout therefore means adding its name to
        // the expected list too.
        EXPECT_EQ(label->AutoSize(), std::find(sized.begin(), sized.end(), label->Name()) != sized.end())
            << label->Name();
    }
}

TEST_F(FrmMainLayout, CheckBoxesTickedShapesRedCirclesTimerUnset) {
    for (const char* name : {"cx", "cy", "cz"}) EXPECT_EQ(form->Get<rt::CheckBox>(name).Value(), 1) << name;
    for (const char* name : {"Shape1", "Shape2"}) {
        const auto& s = form->Get<rt::Shape>(name);
        EXPECT_EQ(s.ShapeKind(), rt::Shape::Kind::Circle) << name;
        // Windows colours hold red in the lowest byte, so this is pure red; 0x00FF0000 would be
        // blue.
        EXPECT_EQ(s.FillColor(), 0x000000FFu) << name;
        EXPECT_TRUE(s.FillOpaque()) << name;
    }
    // Enabled with period 0: it cannot tick before the Load event sets both.
    const auto& timer = form->Get<rt::Timer>("tmrContinuousDataCollect");
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 0);
    EXPECT_EQ(form->Get<rt::ListBox>("List1").Lines().size(), 0u);
    EXPECT_EQ(form->FirstInTabOrder()->Name(), "List1");
}

TEST_F(FrmMainLayout, WithoutAViewTheUnitLabelsKeepTheirStoredSize) {
    // The fixture's form never gets a view, so there is nothing to measure text with, and the call
    // must leave 585 by 240 in place.
    rt::ApplyAutoSize(*form);
    for (const auto& name : expected::AutoSized()) {
        EXPECT_EQ(form->Find(name)->Width(), 585) << name;
        EXPECT_EQ(form->Find(name)->Height(), 240) << name;
    }
}

}  // namespace
