#include "tools/script/escaped_text.h"

#include <cstdio>

namespace scenario {

namespace {

// A byte that starts a character (not a UTF-8 continuation byte).
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string EscapeText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\t': escaped += "\\t"; break;
            default:
                if (byte < 0x20) {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                    escaped += hex;
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

std::string QuotedWord(std::string_view word) {
    // A word of megabytes would otherwise be echoed whole; the cut falls
    // between characters, never inside one.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (!StartsCharacter(word[i])) continue;
        if (characters++ == kQuotedWordCharacters) return "\"" + EscapeText(word.substr(0, i)) + "…\"";
    }
    return "\"" + EscapeText(word) + "\"";
}

}  // namespace scenario
