/*
 * Turns the arguments and results of the emulated calls into short texts and appends the finished
 * record to the current call log. The formatters only read what they are given, and each one that
 * takes a pointer writes 0 for null. Log does nothing when no log is current, but its arguments
 * are built before it can find that out, so callers mostly test Logging() first.
 */
#include "platform/win32_emulation/call_text.h"

#include <cstdint>
#include <cstdio>

namespace platform::detail {

void Log(const char* name, std::vector<std::string> args, std::string result) {
    if (CallLog* log = CurrentCallLog()) log->Append({name, std::move(args), std::move(result)});
}

// Signed decimal, so INVALID_HANDLE_VALUE reads as -1 and the third object made on a bus as 3.
std::string HandleText(const void* handle) {
    return std::to_string(static_cast<long long>(reinterpret_cast<std::intptr_t>(handle)));
}

std::string HexText(std::uint32_t value) {
    // The prefix, at most eight digits and the terminator take 11 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

std::string DecText(long long value) { return std::to_string(value); }
std::string BoolText(long long result) { return result != 0 ? "1" : "0"; }

std::string GuidText(const GUID* g) {
    if (!g) return "0";
    // Braces, hyphens and 32 digits make 38 characters, plus the terminator.
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g->Data1), g->Data2, g->Data3, g->Data4[0], g->Data4[1], g->Data4[2],
                  g->Data4[3], g->Data4[4], g->Data4[5], g->Data4[6], g->Data4[7]);
    return text;
}

std::string PlainText(const char* text) { return text ? std::string(text) : "0"; }
std::string QuotedText(const char* text) { return text ? "\"" + std::string(text) + "\"" : "0"; }
std::string OutText(const void* p) { return p ? "out" : "0"; }

// Reads `size` bytes, so the buffer must hold that many. The bytes 01 and AB give "01 AB"; a size
// of 0 with a non-null pointer gives an empty text, not 0.
std::string BytesText(const void* data, DWORD size) {
    if (!data) return "0";
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::string text;
    text.reserve(size * 3);
    for (DWORD i = 0; i < size; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        if (i > 0) text += ' ';
        text += hex;
    }
    return text;
}

std::string SecurityText(const SECURITY_ATTRIBUTES* sa) {
    if (!sa) return "0";
    return "sa(" + DecText(sa->nLength) + "," + (sa->lpSecurityDescriptor ? "sd" : "0") + "," +
           DecText(sa->bInheritHandle) + ")";
}

std::string OverlappedText(const OVERLAPPED* ov) {
    if (!ov) return "0";
    return "ov(" + DecText(ov->Offset) + "," + DecText(ov->OffsetHigh) + "," + HandleText(ov->hEvent) + ")";
}

std::string SizedText(const char* record, const void* p, DWORD size) {
    return p ? std::string(record) + "(" + DecText(size) + ")" : "0";
}

}  // namespace platform::detail
