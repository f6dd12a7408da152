/*
 * Keeps one model control and its Qt widget in step. MakeBinding picks the concrete binding by the
 * control's kind, names its widget and runs a full update. Later changes enter through Update,
 * which first applies place, font or colours and then hands the property to the derived class.
 * Each shared step asks Widget() first, so a control without a widget passes through it untouched.
 */
#include "runtime/qt/binding.h"

#include <QPalette>

#include "runtime/form.h"
#include "runtime/qt/binding_kinds.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

void Binding::UpdateAll() {
    // Size is not listed because Position leads to UpdatePlace, which sets both in one geometry
    // call.
    for (rt::Property p : {rt::Property::Font, rt::Property::Position, rt::Property::Caption, rt::Property::Text,
                           rt::Property::List, rt::Property::Value, rt::Property::BackColor, rt::Property::ForeColor,
                           rt::Property::Enabled, rt::Property::Interval})
        Update(p);
}

void Binding::Update(rt::Property what) {
    switch (what) {
        case rt::Property::Position:
        case rt::Property::Size: UpdatePlace(); break;
        case rt::Property::Font: UpdateFont(); break;
        case rt::Property::BackColor:
        case rt::Property::ForeColor: UpdateColours(); break;
        default: break;
    }
    // Runs for the properties handled above too, so a derived class can also react to a font or
    // place change.
    UpdateProperty(what);
}

void Binding::UpdateColours() {
    if (QWidget* w = Widget()) SetWidgetColours(*w, ToQColor(control_.BackColor()), ToQColor(control_.ForeColor()));
}

void Binding::UpdatePlace() {
    if (QWidget* w = Widget())
        w->setGeometry(TwipsToRect(control_.Left(), control_.Top(), control_.Width(), control_.Height()));
}

void Binding::UpdateFont() {
    if (QWidget* w = Widget()) w->setFont(ToQFont(control_.ParentForm().FontOf(control_)));
}

void SetWidgetColours(QWidget& widget, QColor back, QColor text) {
    QPalette p = widget.palette();
    // Only these two roles change; the others stay as the widget's palette had them.
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    widget.setPalette(p);
    widget.setAutoFillBackground(true);
}

namespace {

std::unique_ptr<Binding> MakeKindBinding(rt::Control& c, QWidget* parent, bool realClock) {
    // The casts are unchecked, so Kind() must agree with the object's real type.
    switch (c.Kind()) {
        case rt::ControlKind::CommandButton: return MakeCommandButtonBinding(static_cast<rt::CommandButton&>(c), parent);
        case rt::ControlKind::Label: return MakeLabelBinding(static_cast<rt::Label&>(c), parent);
        case rt::ControlKind::CheckBox: return MakeCheckBoxBinding(static_cast<rt::CheckBox&>(c), parent);
        case rt::ControlKind::ComboBox: return MakeComboBoxBinding(static_cast<rt::ComboBox&>(c), parent);
        case rt::ControlKind::ListBox: return MakeListBoxBinding(static_cast<rt::ListBox&>(c), parent);
        case rt::ControlKind::Frame: return MakeFrameBinding(static_cast<rt::Frame&>(c), parent);
        case rt::ControlKind::PictureBox: return MakePictureBoxBinding(static_cast<rt::PictureBox&>(c), parent);
        case rt::ControlKind::Shape: return MakeShapeBinding(static_cast<rt::Shape&>(c), parent);
        case rt::ControlKind::Timer: return MakeTimerBinding(static_cast<rt::Timer&>(c), realClock);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Binding> MakeBinding(rt::Control& control, QWidget* parent, bool realClock) {
    auto binding = MakeKindBinding(control, parent, realClock);
    if (QWidget* w = binding->Widget()) w->setObjectName(QString::fromStdString(control.Name()));
    // Must wait until construction is complete: virtual calls made from the Binding constructor
    // would not reach the derived class's overrides.
    binding->UpdateAll();
    return binding;
}

}  // namespace rtqt
