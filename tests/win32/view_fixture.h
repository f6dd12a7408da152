// The window's layout on the native view, shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "message_box_watcher.h"
#include "resources/frmMain_layout.h"
#include "runtime/win32/text_codec.h"
#include "runtime/win32/win32_form_view.h"

class ViewTest : public testing::Test {
protected:
    void SetUp() override {
        form = rt::BuildForm(resources::FrmMainLayout());
        view = std::make_unique<rtwin::Win32FormView>(*form, GetModuleHandleW(nullptr));
        form->Show();
        testwin::PumpMessages();
    }
    void TearDown() override {
        // The view refers to the form, so it goes first, while the form still exists.
        view.reset();
        // Left in the queue, that WM_QUIT would make the next test's PumpMessages return early.
        testwin::PumpMessages();  // the WM_QUIT of the destroyed window
    }

    HWND Window(const std::string& name) const {
        // A missing window is recorded as a failure, but the null handle is still returned and the
        // test goes on.
        HWND hwnd = view->WindowOf(name);
        EXPECT_NE(hwnd, nullptr) << name;
        return hwnd;
    }
    // A control window's rectangle in the form's client area.
    RECT PlaceOf(const std::string& name) const {
        RECT r{};
        GetWindowRect(Window(name), &r);
        // A RECT is passed as its two corner points, hence the count of 2.
        MapWindowPoints(HWND_DESKTOP, view->Window(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    std::string TextOf(const std::string& name) const {
        // Holds up to 255 characters and the terminating null; a longer text is cut.
        wchar_t text[256] = {};
        GetWindowTextW(Window(name), text, 256);
        return rtwin::Narrow(text);
    }
    // The colours the form's window gives a control for drawing.
    COLORREF BackColourOf(const std::string& name) const {
        HDC dc = GetDC(Window(name));
        // Sends the message a static control sends its parent before drawing, and reads the colour
        // from the brush that comes back. The brush is not created here, so it is not deleted.
        auto brush = reinterpret_cast<HBRUSH>(SendMessageW(view->Window(), WM_CTLCOLORSTATIC,
                                                           reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(Window(name))));
        ReleaseDC(Window(name), dc);
        LOGBRUSH info{};
        GetObjectW(brush, sizeof info, &info);
        return info.lbColor;
    }

    // Declared before the view so that it is destroyed after it, even if TearDown has not reset
    // the view.
    std::unique_ptr<rt::Form> form;
    std::unique_ptr<rtwin::Win32FormView> view;
};
