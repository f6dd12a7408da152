// The user's clicks and typing reach the model, and the model's changes
// reach the widgets, without echoing back.
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "runtime/runtime_error.h"
#include "tests/view/view_fixture.h"

namespace {

using ViewFeedback = ShownLayout;

// The handler changes the caption while the widget's own click is still being handled, so the last
// check covers both directions: widget to model for the click, model to widget for the text.
TEST_F(ViewFeedback, ButtonClickRunsTheClickEventAndCaptionsFollowTheModel) {
    int clicks = 0;
    auto& button = form->Get<rt::CommandButton>("cmdContinuous");
    button.onClick = [&] {
        ++clicks;
        button.SetCaption("Stop");
    };
    Widget<QPushButton>("cmdContinuous")->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Widget<QPushButton>("cmdContinuous")->text(), "Stop");
}

TEST_F(ViewFeedback, CheckBoxClickFlipsTheModelAndTheWidgetShowsTheModelsValue) {
    auto& box = form->Get<rt::CheckBox>("cx");
    auto* widget = Widget<QCheckBox>("cx");
    int clicks = 0;
    // Counts what reaches the model's Click event. Two user clicks make 2; if the view's own
    // update of the widget, or SetValue at the end, came back as a click, the count would be
    // higher.
    box.onClick = [&] { ++clicks; };
    EXPECT_TRUE(widget->isChecked());
    widget->click();
    EXPECT_EQ(box.Value(), rt::CheckBox::Unchecked);
    EXPECT_FALSE(widget->isChecked());
    widget->click();
    EXPECT_EQ(box.Value(), rt::CheckBox::Checked);
    EXPECT_TRUE(widget->isChecked());
    EXPECT_EQ(clicks, 2);
    // A program's change shows without a Click event.
    box.SetValue(rt::CheckBox::Unchecked);
    EXPECT_FALSE(widget->isChecked());
    EXPECT_EQ(clicks, 2);
}

// Each step enters through the line edit, the item index or the model. The model's text has to
// follow the first two, and the widget the last, while the three items stay as they were.
TEST_F(ViewFeedback, TypingAndPickingSetTheComboTextWithoutTouchingTheItems) {
    auto& combo = form->Get<rt::ComboBox>("scale1");
    auto* widget = Widget<QComboBox>("scale1");
    widget->lineEdit()->clear();
    EXPECT_EQ(combo.Text(), "");
    QTest::keyClicks(widget->lineEdit(), "1");  // no completion to "100"
    EXPECT_EQ(combo.Text(), "1");
    // Appended to the "1" already there, this gives "15x": text that is neither a number nor an
    // item is kept as typed.
    QTest::keyClicks(widget->lineEdit(), "5x");
    // An editable QComboBox by default inserts the typed text as a new item on Enter, which would
    // make the count 4.
    QTest::keyClick(widget->lineEdit(), Qt::Key_Return);  // Enter adds no item
    EXPECT_EQ(combo.Text(), "15x");
    EXPECT_EQ(widget->count(), 3);
    EXPECT_EQ(combo.Items().size(), 3u);
    // The index is zero-based, so 2 picks the third item, "300".
    widget->setCurrentIndex(2);
    EXPECT_EQ(combo.Text(), "300");
    combo.SetText("200");
    EXPECT_EQ(widget->currentText(), "200");
}

TEST_F(ViewFeedback, ListLinesAndLabelCaptionsFollowTheModel) {
    auto& list = form->Get<rt::ListBox>("List1");
    auto* widget = Widget<QListWidget>("List1");
    list.AddItem("31");
    list.AddItem("00");
    // Stops the test on a wrong count, because item(1) returns null for a missing row and the next
    // line dereferences it.
    ASSERT_EQ(widget->count(), 2);
    EXPECT_EQ(widget->item(1)->text(), "00");
    list.Clear();
    EXPECT_EQ(widget->count(), 0);
    list.AddItem("9E");
    EXPECT_EQ(widget->item(0)->text(), "9E");

    form->Get<rt::Label>("xlbl").SetCaption("-9.8");
    EXPECT_EQ(Widget<QLabel>("xlbl")->text(), "-9.8");
    // Not a plain colour value: with red in the low byte it would show as (11, 0, 0). The view has
    // to resolve it to the system colour before setting the palette.
    form->Find("ylbl")->SetBackColor(0x8000000B);
    EXPECT_EQ(Widget("ylbl")->palette().color(QPalette::Window), Qrgb(244, 247, 252));
}

TEST_F(ViewFeedback, MessageBoxesDoNotBlockTheHandler) {
    form->MsgBox("hello");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto boxes = view->Window()->findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), "hello");
    EXPECT_TRUE(boxes[0]->isVisible());
}

TEST_F(ViewFeedback, ClosingTheWindowRunsUnloadAndHonoursItsCancel) {
    // Captured by reference, so one handler refuses the first close with 1 and allows the second
    // with 0.
    std::int16_t answer = 1;
    int unloads = 0;
    form->onUnload = [&](std::int16_t& cancel) {
        ++unloads;
        cancel = answer;
    };
    EXPECT_FALSE(view->Window()->close());
    EXPECT_TRUE(view->Window()->isVisible());
    answer = 0;
    EXPECT_TRUE(view->Window()->close());
    EXPECT_FALSE(view->Window()->isVisible());
    EXPECT_TRUE(form->Unloaded());
    EXPECT_EQ(unloads, 2);
}

TEST(ViewClock, ARealClockFiresTheTimerAndNoneWithoutIt) {
    rt::Form form("f");
    auto& timer = form.Add<rt::Timer>("t", nullptr);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.SetInterval(1);
    rtqt::QtFormView view(form);  // on the real clock
    // Runs the event loop until the first tick; the 5000 ms are only an upper limit for a slow
    // machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
    timer.SetEnabled(false);
    const int stopped = ticks;
    QApplication::processEvents();
    EXPECT_EQ(ticks, stopped);
}

TEST(ViewErrors, ARunTimeErrorGoesToTheHook) {
    auto form = rt::BuildForm(resources::FrmMainLayout());
    std::string reported;
    rtqt::QtFormView view(*form, {.realClock = false, .onFatalError = [&](const std::string& m) { reported = m; }});
    // Set after the view was built, so the view must look the handler up at click time. The
    // exception must also be caught below click(), or the checks after it would not run.
    form->Get<rt::CommandButton>("time").onClick = [] {
        throw rt::RuntimeError(rt::kErrInvalidPropertyValue, "Invalid property value");
    };
    qobject_cast<QPushButton*>(view.WidgetOf("time"))->click();
    EXPECT_EQ(reported, "Run-time error '380':\n\nInvalid property value");
    EXPECT_TRUE(form->Failed());
}

TEST(ViewErrors, WithoutAHookAHeadlessRunEndsTheEventLoopWithCodeOne) {
    auto form = rt::BuildForm(resources::FrmMainLayout());
    rtqt::QtFormView view(*form, {.realClock = false, .onFatalError = {}});
    form->onLoad = [] { throw rt::RuntimeError(rt::kErrOverflow, "Overflow"); };
    // No event loop is running yet that could be ended, so the exit request has to last until
    // exec() starts.
    form->Load();  // before the loop runs, as in the program
    QEventLoop loop;
    // 99 differs from the expected 1, so a missing exit fails the check instead of hanging the
    // run.
    QTimer::singleShot(10000, &loop, [&] { loop.exit(99); });  // a guard, should the exit never come
    EXPECT_EQ(loop.exec(), 1);
}

}  // namespace
