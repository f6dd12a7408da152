/*
 * Builds a form from its layout tables and later fits its auto-sized labels to their text.
 * BuildForm sets the window, creates the controls row by row, then applies the style rows in a
 * second pass; a mistake in the tables ends in a std::logic_error, and the half-built form is
 * destroyed with its unique_ptr. ApplyAutoSize is a separate step because measuring needs a view,
 * so one has to be attached to the form between the two calls.
 */
#include "runtime/layout.h"

#include <stdexcept>

namespace rt {

namespace {

// Marked noreturn so that AddControl and As may end in it without returning a reference.
[[noreturn]] void LayoutError(const std::string& what) { throw std::logic_error("layout: " + what); }

// A control whose row text is its caption.
template <class T>
T& AddCaptioned(Form& form, const ControlRow& row, Control* container) {
    auto& c = form.Add<T>(row.name, container);
    c.SetCaption(row.caption);
    return c;
}

Control& AddControl(Form& form, const ControlRow& row, Control* container) {
    switch (row.kind) {
        case ControlKind::CommandButton: return AddCaptioned<CommandButton>(form, row, container);
        case ControlKind::Label: return AddCaptioned<Label>(form, row, container);
        case ControlKind::CheckBox: return AddCaptioned<CheckBox>(form, row, container);
        case ControlKind::ComboBox: {
            auto& c = form.Add<ComboBox>(row.name, container);
            // A combo box takes both its list and its text from the row; a list box below takes
            // only the items.
            for (const auto& item : row.items) c.AddItem(item);
            c.SetText(row.caption);
            return c;
        }
        case ControlKind::ListBox: {
            auto& c = form.Add<ListBox>(row.name, container);
            for (const auto& item : row.items) c.AddItem(item);
            return c;
        }
        case ControlKind::Frame: return AddCaptioned<Frame>(form, row, container);
        case ControlKind::PictureBox: return form.Add<PictureBox>(row.name, container);
        case ControlKind::Shape: {
            auto& c = form.Add<Shape>(row.name, container);
            c.SetLeft(static_cast<float>(row.left));
            c.SetTop(static_cast<float>(row.top));
            return c;
        }
        case ControlKind::Timer: return form.Add<Timer>(row.name, container);
    }
    // Reached only when the row holds a value outside the kinds handled above.
    LayoutError("control " + row.name + " has an unknown kind");
}

// Casts to the kind a setting belongs to, so that a style row naming the wrong control, say an
// alignment for a check box, stops the build instead of being ignored.
template <class T>
T& As(Control& control, const char* setting) {
    T* typed = dynamic_cast<T*>(&control);
    if (typed == nullptr) LayoutError(std::string(setting) + " does not apply to " + control.Name());
    return *typed;
}

// An empty optional leaves the control as it is. Where two rows set the same field of one control,
// the later row wins, since BuildForm applies them in table order.
void ApplyStyle(Control& c, const StyleRow& s) {
    if (s.font) c.SetFont(*s.font);
    if (s.backColor) c.SetBackColor(*s.backColor);
    if (s.foreColor) c.SetForeColor(*s.foreColor);
    if (s.buttonStyle) As<CommandButton>(c, "button style").SetStyle(*s.buttonStyle);
    if (s.maskColor) As<CommandButton>(c, "mask colour").SetMaskColor(*s.maskColor);
    if (s.useMaskColor) As<CommandButton>(c, "masking").SetUseMaskColor(*s.useMaskColor);
    if (s.alignment) As<Label>(c, "alignment").SetAlignment(*s.alignment);
    if (s.border) As<Label>(c, "border").SetBorder(*s.border);
    if (s.autoSize) As<Label>(c, "autosize").SetAutoSize(*s.autoSize);
    if (s.value) As<CheckBox>(c, "value").SetValue(*s.value);
    if (s.shape) As<Shape>(c, "shape").SetShapeKind(*s.shape);
    if (s.fillColor) As<Shape>(c, "fill colour").SetFillColor(*s.fillColor);
    if (s.fillOpaque) As<Shape>(c, "fill style").SetFillOpaque(*s.fillOpaque);
}

}  // namespace

std::unique_ptr<Form> BuildForm(const FormLayout& layout) {
    const WindowRow& w = layout.window;
    auto form = std::make_unique<Form>(w.name);
    form->SetCaption(w.caption);
    form->SetClientSize(w.clientWidth, w.clientHeight);
    form->SetStoredPosition(w.storedLeft, w.storedTop);
    form->SetBackColor(w.backColor);
    form->SetPictureResource(w.picture);
    form->SetIconResource(w.icon);
    form->SetDefaultFont(w.font);

    for (const ControlRow& row : layout.controls) {
        // Find returns the first match, so a second control of the same name could not be reached
        // by styles, containers or Get.
        if (form->Find(row.name) != nullptr) LayoutError("control " + row.name + " appears twice");
        Control* container = nullptr;
        if (!row.container.empty()) {
            // Only rows already handled can be found, so a frame has to come before its contents
            // and cannot contain itself.
            container = form->Find(row.container);
            if (container == nullptr || container->Kind() != ControlKind::Frame)
                LayoutError("container " + row.container + " of " + row.name + " is not a frame made before it");
        }
        Control& control = AddControl(*form, row, container);
        control.Move(row.left, row.top);
        control.Resize(row.width, row.height);
        // Without this test the marker -1 would be stored as a real tab index.
        if (row.tabIndex != kNoTabIndex) control.SetTabIndex(row.tabIndex);
    }

    // Runs after all controls exist, so a style row may name them in any order.
    for (const StyleRow& style : layout.styles) {
        for (const std::string& name : style.controls) {
            Control* control = form->Find(name);
            if (control == nullptr) LayoutError("style names an unknown control " + name);
            ApplyStyle(*control, style);
        }
    }
    return form;
}

void ApplyAutoSize(Form& form) {
    FormView* view = form.View();
    if (view == nullptr) return;
    for (const auto& control : form.Controls()) {
        // The cast gives null for other kinds of control, which are skipped along with labels of
        // fixed size.
        auto* label = dynamic_cast<Label*>(control.get());
        if (label == nullptr || !label->AutoSize()) continue;
        std::int32_t width = 0, height = 0;
        // The measurement uses the font the label really draws with, its own or the form's, so a
        // font or caption changed afterwards needs another call. The size is used only when the
        // view reports success.
        if (view->MeasureText(label->Caption(), form.FontOf(*label), width, height)) label->Resize(width, height);
    }
}

}  // namespace rt
