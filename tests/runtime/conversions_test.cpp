/*
 * Pins down how numbers become text and text becomes numbers, with a decimal point and with a
 * decimal comma. Tables of cases feed the parameterised tests, and a LocaleScope sets the
 * separator for the rest of the block it is declared in. Refusals are checked as closely as
 * values, and they take different forms: an empty optional, an exception or a status, depending on
 * the function called.
 */
#include "runtime/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "support/locale_scope.h"

namespace {

struct NumberTextCase {
    const char* name;
    double value;
    const char* point;  // text with "." as the separator
    const char* comma;  // text with "," as the separator
};

// As a double, 0.1 + 0.2 is slightly above 0.3; the text keeps 15 significant digits, which gives
// "0.3".
const NumberTextCase kNumberTexts[] = {
    {"whole", 76, "76", "76"},
    {"one_decimal", 44.9, "44.9", "44,9"},
    {"negative", -41.9, "-41.9", "-41,9"},
    {"negative_zero_without_sign", -0.0, "0", "0"},
    {"tenth_below_one", 0.8, "0.8", "0,8"},
    {"fifteen_digits", 0.1 + 0.2, "0.3", "0,3"},
    {"large_in_exponent_form", 1.5e20, "1.5E+20", "1,5E+20"},
    {"small_in_exponent_form", 0.00001, "1E-05", "1E-05"},
    {"no_grouping", 1234567, "1234567", "1234567"},
};

class NumberToTextTest : public testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberToTextTest, WritesAndReadsBackInBothLocales) {
    const NumberTextCase& c = GetParam();
    {
        LocaleScope point(".");
        EXPECT_EQ(rt::NumberToText(c.value), c.point);
        // The expected number is read from the text, not taken from c.value, because 15 digits can
        // lose the last bits: "0.3" does not read back as 0.1 + 0.2. Negative zero compares equal
        // to 0, so its row expects 0.0.
        EXPECT_EQ(rt::TextToNumber(c.point), c.value == 0 ? 0.0 : std::stod(c.point));
    }
    {
        LocaleScope comma(",");
        EXPECT_EQ(rt::NumberToText(c.value), c.comma);
        ASSERT_TRUE(rt::TextToNumber(c.comma).has_value());
        // Going from text to number and back must give the same text, which holds even where the
        // number itself was rounded.
        EXPECT_EQ(rt::NumberToText(*rt::TextToNumber(c.comma)), c.comma);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberToTextTest, testing::ValuesIn(kNumberTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextToNumber, RefusesTextsThatAreNotOneNumber) {
    // No LocaleScope is active here and the point is the separator, so "4,9" is refused like any
    // other stray character. Outer blanks and a single leading sign are accepted below.
    for (const char* text : {"", " ", "abc", "1.2.3", "12a", "--1", "+-1", "1e", "e5", "4,9"}) {
        EXPECT_FALSE(rt::TextToNumber(text).has_value()) << '"' << text << '"';
    }
    EXPECT_EQ(rt::TextToNumber(" 12 "), 12.0);
    EXPECT_EQ(rt::TextToNumber("+0.5"), 0.5);
}

TEST(TextToNumber, CommaLocaleDoesNotReadThePoint) {
    LocaleScope comma(",");
    EXPECT_EQ(rt::TextToNumber("44,9"), 44.9);
    // The point is neither a second separator nor skipped as grouping: "44.9" gives no value here,
    // rather than 44.9 or 449.
    EXPECT_FALSE(rt::TextToNumber("44.9").has_value());
}

TEST(LabelNumber, UnreadableTextIsTheRuntimesTypeMismatch) {
    EXPECT_EQ(rt::LabelNumber("-0.8"), -0.8);
    // Where TextToNumber would return an empty optional, LabelNumber throws.
    EXPECT_THROW(rt::LabelNumber("x"), std::exception);
}

// value counts only when status is Ok; the test ignores the 0 in the other rows.
struct IntegerCase {
    const char* name;
    const char* text;
    rt::IntegerParse::Status status;
    std::int64_t value;
};

using S = rt::IntegerParse::Status;
// The limits belong to the range: 32767 and -32768 are Ok, 32768 is OutOfRange. Digits too many
// for 64 bits are still a number, so they are OutOfRange and not NotANumber. The ideographic_space
// literal is split in two because a hex escape takes in every hex digit that follows it and would
// swallow the 50.
const IntegerCase kIntegers[] = {
    {"list_entry", "200", S::Ok, 200},
    {"zero", "0", S::Ok, 0},
    {"negative", "-5", S::Ok, -5},
    {"plus_sign", "+7", S::Ok, 7},
    {"blanks_around", "  300 ", S::Ok, 300},
    {"greatest_16_bit", "32767", S::Ok, 32767},
    {"least_16_bit", "-32768", S::Ok, -32768},
    {"next_above_16_bit", "32768", S::OutOfRange, 0},
    {"huge", "99999999999999999999999", S::OutOfRange, 0},
    {"full_width_digits", "\xEF\xBC\x91\xEF\xBC\x90\xEF\xBC\x90", S::Ok, 100},
    {"full_width_minus", "\xEF\xBC\x8D\xEF\xBC\x95", S::Ok, -5},
    {"ideographic_space", "\xE3\x80\x80" "50", S::Ok, 50},
    {"empty", "", S::NotANumber, 0},
    {"blanks_only", "   ", S::NotANumber, 0},
    {"sign_alone", "-", S::NotANumber, 0},
    {"letters", "abc", S::NotANumber, 0},
    {"number_then_word", "100 ms", S::NotANumber, 0},
    {"inner_blank", "1 00", S::NotANumber, 0},
    {"fraction", "12.5", S::NotWhole, 0},
    {"exponent", "1e3", S::NotWhole, 0},
};

class TextToIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(TextToIntegerTest, ReadsA16BitSetting) {
    const IntegerCase& c = GetParam();
    const rt::IntegerParse parse = rt::TextToInteger(c.text, INT16_MIN, INT16_MAX);
    EXPECT_EQ(parse.status, c.status);
    if (c.status == S::Ok) {
        EXPECT_EQ(parse.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextToIntegerTest, testing::ValuesIn(kIntegers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextToInteger, TenThousandCharactersAreRefusedNotCrashed) {
    // Length does not change the kind of refusal: 10000 nines are a number that is too large,
    // 10000 letters are no number.
    EXPECT_EQ(rt::TextToInteger(std::string(10000, '9'), INT32_MIN, INT32_MAX).status, S::OutOfRange);
    EXPECT_EQ(rt::TextToInteger(std::string(10000, 'x'), INT32_MIN, INT32_MAX).status, S::NotANumber);
}

TEST(FloatToShortestText, ReadsBackAsTheSameFloat) {
    EXPECT_EQ(rt::FloatToShortestText(0.1f), "0.1");
    // The text has as few digits as still identify the float. This value and the one on the next
    // line are neighbouring floats, so one needs seven digits while "0.8" is enough for the other.
    EXPECT_EQ(rt::FloatToShortestText(0.80000007152557373046875f), "0.8000001");
    EXPECT_EQ(rt::FloatToShortestText(0.800000011920928955078125f), "0.8");
    EXPECT_EQ(rt::FloatToShortestText(262144.0f), "262144");
    EXPECT_EQ(rt::FloatToShortestText(0.0f), "0");
    // The locale must not reach this function: the text keeps its point even where NumberToText
    // would write a comma.
    LocaleScope comma(",");
    EXPECT_EQ(rt::FloatToShortestText(0.05f), "0.05");
}

}  // namespace
