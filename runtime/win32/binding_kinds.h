// The bindings of each kind of control; MakeBinding picks one.
#pragma once

#include <memory>

#include "runtime/win32/binding.h"

namespace rtwin {

// The binding keeps references to the control and the context, so both must outlive it.
std::unique_ptr<Binding> MakeCommandButtonBinding(rt::CommandButton& button, ViewContext& context, int id);
std::unique_ptr<Binding> MakeCheckBoxBinding(rt::CheckBox& box, ViewContext& context, int id);
std::unique_ptr<Binding> MakeLabelBinding(rt::Label& label, ViewContext& context, int id);
std::unique_ptr<Binding> MakeComboBoxBinding(rt::ComboBox& combo, ViewContext& context, int id);
std::unique_ptr<Binding> MakeListBoxBinding(rt::ListBox& list, ViewContext& context, int id);
std::unique_ptr<Binding> MakeFrameBinding(rt::Frame& frame, ViewContext& context, int id);
std::unique_ptr<Binding> MakePictureBoxBinding(rt::PictureBox& box, ViewContext& context, int id);
// Takes no id because a shape has no window that could send notifications; the form's window has
// it drawn through PaintOnForm.
std::unique_ptr<Binding> MakeShapeBinding(rt::Shape& shape, ViewContext& context);
// The id has to be unique among the form's timers, since WM_TIMER identifies its timer by nothing
// else.
std::unique_ptr<Binding> MakeTimerBinding(rt::Timer& timer, ViewContext& context, int id);

}  // namespace rtwin
