// Texts typed into the scale and period lists, through the real Click
// handlers of their "設定" buttons: each text either becomes the setting or
// is refused with one message, and the program goes on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "monitor/frmMain.h"

namespace {

struct TypedText {
    const char* name;
    std::string text;
    std::optional<std::int32_t> scale;   // plotScale after range; empty: refused
    std::optional<std::int32_t> period;  // the timer's period after time; empty: refused
};

const std::string kTenThousandDigits(10000, '9');
const std::string kTenThousandLetters(10000, 'x');
const std::string kFiveAfterZeros = std::string(9999, '0') + "5";

// One row per text, for both lists: the scale is a 16-bit whole number, the
// period a 32-bit one that the timer takes from 0 up.
const TypedText kTexts[] = {
    {"list_entry_10", "10", 10, 10},
    {"list_entry_200", "200", 200, 200},
    {"zero", "0", 0, 0},
    {"negative", "-50", -50, {}},
    {"negative_is_refused_by_the_timer", "-1", -1, {}},
    {"greatest_16_bit", "32767", 32767, 32767},
    {"next_above_16_bit", "32768", {}, 32768},
    {"large", "65536", {}, 65536},
    {"beyond_32_bit", "2147483648", {}, {}},
    {"letters", "abc", {}, {}},
    {"word", "fast", {}, {}},
    {"empty", "", {}, {}},
    {"fraction", "1.5", {}, {}},
    {"blanks_only", "   ", {}, {}},
    {"tab_and_blanks_around", " \t250 ", 250, 250},
    {"full_width_digits", "２００", 200, 200},
    {"full_width_with_sign", "-５０", -50, {}},
    {"letters_after_digits", "200ms", {}, {}},
    {"digits_inside_letters", "x2", {}, {}},
    {"plus_alone", "+", {}, {}},
    {"minus_alone", "-", {}, {}},
    {"two_signs", "--5", {}, {}},
    {"plus_sign", "+75", 75, 75},
    {"fraction_point", "0.5", {}, {}},
    {"fraction_comma", "1,5", {}, {}},
    {"whole_with_decimals", "20.0", {}, {}},
    {"exponent", "1e2", {}, {}},
    {"hex", "0x10", {}, {}},
    {"grouped", "1 000", {}, {}},
    {"least_16_bit", "-32768", -32768, {}},
    {"below_16_bit", "-32769", {}, {}},
    {"greatest_32_bit", "2147483647", {}, 2147483647},
    {"huge", "100000000000000000000000000000", {}, {}},
    {"ten_thousand_digits", kTenThousandDigits, {}, {}},
    {"ten_thousand_letters", kTenThousandLetters, {}, {}},
    {"five_after_ten_thousand_zeros", kFiveAfterZeros, 5, 5},
    {"embedded_nul", std::string("7\0", 2), {}, {}},
};

class TypedSettings : public testing::TestWithParam<TypedText> {
protected:
    void SetUp() override { frm.Form().Load(); }

    // The one message a refusal shows, naming the text in quotes, or none.
    void ExpectOutcome(std::int32_t setting, std::int32_t before, const std::optional<std::int32_t>& accepted) {
        const auto messages = frm.Form().TakeMessages();
        EXPECT_FALSE(frm.Form().Failed()) << frm.Form().FailureMessage();
        if (accepted) {
            EXPECT_EQ(setting, *accepted);
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_EQ(setting, before) << "a refused text changed the setting";
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find("\"" + GetParam().text + "\""), std::string::npos) << messages[0];
        }
    }

    frmMain frm;
};

TEST_P(TypedSettings, RangeTakesTheScaleOrRefusesItWithOneMessage) {
    const TypedText& c = GetParam();
    frm.scale1.SetTextFromUser(c.text);
    frm.range.Click();
    ExpectOutcome(frm.plotScale, 100, c.scale);
}

TEST_P(TypedSettings, TimeTakesThePeriodOrRefusesItWithOneMessage) {
    const TypedText& c = GetParam();
    frm.timereso2.SetTextFromUser(c.text);
    frm.time.Click();
    ExpectOutcome(frm.tmrContinuousDataCollect.Interval(), 100, c.period);
    EXPECT_FALSE(frm.tmrContinuousDataCollect.Enabled());  // the enabled state is not touched
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedSettings, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
