// Texts between the runtime model (UTF-8) and the wide Windows API (UTF-16).
#pragma once

#include <string>
#include <string_view>

namespace rtwin {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace rtwin
