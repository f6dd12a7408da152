// The bindings of each kind of control; MakeBinding picks one.
#pragma once

#include <memory>

#include "runtime/qt/binding.h"

namespace rtqt {

std::unique_ptr<Binding> MakeCommandButtonBinding(rt::CommandButton& button, QWidget* parent);
std::unique_ptr<Binding> MakeCheckBoxBinding(rt::CheckBox& box, QWidget* parent);
std::unique_ptr<Binding> MakeLabelBinding(rt::Label& label, QWidget* parent);
std::unique_ptr<Binding> MakeComboBoxBinding(rt::ComboBox& combo, QWidget* parent);
std::unique_ptr<Binding> MakeListBoxBinding(rt::ListBox& list, QWidget* parent);
std::unique_ptr<Binding> MakeFrameBinding(rt::Frame& frame, QWidget* parent);
std::unique_ptr<Binding> MakePictureBoxBinding(rt::PictureBox& box, QWidget* parent);
std::unique_ptr<Binding> MakeShapeBinding(rt::Shape& shape, QWidget* parent);
// Without a real clock the timer never fires by itself; whoever drives the
// model calls rt::Timer::Fire.
std::unique_ptr<Binding> MakeTimerBinding(rt::Timer& timer, bool realClock);

}  // namespace rtqt
