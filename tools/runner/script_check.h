// Checks a parsed script against the real window and bus before it runs:
// every control that click and type name, every call that fault names, the
// locale's name, the names of the lines a dump chooses. Throws
// scenario::ScriptError for the first wrong line.
#pragma once

#include "tools/script/scenario_script.h"

class frmMain;

namespace rtqt {
class QtFormView;
}

namespace scenario {

void CheckScript(const Script& script, const frmMain& window, const rtqt::QtFormView& view);

}  // namespace scenario
