// One control of the model and the native window that shows it.
//
// Every control window is a direct child of the form's window, placed at its
// container's offset plus its own: a frame is a group box beneath the
// controls it holds rather than their parent window, so the tab order can
// follow the tab indices across frames as the runtime's does, and every
// notification reaches the form's window procedure without forwarding.
//
// A binding creates its window, brings it in step with the control, and
// redraws what a property change touches. What the user does in the window
// goes back into the model through the control's *FromUser and Click entry
// points; while the binding itself changes the window it sets `updating_`,
// so a notification the change causes is not taken for the user's.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/win32/gdi_objects.h"

namespace rtwin {

// What the bindings share: the form's window and the view's GDI objects.
struct ViewContext {
    rt::Form& form;
    HINSTANCE instance;
    HWND window;  // the form's window; every control window is its child
    GdiObjects& gdi;
};

class Binding {
public:
    Binding(rt::Control& control, ViewContext& context) : control_(control), context_(context) {}
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    rt::Control& Control() const { return control_; }
    // The control's window, or nullptr for a control drawn by the form's
    // window (a shape) or without a place on the screen (the timer).
    HWND Window() const { return hwnd_; }

    // Brings the window in step with one property of the control.
    virtual void Update(rt::Property what) = 0;
    // Brings the window in step with every property.
    void UpdateAll();

    // Messages the form's window passes on to the binding of their control.
    virtual void OnCommand(WORD code) { (void)code; }
    // WM_CTLCOLORSTATIC and WM_CTLCOLORBTN: sets the colours of the DC and
    // gives the background brush, or nullptr for the system's default.
    virtual HBRUSH OnControlColour(HDC dc) {
        (void)dc;
        return nullptr;
    }
    virtual void OnDrawItem(const DRAWITEMSTRUCT& item) { (void)item; }
    // Drawing into the form's client area, over the picture (shapes).
    virtual void PaintOnForm(HDC dc, const RECT& dirty) { (void)dc, (void)dirty; }
    // A WM_TIMER with this binding's id.
    virtual void OnTimer() {}
    // Whether the window belongs beneath the others in the z-order.
    virtual bool Underlay() const { return false; }

protected:
    // Creates the control's window as a child of the form's window, at the
    // control's place; `id` is its control id.
    void CreateChild(const wchar_t* windowClass, DWORD style, DWORD exStyle, int id);
    // The control's rectangle in the form's client area, in pixels.
    RECT ClientRect() const;
    void UpdateGeometry();
    void UpdateFont();
    // What every control window with a caption answers alike: the caption
    // text, a redraw for new colours, its place and its font.
    void UpdateCaptioned(rt::Property what, const std::string& caption);
    void SetText(const std::string& utf8);
    // Colours of a control that draws its text on its back colour.
    HBRUSH PlainColours(HDC dc);
    // Extra pixels below the control's own height the window needs (the
    // dropped-down list of a combo box).
    virtual int ExtraHeight() const { return 0; }

    ViewContext& Context() const { return context_; }
    bool updating_ = false;

private:
    rt::Control& control_;
    ViewContext& context_;
    HWND hwnd_ = nullptr;
};

// The binding for any kind of control; `id` is its control id (and, for the
// timer, its timer id).
std::unique_ptr<Binding> MakeBinding(rt::Control& control, ViewContext& context, int id);

// The offset of a control's container in the form's client area, in twips.
void ContainerOffset(const rt::Control& control, double& left, double& top);

}  // namespace rtwin
