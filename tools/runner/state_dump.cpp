#include "tools/runner/state_dump.h"

#include <cstdio>

#include "monitor/frmMain.h"
#include "runtime/conversions.h"
#include "tools/script/escaped_text.h"

namespace scenario {

namespace {

std::string Hex8(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

class Lines {
public:
    Lines(std::ostream& out, const std::string& owner) : out_(out), owner_(owner) {}
    void Put(const char* property, const std::string& value) {
        out_ << owner_ << '.' << property << '=' << value << '\n';
    }
    void Put(const char* property, long long value) { Put(property, std::to_string(value)); }

private:
    std::ostream& out_;
    const std::string& owner_;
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
    if (const auto* c = dynamic_cast<const rt::CommandButton*>(&control)) return &c->Caption();
    if (const auto* c = dynamic_cast<const rt::Label*>(&control)) return &c->Caption();
    if (const auto* c = dynamic_cast<const rt::CheckBox*>(&control)) return &c->Caption();
    if (const auto* c = dynamic_cast<const rt::Frame*>(&control)) return &c->Caption();
    if (const auto* c = dynamic_cast<const rt::ComboBox*>(&control)) return &c->Text();
    return nullptr;  // list box, picture box, shape, timer
}

void WriteControl(std::ostream& out, const rt::Control& control) {
    Lines lines(out, control.Name());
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
    if (const auto* list = dynamic_cast<const rt::ListBox*>(&control)) {
        for (std::size_t i = 0; i < list->Lines().size(); ++i)
            out << control.Name() << ".List(" << i << ")=" << EscapeText(list->Lines()[i]) << '\n';
    }
}

const char* OpenOrClosed(HANDLE handle) { return frmMain::HandleIsOpen(handle) ? "open" : "closed"; }

void WriteFields(std::ostream& out, const frmMain& w) {
    const std::string owner = "frmMain";
    Lines lines(out, owner);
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

void WriteState(std::ostream& out, const frmMain& window) {
    for (const auto& control : window.Form().Controls()) WriteControl(out, *control);
    WriteFields(out, window);
}

}  // namespace scenario
