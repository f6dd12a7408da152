// Whether a text is well-formed UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace scenario {

// The offset of the first byte that does not begin a well-formed UTF-8
// character: a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate or a value above U+10FFFF. nullopt for a valid text.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);

}  // namespace scenario
