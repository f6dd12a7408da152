// The Qt Widgets view of a form: a top-level window whose client area is the
// form's, with one widget for each control, kept in step with the model.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/form.h"
#include "runtime/view.h"

namespace rtqt {

class Binding;
class ClientArea;

struct ViewOptions {
    // Run the form's timers on a real clock. A scenario runner turns this off
    // and fires the timers itself.
    bool realClock = true;
    // Called instead of the default when a run-time error ends the program.
    // The default shows the message and ends the event loop with exit code 1
    // once the user has read it; on a headless platform (offscreen, minimal)
    // it prints the message to stderr and ends the event loop at once.
    std::function<void(const std::string& message)> onFatalError;
};

class QtFormView final : public rt::FormView {
public:
    // Attaches itself to the form, creates the window and its widgets and
    // sizes the labels that are sized to their text. The window is shown by
    // the form's Show (the Load event).
    explicit QtFormView(rt::Form& form, ViewOptions options = {});
    ~QtFormView() override;
    QtFormView(const QtFormView&) = delete;
    QtFormView& operator=(const QtFormView&) = delete;

    // The top-level window; its size is the form's client area.
    QWidget* Window() const;
    ClientArea& Client() const { return *window_; }
    // The client area as it looks now, controls included.
    QImage GrabClientArea() const;
    // The widget that shows a control (its objectName is the control's
    // name), or nullptr for an unknown name or a control without a widget.
    QWidget* WidgetOf(const std::string& controlName) const;

    void ControlChanged(rt::Control& control, rt::Property what) override;
    void FormChanged() override;
    void ShowForm() override;
    void ShowMessage(const std::string& text) override;
    void FatalError(const std::string& message) override;
    bool MeasureText(const std::string& text, const rt::Font& font, std::int32_t& width,
                     std::int32_t& height) override;

private:
    void CreateWidgets();
    void StackShapesBeneath();
    void SetTabOrder();
    void DefaultFatalError(const std::string& message);

    rt::Form& form_;
    ViewOptions options_;
    // Bindings outlive the widgets, which the window owns and deletes first.
    std::unordered_map<const rt::Control*, std::unique_ptr<Binding>> bindings_;
    std::unique_ptr<ClientArea> window_;
};

}  // namespace rtqt
