// A form of the GUI runtime: the window, its controls and its events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/controls.h"
#include "runtime/view.h"

namespace rt {

class Form {
public:
    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }

    // Window settings, from the layout table.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color c);
    std::int32_t ClientWidth() const { return clientWidth_; }    // twips
    std::int32_t ClientHeight() const { return clientHeight_; }  // twips
    void SetClientSize(std::int32_t width, std::int32_t height);
    std::int32_t StoredLeft() const { return storedLeft_; }
    std::int32_t StoredTop() const { return storedTop_; }
    void SetStoredPosition(std::int32_t left, std::int32_t top);
    // Names of resources each view resolves in its own way (a Qt resource, a
    // Windows bitmap or icon resource). Empty: none.
    const std::string& PictureResource() const { return picture_; }
    void SetPictureResource(std::string name) { picture_ = std::move(name); }
    const std::string& IconResource() const { return icon_; }
    void SetIconResource(std::string name) { icon_ = std::move(name); }
    // The font of every control that has none of its own.
    const Font& DefaultFont() const { return font_; }
    void SetDefaultFont(const Font& font) { font_ = font; }
    // The font a control draws with: its own or the form's.
    const Font& FontOf(const Control& control) const;

    // Creating controls, in layout order.
    template <class T>
    T& Add(const std::string& name, Control* container) {
        auto control = std::make_unique<T>(*this, name, container);
        T& ref = *control;
        controls_.push_back(std::move(control));
        return ref;
    }
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
    Control* Find(const std::string& name) const;
    // The control of that name and kind; throws std::logic_error when there is none.
    template <class T>
    T& Get(const std::string& name) const {
        T* typed = dynamic_cast<T*>(Find(name));
        if (typed == nullptr) throw std::logic_error("form " + name_ + " has no control " + name + " of that kind");
        return *typed;
    }
    // The control whose tab index is lowest among those that can take the focus.
    Control* FirstInTabOrder() const;

    // Events.
    std::function<void()> onLoad;
    std::function<void(std::int16_t& cancel)> onUnload;
    // Runs the Load event: once, when the window is created.
    void Load();
    // Runs the Unload event; returns true when the window may close.
    bool Unload();
    bool Unloaded() const { return unloaded_; }
    // Runs an event handler with the runtime's error handling: a RuntimeError
    // that escapes ends the program through the view's FatalError.
    void RunEvent(const std::function<void()>& handler);
    bool Failed() const { return failed_; }
    const std::string& FailureMessage() const { return failure_; }

    // Window operations for the program.
    void Show();
    bool Visible() const { return visible_; }
    // A message box with an OK button; the program goes on at once.
    void MsgBox(const std::string& text);
    // The message boxes shown since the last call.
    std::vector<std::string> TakeMessages();

    void AttachView(FormView* view) { view_ = view; }
    FormView* View() const { return view_; }
    // Called by controls after a property change.
    void NotifyChanged(Control& control, Property what);

private:
    std::string name_;
    std::string caption_;
    Color backColor_ = SystemColor(SysColor::BtnFace);
    std::int32_t clientWidth_ = 0, clientHeight_ = 0;
    std::int32_t storedLeft_ = 0, storedTop_ = 0;
    std::string picture_, icon_;
    Font font_;
    std::vector<std::unique_ptr<Control>> controls_;
    FormView* view_ = nullptr;
    bool visible_ = false;
    bool unloaded_ = false;
    bool failed_ = false;
    std::string failure_;
    std::vector<std::string> messages_;
};

}  // namespace rt
