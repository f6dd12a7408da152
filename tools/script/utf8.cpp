/*
 * Walks a text from one lead byte to the next and gives the index of the first character that is
 * not well-formed UTF-8, or nothing when there is none.
 */
#include "tools/script/utf8.h"

#include <cstdint>

namespace scenario {

std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t value = 0, smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1Fu, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0Fu, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07u, smallest = 0x10000;
        } else {
            return i;
        }
        // Keeps text[i + k] in range; a character cut off by the end is reported at its lead byte.
        if (text.size() - i < length) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            value = value << 6 | (next & 0x3Fu);
        }
        // Refuses overlong forms, surrogates and values past the last code point: C0 80 decodes to
        // 0, below the 0x80 that two bytes must reach.
        if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return i;
        i += length;
    }
    return std::nullopt;
}

}  // namespace scenario
