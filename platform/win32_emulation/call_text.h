// The argument and result texts of the call log (the rules are in
// platform/call_log.h).
#pragma once

#include <string>
#include <vector>

#include "platform/call_log.h"
#include "platform/win32.h"

namespace platform::detail {

inline bool Logging() { return CurrentCallLog() != nullptr; }
void Log(const char* name, std::vector<std::string> args, std::string result);

std::string HandleText(const void* handle);
std::string HexText(std::uint32_t value);
std::string DecText(long long value);
std::string BoolText(long long result);  // 1 or 0
std::string GuidText(const GUID* guid);
std::string PlainText(const char* text);   // as given, 0 for null
std::string QuotedText(const char* text);  // "..." , 0 for null
std::string OutText(const void* p);        // out, 0 for null
std::string BytesText(const void* data, DWORD size);
std::string SecurityText(const SECURITY_ATTRIBUTES* sa);
std::string OverlappedText(const OVERLAPPED* ov);
std::string SizedText(const char* record, const void* p, DWORD size);  // record(SIZE), 0 for null

}  // namespace platform::detail
