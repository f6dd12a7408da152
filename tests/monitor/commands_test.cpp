// The user's commands: highlight, sign, calibration, scale and period, and
// the settings the user types that the program must refuse without ending.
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

struct SettingCase {
    const char* name;
    const char* text;
    bool accepted;
    std::int32_t value;  // the setting after the click
};

const SettingCase kScales[] = {
    {"list_entry_200", "200", true, 200},
    {"zero", "0", true, 0},
    {"negative", "-50", true, -50},
    {"greatest_16_bit", "32767", true, 32767},
    {"next_above", "32768", false, 100},
    {"letters", "abc", false, 100},
    {"empty", "", false, 100},
    {"fraction", "1.5", false, 100},
};

class RangeTest : public CommandsTest, public testing::WithParamInterface<SettingCase> {};

TEST_P(RangeTest, TakesWholeNumbersAndRefusesTheRestWithAMessage) {
    const SettingCase& c = GetParam();
    frm.scale1.SetTextFromUser(c.text);
    frm.range.Click();
    EXPECT_EQ(frm.plotScale, c.value);
    const auto messages = frm.Form().TakeMessages();
    EXPECT_EQ(messages.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(std::string("\"") + c.text + "\""), std::string::npos) << messages[0];
    }
    EXPECT_FALSE(frm.Form().Failed());
}

INSTANTIATE_TEST_SUITE_P(Texts, RangeTest, testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

const SettingCase kPeriods[] = {
    {"list_entry_10", "10", true, 10},
    {"zero", "0", true, 0},
    {"large", "65536", true, 65536},
    {"negative_is_refused_by_the_timer", "-1", false, 100},
    {"beyond_32_bit", "2147483648", false, 100},
    {"letters", "fast", false, 100},
    {"empty", "", false, 100},
};

class TimeTest : public CommandsTest, public testing::WithParamInterface<SettingCase> {};

TEST_P(TimeTest, SetsThePeriodOrKeepsItWithAMessage) {
    const SettingCase& c = GetParam();
    frm.timereso2.SetTextFromUser(c.text);
    frm.time.Click();
    EXPECT_EQ(frm.tmrContinuousDataCollect.Interval(), c.value);
    EXPECT_EQ(frm.Form().TakeMessages().size(), c.accepted ? 0u : 1u);
    EXPECT_FALSE(frm.tmrContinuousDataCollect.Enabled());  // the enabled state is not touched
    EXPECT_FALSE(frm.Form().Failed());
}

INSTANTIATE_TEST_SUITE_P(Texts, TimeTest, testing::ValuesIn(kPeriods),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, TypingWithoutClickingChangesNoSetting) {
    frm.scale1.SetTextFromUser("300");
    frm.timereso2.SetTextFromUser("10");
    EXPECT_EQ(frm.plotScale, 100);
    EXPECT_EQ(frm.tmrContinuousDataCollect.Interval(), 100);
    EXPECT_EQ(frm.scale1.Text(), "300");  // the program never rewrites a list's text
}

}  // namespace
