/*
 * Drives single controls and a form without a window and checks what setters, clicks and timer
 * calls leave behind. A test builds its own form, takes references to the controls it adds, sets a
 * lambda or a value, and triggers the event by calling Fire, Click, ClickFromUser or Unload
 * directly, so nothing depends on real time or a user. Where an error has to reach the outside, a
 * recording view is attached before the event is raised and read afterwards.
 */
#include <gtest/gtest.h>

#include "runtime/color.h"
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/runtime_error.h"

namespace {

struct RecordingView : rt::FormView {
    std::vector<std::string> changes, messages, fatal;
    void ControlChanged(rt::Control& control, rt::Property) override { changes.push_back(control.Name()); }
    void ShowForm() override {}
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void FatalError(const std::string& message) override { fatal.push_back(message); }
};

TEST(Timer, TicksOnlyWhileEnabledWithAPeriodAboveZero) {
    rt::Form form("f");
    auto& timer = form.Add<rt::Timer>("t", nullptr);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    EXPECT_TRUE(timer.Enabled());  // the runtime's defaults: enabled, period 0
    EXPECT_EQ(timer.Interval(), 0);
    // Being enabled is not enough: with period 0 this tick is dropped, and setting the period
    // later does not make up for it.
    timer.Fire();
    EXPECT_EQ(ticks, 0);
    timer.SetInterval(100);
    timer.Fire();
    EXPECT_EQ(ticks, 1);
    timer.SetEnabled(false);
    timer.Fire();
    EXPECT_EQ(ticks, 1);
}

TEST(Timer, ATickDueDuringItsHandlerIsMergedNotReentered) {
    rt::Form form("f");
    auto& timer = form.Add<rt::Timer>("t", nullptr);
    timer.SetInterval(10);
    // depth rises on entry and falls on exit, so a nested handler call would push maxDepth to 2.
    // The inner Fire calls return without running the handler and no tick is made up afterwards,
    // hence ticks ends at 1.
    int depth = 0, maxDepth = 0, ticks = 0;
    timer.onTimer = [&] {
        ++ticks;
        maxDepth = std::max(maxDepth, ++depth);
        timer.Fire();  // falls due while the handler runs
        timer.Fire();
        --depth;
    };
    timer.Fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(maxDepth, 1);
}

TEST(Timer, RefusesANegativePeriodAndKeepsItsOwn) {
    rt::Form form("f");
    auto& timer = form.Add<rt::Timer>("t", nullptr);
    timer.SetInterval(50);
    // The refusal must come before the stored period changes, so 50 survives the -1.
    EXPECT_THROW(timer.SetInterval(-1), rt::RuntimeError);
    EXPECT_EQ(timer.Interval(), 50);
}

TEST(Colors, SystemColoursAreStoredAsNumbersAndResolvedWhenDrawn) {
    rt::Form form("f");
    auto& label = form.Add<rt::Label>("l", nullptr);
    // The getter returns the number as it was set. ResolveColor alone turns 0x8000000F into 240,
    // 240, 240, while 0x008080FF, without the top bit, passes through unchanged.
    EXPECT_EQ(label.BackColor(), 0x8000000Fu);
    label.SetBackColor(0x8000000Bu);
    EXPECT_EQ(label.BackColor(), 0x8000000Bu);
    EXPECT_EQ(rt::ResolveColor(0x8000000Fu), rt::Rgb(240, 240, 240));
    EXPECT_EQ(rt::ResolveColor(0x008080FFu), 0x008080FFu);
}

TEST(Events, ARuntimeErrorEndsTheProgramThroughTheView) {
    rt::Form form("f");
    RecordingView view;
    form.AttachView(&view);
    auto& button = form.Add<rt::CommandButton>("b", nullptr);
    int later = 0;
    // The exception leaves the handler but not Click: it arrives at the view as one fatal text and
    // marks the form as failed.
    button.onClick = [] { throw rt::RuntimeError(rt::kErrInvalidPropertyValue, "Invalid property value"); };
    button.Click();
    ASSERT_EQ(view.fatal.size(), 1u);
    EXPECT_EQ(view.fatal[0], "Run-time error '380':\n\nInvalid property value");
    EXPECT_TRUE(form.Failed());
    button.onClick = [&] { ++later; };
    button.Click();  // the program is ending: no further event runs
    EXPECT_EQ(later, 0);
}

TEST(Events, CheckBoxClickFlipsBetweenCheckedAndUnchecked) {
    rt::Form form("f");
    auto& box = form.Add<rt::CheckBox>("c", nullptr);
    box.SetValue(rt::CheckBox::Checked);
    box.ClickFromUser();
    EXPECT_EQ(box.Value(), rt::CheckBox::Unchecked);
    // Grayed lies outside the two-state flip; a user's click takes it to Checked, not to
    // Unchecked.
    box.SetValue(rt::CheckBox::Grayed);
    box.ClickFromUser();
    EXPECT_EQ(box.Value(), rt::CheckBox::Checked);
}

TEST(Events, UnloadRunsOnceAndHonoursTheCancelFlag) {
    rt::Form form("f");
    int runs = 0;
    // A nonzero cancel keeps the form loaded. The first call sets -1 and Unload returns false, the
    // second sets 0 and it returns true, and the third returns true without running the handler,
    // so runs stays 2.
    form.onUnload = [&](std::int16_t& cancel) { cancel = static_cast<std::int16_t>(++runs == 1 ? -1 : 0); };
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.Unload());
    EXPECT_TRUE(form.Unload());
    EXPECT_EQ(runs, 2);
}

}  // namespace
