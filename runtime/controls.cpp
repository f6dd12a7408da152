/*
 * Carries out the state changes of the form controls. The setters here store the new value first
 * and then call Notify, which hands the control and the kind of change to its form, so whoever
 * reacts already reads the new value. Events go through the form as well: Click and Fire pass
 * their handler to RunEvent instead of calling it themselves. The constructors fix each control's
 * kind, which also selects its default colours.
 */
#include "runtime/controls.h"

#include <cmath>

#include "runtime/form.h"
#include "runtime/runtime_error.h"

namespace rt {

namespace {

// The runtime's default colours for each kind of control.
Color DefaultBackColor(ControlKind kind) {
    switch (kind) {
        case ControlKind::ComboBox:
        case ControlKind::ListBox: return SystemColor(SysColor::Window);
        // A plain RGB white, unlike the other defaults, which stay system colour numbers until
        // they are drawn.
        case ControlKind::Shape: return Rgb(255, 255, 255);
        default: return SystemColor(SysColor::BtnFace);
    }
}

Color DefaultForeColor(ControlKind kind) {
    switch (kind) {
        case ControlKind::ComboBox:
        case ControlKind::ListBox: return SystemColor(SysColor::WindowText);
        default: return SystemColor(SysColor::BtnText);
    }
}

}  // namespace

// Rounds to the nearest whole pixel: 10 points are 13.33 pixels and give 13.
int Font::Pixels() const { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

Font Font::AtPixels(int pixels) const {
    Font f = *this;
    f.points = pixels * 0.75;  // exact, and 0.75 * 96 / 72 gives the pixels back exactly
    return f;
}

// The form is kept by reference and must outlive every call that notifies it. Construction itself
// sends no notice.
Control::Control(Form& form, ControlKind kind, std::string name, Control* container)
    : form_(form),
      kind_(kind),
      name_(std::move(name)),
      container_(container),
      backColor_(DefaultBackColor(kind)),
      foreColor_(DefaultForeColor(kind)) {}

void Control::Notify(Property what) { form_.NotifyChanged(*this, what); }

// Both coordinates are stored before the single notice, so the form never hears of a half-finished
// move.
void Control::Move(std::int32_t left, std::int32_t top) {
    left_ = left;
    top_ = top;
    Notify(Property::Position);
}

void Control::Resize(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
    Notify(Property::Size);
}

void Control::SetBackColor(Color c) {
    backColor_ = c;
    Notify(Property::BackColor);
}

void Control::SetForeColor(Color c) {
    foreColor_ = c;
    Notify(Property::ForeColor);
}

void Control::SetFont(const Font& font) {
    font_ = font;
    // Set before the notice, so that a view asking HasFont in response already gets true. Nothing
    // resets it: from here on the control keeps a font of its own.
    hasFont_ = true;
    Notify(Property::Font);
}

void Clickable::Click() {
    // A control without a handler ignores the click.
    if (onClick) ParentForm().RunEvent(onClick);
}

CommandButton::CommandButton(Form& form, std::string name, Control* container)
    : Clickable(form, ControlKind::CommandButton, std::move(name), container) {}

void CommandButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

Label::Label(Form& form, std::string name, Control* container)
    : Control(form, ControlKind::Label, std::move(name), container) {}

void Label::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

CheckBox::CheckBox(Form& form, std::string name, Control* container)
    : Clickable(form, ControlKind::CheckBox, std::move(name), container) {}

void CheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

// Stores the value as given and, unlike ClickFromUser, does not call Click.
void CheckBox::SetValue(std::int16_t value) {
    value_ = value;
    Notify(Property::Value);
}

void CheckBox::ClickFromUser() {
    // A grayed box becomes checked, since only Checked turns into Unchecked. The value changes
    // before Click, so the handler reads the new state.
    value_ = value_ == Checked ? Unchecked : Checked;
    Notify(Property::Value);
    Click();
}

ComboBox::ComboBox(Form& form, std::string name, Control* container)
    : Control(form, ControlKind::ComboBox, std::move(name), container) {}

void ComboBox::SetText(const std::string& text) {
    text_ = text;
    Notify(Property::Text);
}

void ComboBox::AddItem(const std::string& item) {
    items_.push_back(item);
    Notify(Property::List);
}

ListBox::ListBox(Form& form, std::string name, Control* container)
    : Control(form, ControlKind::ListBox, std::move(name), container) {}

void ListBox::Clear() {
    lines_.clear();
    Notify(Property::List);
}

void ListBox::AddItem(const std::string& line) {
    lines_.push_back(line);
    Notify(Property::List);
}

Frame::Frame(Form& form, std::string name, Control* container)
    : Control(form, ControlKind::Frame, std::move(name), container) {}

void Frame::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

PictureBox::PictureBox(Form& form, std::string name, Control* container)
    : Control(form, ControlKind::PictureBox, std::move(name), container) {}

Shape::Shape(Form& form, std::string name, Control* container)
    : Control(form, ControlKind::Shape, std::move(name), container) {}

// The float is stored apart from the whole-twip position that Move sets, so Left() does not follow
// it; read LeftF() for a shape.
void Shape::SetLeft(float left) {
    leftF_ = left;
    Notify(Property::Position);
}

void Shape::SetTop(float top) {
    topF_ = top;
    Notify(Property::Position);
}

Timer::Timer(Form& form, std::string name, Control* container)
    : Control(form, ControlKind::Timer, std::move(name), container) {}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Notify(Property::Enabled);
}

void Timer::SetInterval(std::int32_t milliseconds) {
    // Checked before anything is stored, so a refused period leaves the old one in force and sends
    // no notice. Zero is accepted and keeps the timer from ticking.
    if (milliseconds < 0) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
    interval_ = milliseconds;
    Notify(Property::Interval);
}

void Timer::Fire() {
    // A tick that arrives while the handler is still running, for example from a nested event
    // loop, returns here and is dropped, not queued for later.
    if (!Ticking() || inHandler_ || !onTimer) return;
    inHandler_ = true;
    ParentForm().RunEvent(onTimer);
    inHandler_ = false;
}

}  // namespace rt
