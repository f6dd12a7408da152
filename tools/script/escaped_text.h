// Texts from a script made safe for one line of output: the dumps print
// captions and messages this way, and error messages quote script words so.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scenario {

// "\" becomes "\\", a line feed "\n", a carriage return "\r", a tab "\t",
// any other byte below 0x20 "\xHH"; every other byte stays as it is.
std::string EscapeText(std::string_view text);

// The longest word an error message quotes whole, in characters.
inline constexpr std::size_t kQuotedWordCharacters = 80;

// A word of a script as an error message quotes it: in double quotes,
// escaped as above, and cut after kQuotedWordCharacters characters with "…".
std::string QuotedWord(std::string_view word);

}  // namespace scenario
