// The state part of a scenario dump: one CONTROL.PROPERTY=VALUE line per
// property of every control in layout order, then the fields of frmMain.
#pragma once

#include <ostream>

class frmMain;

namespace scenario {

void WriteState(std::ostream& out, const frmMain& window);

}  // namespace scenario
