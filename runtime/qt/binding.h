// One control of the model and the Qt widget that shows it.
//
// A binding creates its widget, brings it in step with the control, and
// redraws what a property change touches. Changes the user makes in the
// widget go back into the model through the control's *FromUser and Click
// entry points; the binding then brings the widget in step with what the
// model holds, with the widget's signals blocked, so nothing echoes back.
#pragma once

#include <QWidget>
#include <memory>

#include "runtime/controls.h"

namespace rtqt {

class Binding {
public:
    explicit Binding(rt::Control& control) : control_(control) {}
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    rt::Control& Control() const { return control_; }
    // The widget, or nullptr for a control without one (the timer).
    virtual QWidget* Widget() const = 0;
    // Brings the widget in step with one property of the control: place,
    // size, font and colours alike for every kind, then what is the kind's own.
    void Update(rt::Property what);
    // Brings the widget in step with every property.
    void UpdateAll();

protected:
    // Captions, texts, values, lists, the timer's state: the kind's own.
    virtual void UpdateProperty(rt::Property what) = 0;
    // Back and text colour through the palette, the whole widget filled.
    virtual void UpdateColours();
    // Place and size in twips, turned into pixels in the container.
    virtual void UpdatePlace();
    // The control's font, or the form's where it has none.
    virtual void UpdateFont();

private:
    rt::Control& control_;
};

// The binding for any kind of control; `parent` is the widget of the
// control's container (a frame) or the client area. The widget's objectName
// is the control's name.
std::unique_ptr<Binding> MakeBinding(rt::Control& control, QWidget* parent, bool realClock);

// Background and text colours through the widget's palette, its whole
// rectangle filled with the background.
void SetWidgetColours(QWidget& widget, QColor back, QColor text);

}  // namespace rtqt
