/*
 * Ties controls of the model to native windows. MakeBinding picks the binding for a control's
 * kind; the helpers here create its window and afterwards move it, set its font and replace its
 * text as property changes come in. Places are added up in twips through the containers and turned
 * into pixels last.
 */
#include "runtime/win32/binding.h"

#include "runtime/win32/binding_kinds.h"
#include "runtime/win32/text_codec.h"

namespace rtwin {

// Excludes the control's own place: in a frame at left 200 that lies in a frame at 1000, the
// result is 1200.
void ContainerOffset(const rt::Control& control, double& left, double& top) {
    left = 0;
    top = 0;
    for (const rt::Control* c = control.Container(); c != nullptr; c = c->Container()) {
        left += c->Left();
        top += c->Top();
    }
}

// Size is not in the list because UpdateGeometry, which answers Position, sets width and height
// too. List comes before Text, so a text is set after the items are filled in.
void Binding::UpdateAll() {
    for (rt::Property p : {rt::Property::Font, rt::Property::Position, rt::Property::List, rt::Property::Caption,
                           rt::Property::Text, rt::Property::BackColor, rt::Property::ForeColor, rt::Property::Value,
                           rt::Property::Enabled, rt::Property::Interval})
        Update(p);
}

void Binding::CreateChild(const wchar_t* windowClass, DWORD style, DWORD exStyle, int id) {
    const RECT r = ClientRect();
    // Overlapping neighbours (the layout has several one-pixel overlaps)
    // must not paint over each other.
    style |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    // Derived constructors call this, so ExtraHeight resolves to the class under construction and
    // must not read members that are not yet initialised.
    hwnd_ = CreateWindowExW(exStyle, windowClass, L"", style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top + ExtraHeight(), context_.window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), context_.instance, nullptr);
}

RECT Binding::ClientRect() const {
    double left = 0, top = 0;
    ContainerOffset(control_, left, top);
    // The offsets are summed before the conversion, so rounding does not build up from one
    // container to the next.
    return TwipsToRect(left + control_.Left(), top + control_.Top(), control_.Width(), control_.Height());
}

void Binding::UpdateGeometry() {
    if (hwnd_ == nullptr) return;
    const RECT r = ClientRect();
    MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top + ExtraHeight(), TRUE);
}

void Binding::UpdateFont() {
    if (hwnd_ == nullptr) return;
    // WM_SETFONT does not hand over ownership: the font must stay valid for as long as the window
    // uses it.
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(context_.gdi.Font(context_.form.FontOf(control_))),
                 TRUE);
}

void Binding::UpdateCaptioned(rt::Property what, const std::string& caption) {
    switch (what) {
        case rt::Property::Caption: SetText(caption); break;
        case rt::Property::BackColor:
        // The window stores no colours; repainting makes it ask for them again.
        case rt::Property::ForeColor: InvalidateRect(hwnd_, nullptr, TRUE); break;
        case rt::Property::Position:
        case rt::Property::Size: UpdateGeometry(); break;
        case rt::Property::Font: UpdateFont(); break;
        default: break;
    }
}

void Binding::SetText(const std::string& utf8) {
    if (hwnd_ == nullptr) return;
    updating_ = true;
    // The call returns after the window has processed the text, so a notification sent on the way
    // finds the flag still set.
    SetWindowTextW(hwnd_, Widen(utf8).c_str());
    updating_ = false;
}

HBRUSH Binding::PlainColours(HDC dc) {
    const COLORREF back = ToColorRef(control_.BackColor());
    SetTextColor(dc, ToColorRef(control_.ForeColor()));
    // Fills behind the letters, while the returned brush fills the rest, so both need the same
    // colour.
    SetBkColor(dc, back);
    return context_.gdi.Brush(back);
}

std::unique_ptr<Binding> MakeBinding(rt::Control& control, ViewContext& context, int id) {
    // Each cast relies on Kind() naming the control's real class.
    switch (control.Kind()) {
        case rt::ControlKind::CommandButton:
            return MakeCommandButtonBinding(static_cast<rt::CommandButton&>(control), context, id);
        case rt::ControlKind::CheckBox: return MakeCheckBoxBinding(static_cast<rt::CheckBox&>(control), context, id);
        case rt::ControlKind::Label: return MakeLabelBinding(static_cast<rt::Label&>(control), context, id);
        case rt::ControlKind::ComboBox: return MakeComboBoxBinding(static_cast<rt::ComboBox&>(control), context, id);
        case rt::ControlKind::ListBox: return MakeListBoxBinding(static_cast<rt::ListBox&>(control), context, id);
        case rt::ControlKind::Frame: return MakeFrameBinding(static_cast<rt::Frame&>(control), context, id);
        case rt::ControlKind::PictureBox:
            return MakePictureBoxBinding(static_cast<rt::PictureBox&>(control), context, id);
        case rt::ControlKind::Shape: return MakeShapeBinding(static_cast<rt::Shape&>(control), context);
        case rt::ControlKind::Timer: return MakeTimerBinding(static_cast<rt::Timer&>(control), context, id);
    }
    return nullptr;
}

}  // namespace rtwin
