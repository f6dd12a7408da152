// Labels, combo boxes and the list box: the controls that show texts.
#include <vector>

#include "runtime/caption_fit.h"
#include "runtime/win32/binding_kinds.h"
#include "runtime/win32/text_codec.h"

namespace rtwin {

namespace {

DWORD StaticAlignment(rt::Alignment a) {
    switch (a) {
        case rt::Alignment::Right: return SS_RIGHT;
        case rt::Alignment::Center: return SS_CENTER;
        case rt::Alignment::Left: break;
    }
    return SS_LEFT;
}

// A caption wider than the label is drawn smaller rather than cut off (a
// right-aligned "-44.4" lost its minus sign first). The fit is found when
// the caption, the font or the size changes, never when the label paints,
// and measured only for a caption the label has not shown before.
class LabelBinding final : public Binding {
public:
    LabelBinding(rt::Label& label, ViewContext& context, int id) : Binding(label, context), label_(label) {
        // The style settings have no change notice: the layout fixes them
        // before any view is attached.
        DWORD style = StaticAlignment(label.TextAlignment()) | SS_NOPREFIX;
        if (label.Border() == rt::BorderStyle::FixedSingle) style |= WS_BORDER;
        CreateChild(L"STATIC", style, 0, id);
    }

    void Update(rt::Property what) override {
        switch (what) {
            case rt::Property::Caption:
                // The new font first, so the new text paints once, in it.
                FitCaption(false);
                SetText(label_.Caption());
                break;
            case rt::Property::Font: FitCaption(true); break;
            case rt::Property::Position:
            case rt::Property::Size:
                UpdateGeometry();
                FitCaption(true);
                break;
            default: UpdateCaptioned(what, label_.Caption()); break;
        }
    }

    HBRUSH OnControlColour(HDC dc) override { return PlainColours(dc); }

private:
    void FitCaption(bool redraw) {
        RECT inside{};
        GetClientRect(Window(), &inside);  // within the border
        const rt::Font fitted = fitter_.Fit(
            label_, Context().form.FontOf(label_), inside.right, [this](const std::string& text, const rt::Font& f) {
                SIZE size{};
                return TextExtent(Window(), Widen(text), Context().gdi.Font(f), size) ? static_cast<int>(size.cx) : 0;
            });
        HFONT font = Context().gdi.Font(fitted);
        if (font == shown_) return;
        shown_ = font;
        SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }

    rt::Label& label_;
    rt::CaptionFitter fitter_;
    HFONT shown_ = nullptr;
};

// A drop-down combo box with an editable text field. The list holds the
// layout's items only; typing and picking an item both change the text.
class ComboBoxBinding final : public Binding {
public:
    ComboBoxBinding(rt::ComboBox& combo, ViewContext& context, int id) : Binding(combo, context), combo_(combo) {
        CreateChild(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0, id);
    }

    void Update(rt::Property what) override {
        switch (what) {
            case rt::Property::Text: SetText(combo_.Text()); break;
            case rt::Property::List: UpdateItems(); break;
            case rt::Property::Position:
            case rt::Property::Size: UpdateGeometry(); break;
            case rt::Property::Font: UpdateFont(); break;
            default: break;
        }
    }

    void OnCommand(WORD code) override {
        if (updating_) return;
        if (code == CBN_EDITCHANGE) {
            combo_.SetTextFromUser(WindowText());
        } else if (code == CBN_SELCHANGE) {
            // Sent before the edit field shows the picked item.
            const LRESULT index = SendMessageW(Window(), CB_GETCURSEL, 0, 0);
            if (index >= 0 && static_cast<std::size_t>(index) < combo_.Items().size())
                combo_.SetTextFromUser(combo_.Items()[static_cast<std::size_t>(index)]);
        }
    }

private:
    // Room for the dropped-down list below the text field.
    int ExtraHeight() const override { return 160; }

    std::string WindowText() const {
        const int n = GetWindowTextLengthW(Window());
        std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
        GetWindowTextW(Window(), text.data(), n + 1);
        text.resize(static_cast<std::size_t>(n));
        return Narrow(text);
    }

    void UpdateItems() {
        updating_ = true;
        SendMessageW(Window(), CB_RESETCONTENT, 0, 0);
        for (const auto& item : combo_.Items())
            SendMessageW(Window(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
        updating_ = false;
        SetText(combo_.Text());  // emptying the list empties the text field
    }

    rt::ComboBox& combo_;
};

class ListBoxBinding final : public Binding {
public:
    ListBoxBinding(rt::ListBox& list, ViewContext& context, int id) : Binding(list, context), list_(list) {
        // No integral height: the box keeps the layout's height exactly.
        CreateChild(L"LISTBOX", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, id);
    }

    void Update(rt::Property what) override {
        switch (what) {
            case rt::Property::List: UpdateLines(); break;
            case rt::Property::Position:
            case rt::Property::Size: UpdateGeometry(); break;
            case rt::Property::Font: UpdateFont(); break;
            default: break;
        }
    }

private:
    // The program clears the list and appends line by line; each notice
    // then costs one list box message.
    void UpdateLines() {
        const auto& lines = list_.Lines();
        const LRESULT shown = SendMessageW(Window(), LB_GETCOUNT, 0, 0);
        if (lines.empty()) {
            SendMessageW(Window(), LB_RESETCONTENT, 0, 0);
        } else if (lines.size() == static_cast<std::size_t>(shown) + 1) {
            Add(lines.back());
        } else {
            SendMessageW(Window(), LB_RESETCONTENT, 0, 0);
            for (const auto& line : lines) Add(line);
        }
    }
    void Add(const std::string& line) {
        SendMessageW(Window(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(line).c_str()));
    }

    rt::ListBox& list_;
};

}  // namespace

std::unique_ptr<Binding> MakeLabelBinding(rt::Label& label, ViewContext& context, int id) {
    return std::make_unique<LabelBinding>(label, context, id);
}

std::unique_ptr<Binding> MakeComboBoxBinding(rt::ComboBox& combo, ViewContext& context, int id) {
    return std::make_unique<ComboBoxBinding>(combo, context, id);
}

std::unique_ptr<Binding> MakeListBoxBinding(rt::ListBox& list, ViewContext& context, int id) {
    return std::make_unique<ListBoxBinding>(list, context, id);
}

}  // namespace rtwin
