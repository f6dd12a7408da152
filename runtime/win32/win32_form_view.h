// The native Windows view of a form: a top-level window whose client area
// is the form's, with one child window for each control, kept in step with
// the model.
#pragma once

#include <windows.h>

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/form.h"
#include "runtime/view.h"
#include "runtime/win32/binding.h"
#include "runtime/win32/gdi_objects.h"

namespace rtwin {

struct ViewOptions {
    // The title of message boxes and of the run-time error box.
    std::wstring programTitle = L"accelmon";
};

class Win32FormView final : public rt::FormView {
public:
    // Creates the window and its controls, attaches itself to the form and
    // sizes the labels that are sized to their text. The form's picture and
    // icon names are resources of the program's module (BITMAP and ICON).
    // The window is shown by the form's Show (the Load event).
    Win32FormView(rt::Form& form, HINSTANCE instance, ViewOptions options = {});
    ~Win32FormView() override;
    Win32FormView(const Win32FormView&) = delete;
    Win32FormView& operator=(const Win32FormView&) = delete;

    HWND Window() const { return window_; }
    // The window of a control (nullptr for an unknown name, a shape or the
    // timer).
    HWND WindowOf(const std::string& controlName) const;

    void ControlChanged(rt::Control& control, rt::Property what) override;
    void FormChanged() override;
    void ShowForm() override;
    void ShowMessage(const std::string& text) override;
    void FatalError(const std::string& message) override;
    bool MeasureText(const std::string& text, const rt::Font& font, std::int32_t& width,
                     std::int32_t& height) override;

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    void CreateMainWindow();
    void CreateControls();
    void SetZOrder();
    void LoadPictures();
    void Paint();
    void ShowNextMessage();
    void EndAfterFatalError();
    Binding* BindingOf(HWND child) const;

    rt::Form& form_;
    HINSTANCE instance_;
    ViewOptions options_;
    GdiObjects gdi_;
    HWND window_ = nullptr;
    HBITMAP picture_ = nullptr;
    HICON bigIcon_ = nullptr, smallIcon_ = nullptr;
    std::unique_ptr<ViewContext> context_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<const rt::Control*, Binding*> byControl_;
    std::unordered_map<HWND, Binding*> byWindow_;
    std::unordered_map<UINT_PTR, Binding*> byTimer_;
    std::deque<std::string> messages_;
    std::string fatal_;
    int exitCode_ = 0;
};

// The message loop of the program's one thread, with the dialog keys (Tab,
// the arrow keys, Space) working in the form's window. Returns the exit code.
int RunMessageLoop(const Win32FormView& view);

}  // namespace rtwin
