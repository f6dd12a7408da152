// Command buttons and check boxes: the controls with a Click event.
#include "runtime/win32/binding_kinds.h"
#include "runtime/win32/text_codec.h"

namespace rtwin {

namespace {

// A standard button is the system's push button, whose face ignores the
// back colour; a graphical one is owner-drawn in its back colour.
class CommandButtonBinding final : public Binding {
public:
    CommandButtonBinding(rt::CommandButton& button, ViewContext& context, int id)
        : Binding(button, context), button_(button) {
        const DWORD kind = Graphical() ? BS_OWNERDRAW : BS_PUSHBUTTON | BS_MULTILINE;
        CreateChild(L"BUTTON", kind | WS_TABSTOP, 0, id);
    }

    // A standard button's face ignores its colours; the redraw is harmless.
    void Update(rt::Property what) override { UpdateCaptioned(what, button_.Caption()); }

    void OnCommand(WORD code) override {
        if (code == BN_CLICKED) button_.Click();
    }

    void OnDrawItem(const DRAWITEMSTRUCT& item) override {
        RECT r = item.rcItem;
        const bool pressed = (item.itemState & ODS_SELECTED) != 0;
        FillRect(item.hDC, &r, Context().gdi.Brush(ToColorRef(button_.BackColor())));
        DrawEdge(item.hDC, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        RECT text = r;
        InflateRect(&text, -2, -2);
        if (pressed) OffsetRect(&text, 1, 1);
        const std::wstring caption = Widen(button_.Caption());
        HGDIOBJ old = SelectObject(item.hDC, Context().gdi.Font(Context().form.FontOf(button_)));
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, ToColorRef(button_.ForeColor()));
        // A caption wider than the button wraps, even inside a word, and the
        // lines stand centred as one block ("記録中" in the narrow save button).
        constexpr UINT kWrap = DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;
        RECT measured = text;
        DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &measured, kWrap | DT_CALCRECT);
        OffsetRect(&text, 0, ((text.bottom - text.top) - (measured.bottom - measured.top)) / 2);
        DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text, kWrap);
        SelectObject(item.hDC, old);
        if ((item.itemState & ODS_FOCUS) != 0) {
            InflateRect(&r, -4, -4);
            DrawFocusRect(item.hDC, &r);
        }
    }

private:
    bool Graphical() const { return button_.Style() == rt::ButtonStyle::Graphical; }

    rt::CommandButton& button_;
};

// The check mark shows the model's value: a click goes to the model, which
// flips the value, runs the Click event and tells us what to show.
class CheckBoxBinding final : public Binding {
public:
    CheckBoxBinding(rt::CheckBox& box, ViewContext& context, int id) : Binding(box, context), box_(box) {
        CreateChild(L"BUTTON", BS_3STATE | WS_TABSTOP, 0, id);
    }

    void Update(rt::Property what) override {
        if (what == rt::Property::Value)
            SendMessageW(Window(), BM_SETCHECK, static_cast<WPARAM>(Check()), 0);
        else
            UpdateCaptioned(what, box_.Caption());
    }

    void OnCommand(WORD code) override {
        if (code == BN_CLICKED) box_.ClickFromUser();
    }

    HBRUSH OnControlColour(HDC dc) override { return PlainColours(dc); }

private:
    int Check() const {
        switch (box_.Value()) {
            case rt::CheckBox::Checked: return BST_CHECKED;
            case rt::CheckBox::Grayed: return BST_INDETERMINATE;
            default: return BST_UNCHECKED;
        }
    }

    rt::CheckBox& box_;
};

}  // namespace

std::unique_ptr<Binding> MakeCommandButtonBinding(rt::CommandButton& button, ViewContext& context, int id) {
    return std::make_unique<CommandButtonBinding>(button, context, id);
}

std::unique_ptr<Binding> MakeCheckBoxBinding(rt::CheckBox& box, ViewContext& context, int id) {
    return std::make_unique<CheckBoxBinding>(box, context, id);
}

}  // namespace rtwin
