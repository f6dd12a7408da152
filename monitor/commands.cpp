// The user's commands: axis highlight, sign inversion, calibration, marker
// scale and sampling period. They run between cycles and change only their
// own setting; the values on display change at the next decoding.
#include <cstdint>
#include <string>

#include "monitor/frmMain.h"
#include "runtime/color.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace {

constexpr rt::Color kHighlight = rt::Rgb(0, 0, 64);

// Why a typed setting was refused, for the message that names it.
std::string Refusal(const std::string& text, const char* setting, const char* accepted) {
    return "\"" + text + "\" cannot be used as the " + setting + ". Enter " + accepted +
           ", then click \"設定\" again. The " + setting + " stays as it was.";
}

}  // namespace

void frmMain::ToggleHighlight(rt::Label& valueLabel) {
    // The stored value decides, not the colour on screen: any other value,
    // a system colour included, turns into the highlight.
    if (valueLabel.BackColor() == kHighlight)
        valueLabel.SetBackColor(rt::SystemColor(rt::SysColor::BtnFace));
    else
        valueLabel.SetBackColor(kHighlight);
}

void frmMain::bx_Click() { ToggleHighlight(xlbl); }
void frmMain::by_Click() { ToggleHighlight(ylbl); }
void frmMain::bz_Click() { ToggleHighlight(zlbl); }

void frmMain::hanten_Click() {
    // The caption names the mode in force after the flip.
    if (axisSign == 1)
        hanten.SetCaption("反転");
    else
        hanten.SetCaption("通常");
    axisSign = static_cast<std::int16_t>(axisSign * -1);
}

void frmMain::kouseioff_Click() {
    calx.SetCaption("0");
    caly.SetCaption("0");
    calz.SetCaption("0");
}

void frmMain::kousei_Click() {
    // The shown texts are copied character for character.
    if (cx.Value() == rt::CheckBox::Checked) calx.SetCaption(xlbl.Caption());
    if (cy.Value() == rt::CheckBox::Checked) caly.SetCaption(ylbl.Caption());
    if (cz.Value() == rt::CheckBox::Checked) calz.SetCaption(zlbl.Caption());
}

void frmMain::range_Click() {
    const std::string text = scale1.Text();
    const rt::IntegerParse scale = rt::TextToInteger(text, INT16_MIN, INT16_MAX);
    if (scale.status != rt::IntegerParse::Status::Ok) {
        form_->MsgBox(Refusal(text, "marker scale", "a whole number from -32768 to 32767"));
        return;
    }
    plotScale = static_cast<std::int16_t>(scale.value);
}

void frmMain::time_Click() {
    const std::string text = timereso2.Text();
    static const char* const kAccepted = "a whole number of milliseconds from 0 to 2147483647 (0 stops the ticks)";
    const rt::IntegerParse period = rt::TextToInteger(text, INT32_MIN, INT32_MAX);
    if (period.status != rt::IntegerParse::Status::Ok) {
        form_->MsgBox(Refusal(text, "sampling period", kAccepted));
        return;
    }
    try {
        tmrContinuousDataCollect.SetInterval(static_cast<std::int32_t>(period.value));
    } catch (const rt::RuntimeError&) {
        // The timer refuses the period (a negative one); it keeps its own.
        form_->MsgBox(Refusal(text, "sampling period", kAccepted));
    }
}
