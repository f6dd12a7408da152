// The user's commands: highlight, sign, calibration, scale and period. The
// texts typed for the scale and the period, taken or refused, are one table:
// tests/bad_input/typed_settings_test.cpp.
#include <gtest/gtest.h>

#include <vector>

#include "monitor/frmMain.h"

namespace {

constexpr rt::Color kHighlight = 0x00400000u;
constexpr rt::Color kButtonFace = 0x8000000Fu;

class CommandsTest : public testing::Test {
protected:
    void SetUp() override { frm.Form().Load(); }
    void Decode(std::uint8_t y, std::uint8_t x, std::uint8_t z) {
        const std::vector<std::uint8_t> report = {0x31, 0, 0, y, x, z};
        frm.DecodeAndShow(report.data(), report.size());
    }
    frmMain frm;
};

TEST_F(CommandsTest, HighlightTogglesNeverReturnToTheLayoutColours) {
    EXPECT_EQ(frm.xlbl.BackColor(), 0x8000000Bu);
    const std::vector<rt::Color> x = {kHighlight, kButtonFace, kHighlight};
    for (rt::Color expected : x) {
        frm.bx.Click();
        EXPECT_EQ(frm.xlbl.BackColor(), expected);
    }
    frm.by.Click();
    EXPECT_EQ(frm.ylbl.BackColor(), kHighlight);
    EXPECT_EQ(frm.zlbl.BackColor(), kButtonFace);  // independent of each other
    frm.by.Click();
    EXPECT_EQ(frm.ylbl.BackColor(), kButtonFace);
    frm.bz.Click();
    EXPECT_EQ(frm.zlbl.BackColor(), kHighlight);
    EXPECT_EQ(frm.xlbl.Caption(), "0");  // only the colour changes
}

TEST_F(CommandsTest, HantenFlipsTheSignAndNamesTheModeInForce) {
    Decode(128, 126, 128);
    frm.hanten.Click();
    EXPECT_EQ(frm.hanten.Caption(), "反転");
    EXPECT_EQ(frm.axisSign, -1);
    EXPECT_EQ(frm.xlbl.Caption(), "0.8");  // unchanged until the next decoding
    Decode(128, 126, 128);
    EXPECT_EQ(frm.xlbl.Caption(), "-0.8");
    frm.hanten.Click();
    EXPECT_EQ(frm.hanten.Caption(), "通常");
    EXPECT_EQ(frm.axisSign, 1);
}

TEST_F(CommandsTest, KouseiCopiesTheShownTextsOfTheTickedAxesOnly) {
    frm.kousei.Click();  // before any decoding: the texts are "0"
    EXPECT_EQ(frm.calx.Caption(), "0");
    Decode(126, 126, 160);
    frm.cx.ClickFromUser();  // untick x and z
    frm.cz.ClickFromUser();
    frm.kousei.Click();
    EXPECT_EQ(frm.calx.Caption(), "0");
    EXPECT_EQ(frm.caly.Caption(), "0.8");
    EXPECT_EQ(frm.calz.Caption(), "0");
    Decode(126, 126, 160);
    EXPECT_EQ(frm.ylbl.Caption(), "0");  // the same byte now reads 0
    frm.cz.SetValue(rt::CheckBox::Grayed);
    frm.kousei.Click();
    EXPECT_EQ(frm.calz.Caption(), "0");  // greyed is not ticked
}

TEST_F(CommandsTest, KouseioffClearsAllThreeWhateverIsTicked) {
    frm.calx.SetCaption("1.5");
    frm.caly.SetCaption("-2");
    frm.calz.SetCaption("3");
    frm.cx.SetValue(0);
    frm.cy.SetValue(0);
    frm.cz.SetValue(0);
    frm.kouseioff.Click();
    EXPECT_EQ(frm.calx.Caption(), "0");
    EXPECT_EQ(frm.caly.Caption(), "0");
    EXPECT_EQ(frm.calz.Caption(), "0");
}

TEST_F(CommandsTest, TypingWithoutClickingChangesNoSetting) {
    frm.scale1.SetTextFromUser("300");
    frm.timereso2.SetTextFromUser("10");
    EXPECT_EQ(frm.plotScale, 100);
    EXPECT_EQ(frm.tmrContinuousDataCollect.Interval(), 100);
    EXPECT_EQ(frm.scale1.Text(), "300");  // the program never rewrites a list's text
}

}  // namespace
