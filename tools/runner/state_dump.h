// The state part of a scenario dump: one CONTROL.PROPERTY=VALUE line per
// property of every control in layout order, then the fields of frmMain;
// every line, or those that the names of "dump NAME..." choose.
#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class frmMain;

namespace scenario {

// The lines a dump prints. A name chooses every line of a control or of the
// fields ("xlbl", "frmMain"), or one property or field ("xlbl.Caption",
// "frmMain.deviceOpen"; "List1.List" is every line of the list). Without
// names: every line.
class StateSelection {
public:
    StateSelection() = default;
    explicit StateSelection(const std::vector<std::string>& names) : names_(names.begin(), names.end()) {}
    bool Selects(const std::string& owner, std::string_view property) const;

private:
    std::set<std::string, std::less<>> names_;
};

// Every name a selection may hold for this window: each control, "frmMain",
// and each property or field as OWNER.PROPERTY.
std::set<std::string> SelectableNames(const frmMain& window);

// The lines of the selection, in dump order.
void WriteState(std::ostream& out, const frmMain& window, const StateSelection& selection = {});

}  // namespace scenario
