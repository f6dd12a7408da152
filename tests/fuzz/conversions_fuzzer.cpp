// The runtime's text-to-number and text-to-integer conversions on any text,
// in both decimal separators, with the bounds the window's two lists use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/conversions.h"

namespace {

void CheckInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    const rt::IntegerParse parse = rt::TextToInteger(text, min, max);
    if (parse.status == rt::IntegerParse::Status::Ok && (parse.value < min || parse.value > max)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the locale; the rest is the text.
    rt::SetUserLocale({(data[0] & 1) ? "," : "."});
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (const auto number = rt::TextToNumber(text)) {
        // A number that was read is shown again and must read back.
        const std::string shown = rt::NumberToText(*number);
        if (std::isfinite(*number) && !rt::TextToNumber(shown)) __builtin_trap();
        (void)rt::FloatToShortestText(static_cast<float>(std::fmax(-3.0e38, std::fmin(3.0e38, *number))));
    }
    CheckInteger(text, INT16_MIN, INT16_MAX);
    CheckInteger(text, INT32_MIN, INT32_MAX);
    rt::SetUserLocale({"."});
    return 0;
}
