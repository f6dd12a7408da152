/*
 * Turns numbers into text and text into numbers for the runtime. NumberToText and TextToNumber
 * share one stored locale, so a text written under one separator has to be read back under the
 * same one. LabelNumber and TextToInteger build on TextToNumber: the first turns a refusal into a
 * runtime error, the second asks it only to tell a fraction or an exponent from text that is no
 * number. FloatToShortestText leaves the locale out.
 */
#include "runtime/conversions.h"

#include <charconv>
#include <cmath>
#include <string>

#include "runtime/runtime_error.h"

namespace rt {

namespace {

// A function-local static is built on first use, so a call made while other globals are still
// being initialised finds a ready locale.
NumberLocale& LocaleStore() {
    static NumberLocale locale;
    return locale;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimAsciiBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Full-width forms that a Japanese input method types for digits, signs and
// blanks, mapped to their ASCII counterparts: "１００" reads as 100.
std::string NarrowFullWidth(std::string_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // The bound lets b1 and b2 be read only when both bytes exist; a sequence cut off at the
        // end is copied through unchanged.
        if (b0 == 0xEF && i + 2 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            // U+FF10..U+FF19 are EF BC 90..99; U+FF0B is EF BC 8B, U+FF0D is EF BC 8D.
            if (b1 == 0xBC && b2 >= 0x90 && b2 <= 0x99) {
                narrow += static_cast<char>('0' + (b2 - 0x90));
                // The loop's own ++i passes the third byte of the sequence.
                i += 2;
                continue;
            }
            if (b1 == 0xBC && (b2 == 0x8B || b2 == 0x8D)) {
                narrow += b2 == 0x8B ? '+' : '-';
                i += 2;
                continue;
            }
        }
        if (b0 == 0xE3 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            static_cast<unsigned char>(text[i + 2]) == 0x80) {  // U+3000 ideographic space
            narrow += ' ';
            i += 2;
            continue;
        }
        narrow += text[i];
    }
    return narrow;
}

}  // namespace

const NumberLocale& UserLocale() { return LocaleStore(); }

void SetUserLocale(const NumberLocale& locale) {
    NumberLocale chosen = locale;
    // An empty separator would match at every position in TextToNumber and advance by zero, so its
    // loop would never end.
    if (chosen.decimalSeparator.empty()) chosen.decimalSeparator.assign(1, '.');
    LocaleStore() = std::move(chosen);
}

std::string NumberToText(double value) {
    if (value == 0) return "0";  // negative zero too: either text reads back as zero
    // 15 significant digits in the shorter of fixed and exponent form, as
    // printf's %.15g gives them but without its locale and format parsing.
    char buffer[40];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 comes out as 0.3, not 0.30000000000000004.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc()) return "0";
    std::string text;
    const std::string& separator = UserLocale().decimalSeparator;
    // With "," as the separator 44.9 becomes "44,9"; 1e20 arrives as "1e+20" and leaves as
    // "1E+20".
    for (const char* p = buffer; p != end; ++p) {
        if (*p == '.')
            text += separator;
        else if (*p == 'e')
            text += 'E';
        else
            text += *p;
    }
    return text;
}

std::optional<double> TextToNumber(std::string_view text) {
    text = TrimAsciiBlanks(text);
    const std::string& separator = UserLocale().decimalSeparator;
    // Rewrite the locale's separator as "." so from_chars, which ignores the
    // C library's locale, reads it.
    std::string plain;
    bool positiveSign = false;
    for (std::size_t i = 0; i < text.size();) {
        // The separator may be several bytes long, so it is compared and skipped as a whole. When
        // it is ",", a "." falls through to the check below and the text is refused.
        if (text.compare(i, separator.size(), separator) == 0) {
            plain += '.';
            i += separator.size();
            continue;
        }
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        const bool sign = c == '+' || c == '-';
        const bool exponent = c == 'e' || c == 'E';
        // Letters other than e stop here, so "inf" and "nan", which from_chars would accept, do
        // not reach it.
        if (!digit && !sign && !exponent) return std::nullopt;
        // from_chars takes a leading minus but no plus, so a plus is noted here and cut off after
        // the loop.
        if (i == 0 && c == '+') positiveSign = true;
        plain += c;
        ++i;
    }
    std::string_view digits(plain);
    if (positiveSign) digits.remove_prefix(1);
    // Refuses blank text, a lone "+", "++1" and also "+-1", which would read as -1 once the plus
    // is gone.
    if (digits.empty() || digits.front() == '+' || (positiveSign && digits.front() == '-')) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that does not fit, so the end must be reached:
    // "1.2.3" stops at the second point. A value beyond the range of a double, such as "1E999", is
    // refused too.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// An empty label is a mismatch, not zero. In a handler run by Form::RunEvent the error ends the
// program.
double LabelNumber(std::string_view text) {
    const auto value = TextToNumber(text);
    if (!value) throw RuntimeError(kErrTypeMismatch, "Type mismatch");
    return *value;
}

IntegerParse TextToInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    const std::string narrow = NarrowFullWidth(text);
    const std::string_view number = TrimAsciiBlanks(narrow);
    IntegerParse result;
    std::size_t i = 0;
    bool negative = false;
    // Either sign is consumed, but only a minus sets the flag.
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    if (i == number.size()) {
        result.status = IntegerParse::Status::NotANumber;
        return result;
    }
    std::int64_t magnitude = 0;
    bool overflow = false;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c < '0' || c > '9') {
            // With "." as the separator "12.5", "12.0" and "1e3" are NotWhole, while "12a" is
            // NotANumber.
            result.status = TextToNumber(number) ? IntegerParse::Status::NotWhole : IntegerParse::Status::NotANumber;
            return result;
        }
        // Tested before multiplying, because signed overflow is undefined: the largest magnitude
        // let through, 922337203685477579, gives at most 9223372036854775799. The loop goes on
        // after an overflow so that a later non-digit still decides the status.
        if (magnitude > (INT64_MAX - 9) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Both bounds are inclusive. A refused number leaves result.value at 0.
    if (overflow || value < min || value > max) {
        result.status = IntegerParse::Status::OutOfRange;
        return result;
    }
    result.status = IntegerParse::Status::Ok;
    result.value = value;
    return result;
}

std::string FloatToShortestText(float value) {
    char buffer[32];
    // The float overload matters: widened to double, 0.1f would print as 0.10000000149011612.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace rt
