// Frames and the picture box: controls that show an area in a colour.
#include "runtime/win32/binding_kinds.h"

// After windows.h, which binding_kinds.h brings in.
#include <commctrl.h>

namespace rtwin {

namespace {

// A frame is a group box. The system's group box draws its edge and caption
// only and leaves its inside to the parent, which clips it out; so the frame
// fills its inside with its back colour itself, on the group box's own
// erase message.
class FrameBinding final : public Binding {
public:
    FrameBinding(rt::Frame& frame, ViewContext& context, int id) : Binding(frame, context), frame_(frame) {
        CreateChild(L"BUTTON", BS_GROUPBOX, 0, id);
        SetWindowSubclass(Window(), &FrameBinding::Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    ~FrameBinding() override { RemoveWindowSubclass(Window(), &FrameBinding::Procedure, 0); }

    void Update(rt::Property what) override { UpdateCaptioned(what, frame_.Caption()); }

    HBRUSH OnControlColour(HDC dc) override { return PlainColours(dc); }
    bool Underlay() const override { return true; }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                      DWORD_PTR self) {
        if (message == WM_ERASEBKGND) {
            auto* binding = reinterpret_cast<FrameBinding*>(self);
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wparam), &r,
                     binding->Context().gdi.Brush(ToColorRef(binding->frame_.BackColor())));
            return 1;
        }
        return DefSubclassProc(hwnd, message, wparam, lparam);
    }

    rt::Frame& frame_;
};

// A picture box without a picture: its back colour inside a sunken edge.
// It takes the focus, by Tab in its place in the tab order and by a click,
// though it shows no sign of it: a static control that is a tab stop, told
// to take mouse clicks (SS_NOTIFY) and to take the focus with them.
class PictureBoxBinding final : public Binding {
public:
    PictureBoxBinding(rt::PictureBox& box, ViewContext& context, int id) : Binding(box, context) {
        CreateChild(L"STATIC", SS_LEFT | SS_NOTIFY | WS_TABSTOP, WS_EX_CLIENTEDGE, id);
        SetWindowSubclass(Window(), &PictureBoxBinding::Procedure, 0, 0);
    }
    ~PictureBoxBinding() override { RemoveWindowSubclass(Window(), &PictureBoxBinding::Procedure, 0); }

    void Update(rt::Property what) override {
        switch (what) {
            case rt::Property::BackColor: InvalidateRect(Window(), nullptr, TRUE); break;
            case rt::Property::Position:
            case rt::Property::Size: UpdateGeometry(); break;
            default: break;
        }
    }

    HBRUSH OnControlColour(HDC dc) override { return PlainColours(dc); }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
        if (message == WM_LBUTTONDOWN) SetFocus(hwnd);
        return DefSubclassProc(hwnd, message, wparam, lparam);
    }
};

}  // namespace

std::unique_ptr<Binding> MakeFrameBinding(rt::Frame& frame, ViewContext& context, int id) {
    return std::make_unique<FrameBinding>(frame, context, id);
}

std::unique_ptr<Binding> MakePictureBoxBinding(rt::PictureBox& box, ViewContext& context, int id) {
    return std::make_unique<PictureBoxBinding>(box, context, id);
}

}  // namespace rtwin
