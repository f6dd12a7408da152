/*
 * Turns the controls of a window and the listed fields of frmMain into OWNER.PROPERTY=VALUE lines,
 * or into the set of names that choose such lines. WriteControl and WriteFields hold the one list
 * of properties, and both WriteState and SelectableNames run it through a Lines object, whose
 * constructor decides between printing and collecting. So a property added to that list can be
 * printed and selected at once. The order of the Put calls is the order of the lines.
 */
#include "tools/runner/state_dump.h"

#include <cstdio>

#include "monitor/frmMain.h"
#include "runtime/conversions.h"
#include "tools/script/escaped_text.h"

namespace scenario {

namespace {

// Eight digits and the terminator fill the buffer exactly, since 32 bits never need more than
// eight: 255 gives "000000FF".
std::string Hex8(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

// A std::string object and not a literal, because Lines keeps a reference to its owner: a
// temporary made from a literal would be gone before the first Put.
const std::string kFieldsOwner = "frmMain";

// Takes the lines of one owner, a control or frmMain for its fields: writes
// those that the selection chooses or, made with a set of names, writes
// nothing and adds the names a selection may give for them.
class Lines {
public:
    // The printing form leaves names_ null, which is how Takes tells the two forms apart.
    Lines(std::ostream& out, const std::string& owner, const StateSelection& selection)
        : out_(&out), owner_(owner), selection_(&selection) {}
    // The bare owner goes in at once, so a control can be chosen by its name alone.
    Lines(std::set<std::string>& names, const std::string& owner) : owner_(owner), names_(&names) {
        names.insert(owner);
    }
    // The value goes out as it is, so a text that may hold a line break has to be escaped by the
    // caller. The caller has also built it before Takes is asked, so collecting names reads the
    // properties too.
    void Put(const char* property, const std::string& value) {
        if (Takes(property)) *out_ << owner_ << '.' << property << '=' << value << '\n';
    }
    void Put(const char* property, long long value) { Put(property, std::to_string(value)); }
    // The lines of a list, PROPERTY(0), PROPERTY(1), ..., each escaped: one name for them all.
    void PutList(const char* property, const std::vector<std::string>& items) {
        // Takes is asked once, without an index: "List1.List" is a name, "List1.List(0)" is not.
        // An empty list prints no line, yet its name is still collected.
        if (!Takes(property)) return;
        for (std::size_t i = 0; i < items.size(); ++i)
            *out_ << owner_ << '.' << property << '(' << i << ")=" << EscapeText(items[i]) << '\n';
    }

private:
    // Returning false while collecting is what keeps Put and PutList away from out_, which is null
    // in that form.
    bool Takes(const char* property) {
        if (names_ == nullptr) return selection_->Selects(owner_, property);
        names_->insert(owner_ + '.' + property);
        return false;
    }

    std::ostream* out_ = nullptr;
    const std::string& owner_;
    const StateSelection* selection_ = nullptr;
    std::set<std::string>* names_ = nullptr;
};

// The four places of a control; a shape's Left and Top are 32-bit floats.
void PutPlace(Lines& lines, const rt::Control& control) {
    if (const auto* shape = dynamic_cast<const rt::Shape*>(&control)) {
        lines.Put("Left", rt::FloatToShortestText(shape->LeftF()));
        lines.Put("Top", rt::FloatToShortestText(shape->TopF()));
    } else {
        lines.Put("Left", control.Left());
        lines.Put("Top", control.Top());
    }
    lines.Put("Width", control.Width());
    lines.Put("Height", control.Height());
}

// The caption (or a combo box's text) of the kinds that show one.
const std::string* CaptionOf(const rt::Control& control) {
    // The result points at the string the control's getter refers to, so use it while the control
    // lives. Null means no line at all, while an empty caption still prints "Caption=".
    if (const auto* c = dynamic_cast<const rt::CommandButton*>(&control)) return &c->Caption();
    if (const auto* c = dynamic_cast<const rt::Label*>(&control)) return &c->Caption();
    if (const auto* c = dynamic_cast<const rt::CheckBox*>(&control)) return &c->Caption();
    if (const auto* c = dynamic_cast<const rt::Frame*>(&control)) return &c->Caption();
    if (const auto* c = dynamic_cast<const rt::ComboBox*>(&control)) return &c->Text();
    return nullptr;  // list box, picture box, shape, timer
}

void WriteControl(Lines& lines, const rt::Control& control) {
    // A timer ends here, with no colour or place lines.
    if (const auto* timer = dynamic_cast<const rt::Timer*>(&control)) {
        // -1 and 0, as the runtime's booleans read in the program.
        lines.Put("Enabled", timer->Enabled() ? -1 : 0);
        lines.Put("Interval", timer->Interval());
        return;
    }
    if (const std::string* caption = CaptionOf(control))
        lines.Put(control.Kind() == rt::ControlKind::ComboBox ? "Text" : "Caption", EscapeText(*caption));
    lines.Put("BackColor", Hex8(control.BackColor()));
    PutPlace(lines, control);
    if (const auto* box = dynamic_cast<const rt::CheckBox*>(&control)) lines.Put("Value", box->Value());
    if (const auto* list = dynamic_cast<const rt::ListBox*>(&control)) lines.PutList("List", list->Lines());
}

const char* OpenOrClosed(HANDLE handle) { return frmMain::HandleIsOpen(handle) ? "open" : "closed"; }

// The names are plain literals that scripts select by, so renaming a member of frmMain does not
// rename its line.
void WriteFields(Lines& lines, const frmMain& w) {
    lines.Put("deviceOpen", w.deviceOpen);
    lines.Put("axisSign", w.axisSign);
    lines.Put("plotScale", w.plotScale);
    lines.Put("recordState", w.recordState);
    lines.Put("elapsedTime", rt::FloatToShortestText(w.elapsedTime));
    lines.Put("lastApiResult", w.lastApiResult);
    lines.Put("hidCaps.InputReportByteLength", w.hidCaps.InputReportByteLength);
    lines.Put("hidCaps.OutputReportByteLength", w.hidCaps.OutputReportByteLength);
    lines.Put("syncHandle", OpenOrClosed(w.syncHandle));
    lines.Put("asyncHandle", OpenOrClosed(w.asyncHandle));
}

}  // namespace

// Names match exactly, case included. With only "xlbl.Caption" chosen, owner "xlbl" passes for
// "Caption" and fails for "Left"; with "xlbl" it passes for both.
bool StateSelection::Selects(const std::string& owner, std::string_view property) const {
    if (names_.empty() || names_.contains(owner)) return true;
    std::string name;
    name.reserve(owner.size() + 1 + property.size());
    name.append(owner).append(1, '.').append(property);
    return names_.contains(name);
}

std::set<std::string> SelectableNames(const frmMain& window) {
    std::set<std::string> names;
    for (const auto& control : window.Form().Controls()) {
        Lines lines(names, control->Name());
        WriteControl(lines, *control);
    }
    Lines fields(names, kFieldsOwner);
    WriteFields(fields, window);
    return names;
}

void WriteState(std::ostream& out, const frmMain& window, const StateSelection& selection) {
    for (const auto& control : window.Form().Controls()) {
        Lines lines(out, control->Name(), selection);
        WriteControl(lines, *control);
    }
    Lines fields(out, kFieldsOwner, selection);
    WriteFields(fields, window);
}

}  // namespace scenario
