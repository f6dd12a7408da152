/*
 * Keeps a form's state and passes changes on to the attached view, if there is one; without a view
 * the state is still recorded. Load and Unload send their handlers through RunEvent, which turns
 * an escaping RuntimeError into a lasting failed state that blocks later events.
 */
#include "runtime/form.h"

#include <limits>

#include "runtime/runtime_error.h"

namespace rt {

std::string RuntimeError::Message() const {
    return "Run-time error '" + std::to_string(number_) + "':\n\n" + what();
}

Form::Form(std::string name) : name_(std::move(name)) {}

void Form::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (view_ != nullptr) view_->FormChanged();
}

void Form::SetBackColor(Color c) {
    backColor_ = c;
    if (view_ != nullptr) view_->FormChanged();
}

// Unlike the caption and the colour, the size is stored without telling the view.
void Form::SetClientSize(std::int32_t width, std::int32_t height) {
    clientWidth_ = width;
    clientHeight_ = height;
}

void Form::SetStoredPosition(std::int32_t left, std::int32_t top) {
    storedLeft_ = left;
    storedTop_ = top;
}

const Font& Form::FontOf(const Control& control) const { return control.HasFont() ? control.OwnFont() : font_; }

Control* Form::Find(const std::string& name) const {
    for (const auto& control : controls_)
        if (control->Name() == name) return control.get();
    return nullptr;
}

Control* Form::FirstInTabOrder() const {
    Control* first = nullptr;
    int lowest = std::numeric_limits<int>::max();
    for (const auto& control : controls_) {
        switch (control->Kind()) {
            case ControlKind::Label:
            case ControlKind::Frame:
            case ControlKind::Shape:
            case ControlKind::Timer:
                continue;  // these never take the focus
            default:
                break;
        }
        // The strict comparison lets the control created first win when two share a tab index.
        if (control->TabIndex() < lowest) {
            lowest = control->TabIndex();
            first = control.get();
        }
    }
    return first;
}

void Form::Load() {
    if (onLoad) RunEvent(onLoad);
}

bool Form::Unload() {
    // Once unloaded, a repeated call does not run the handler again.
    if (unloaded_) return true;
    std::int16_t cancel = 0;
    if (onUnload) RunEvent([&] { onUnload(cancel); });
    // A handler that fails cannot keep the window open, even if it had set cancel before the
    // error.
    if (cancel != 0 && !failed_) return false;
    unloaded_ = true;
    return true;
}

void Form::RunEvent(const std::function<void()>& handler) {
    if (failed_) return;  // the program is ending; no further event runs
    try {
        handler();
    } catch (const RuntimeError& error) {
        // Set before the view is called, so an event raised from within FatalError is already
        // ignored.
        failed_ = true;
        failure_ = error.Message();
        if (view_ != nullptr) view_->FatalError(failure_);
    }
}

void Form::Show() {
    visible_ = true;
    if (view_ != nullptr) view_->ShowForm();
}

void Form::MsgBox(const std::string& text) {
    messages_.push_back(text);
    if (view_ != nullptr) view_->ShowMessage(text);
}

std::vector<std::string> Form::TakeMessages() {
    // Swapping with an empty vector hands the messages over and clears the store in one step.
    std::vector<std::string> taken;
    taken.swap(messages_);
    return taken;
}

void Form::NotifyChanged(Control& control, Property what) {
    if (view_ != nullptr) view_->ControlChanged(control, what);
}

}  // namespace rt
