// The runtime's conversions between numbers and texts.
//
// Label texts are the store of the values they show, so these conversions are
// part of the arithmetic: a number becomes text by the user's locale (its
// decimal separator, no digit grouping, no trailing zeros, at most 15
// significant digits) and text becomes a 64-bit float by the same locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The part of the user's locale these conversions use.
struct NumberLocale {
    std::string decimalSeparator = ".";
};

// The locale the program runs under; "." until the program sets one.
const NumberLocale& UserLocale();
void SetUserLocale(const NumberLocale& locale);

// 76, 44.9, -0.8, 0 (negative zero shows as 0), 1.23456789012346E+20.
std::string NumberToText(double value);

// The text read as one number in the user's locale: optional blanks around,
// an optional sign, digits with at most one decimal separator, an optional
// exponent. std::nullopt when the text is not one number.
std::optional<double> TextToNumber(std::string_view text);

// Text-to-number of a label text that must read back: throws the runtime's
// "Type mismatch" error when it is not one number.
double LabelNumber(std::string_view text);

// Text to a whole number of a given width, as a setting typed by the user.
struct IntegerParse {
    enum class Status { Ok, NotANumber, NotWhole, OutOfRange };
    Status status = Status::NotANumber;
    std::int64_t value = 0;
};
// Accepts blanks around the number, a leading + or -, ASCII or full-width
// digits. A fraction, an exponent, grouping or anything else is refused.
IntegerParse TextToInteger(std::string_view text, std::int64_t min, std::int64_t max);

// The shortest text that reads back as the same 32-bit float, with "." as
// the decimal point whatever the locale (0.1, 0.8000001, 262144).
std::string FloatToShortestText(float value);

}  // namespace rt
