// The state part of a scenario dump: one CONTROL.PROPERTY=VALUE line per
// property of every control in layout order, then the fields of frmMain.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

class frmMain;

namespace scenario {

// A text made safe for one line: "\" becomes "\\", a line feed "\n", a
// carriage return "\r", a tab "\t", any other byte below 0x20 "\xHH".
std::string EscapeText(std::string_view text);

void WriteState(std::ostream& out, const frmMain& window);

}  // namespace scenario
