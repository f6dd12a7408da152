// What a form tells the view that draws it.
//
// A view is an interface of the runtime: the Qt Widgets view, a native Windows
// view or none at all (tests that run the model headless). The form calls it
// after every property change; the view answers by redrawing what changed.
#pragma once

#include <string>

#include "runtime/controls.h"

namespace rt {

class Form;

class FormView {
public:
    virtual ~FormView() = default;
    // A property of a control has changed; the view redraws it.
    virtual void ControlChanged(Control& control, Property what) = 0;
    // The form's own caption or back colour changed.
    virtual void FormChanged() {}
    // The form is shown (the Load event's first step).
    virtual void ShowForm() = 0;
    // A message box; it must not run a nested event loop, so no tick or click
    // can run inside the handler that shows it.
    virtual void ShowMessage(const std::string& text) = 0;
    // A run-time error no handler recovered from: show the runtime's message
    // and end the program.
    virtual void FatalError(const std::string& message) = 0;
    // Measure a caption in a font, in twips (for labels sized to their text).
    // Views that cannot measure return false and the stored size stays.
    virtual bool MeasureText(const std::string& text, const Font& font, std::int32_t& width, std::int32_t& height) {
        (void)text, (void)font, (void)width, (void)height;
        return false;
    }
};

}  // namespace rt
