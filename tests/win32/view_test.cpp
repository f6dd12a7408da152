// The native view on the window's layout: places, texts, colours, the
// user's input into the model, shapes, message boxes and run-time errors.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "message_box_watcher.h"
#include "runtime/runtime_error.h"
#include "runtime/win32/text_codec.h"
#include "tests/layout/expected_layout.h"
#include "view_fixture.h"

namespace {

TEST_F(ViewTest, ClientAreaIsTheFormsInPixels) {
    RECT client{};
    // GetClientRect puts left and top at 0, so right and bottom are the width and height, without
    // the window's border and title bar.
    GetClientRect(view->Window(), &client);
    EXPECT_EQ(client.right, 908);
    EXPECT_EQ(client.bottom, 629);
    wchar_t title[64] = {};
    GetWindowTextW(view->Window(), title, 64);
    EXPECT_EQ(rtwin::Narrow(title), "加速度センサー\u3000Wii\u3000リモコン");
}

struct Place {
    std::string control;
    RECT pixels;  // in the client area; a combo box's height is the system's
    friend void PrintTo(const Place& p, std::ostream* os) { *os << p.control; }
};

class ControlPlaceTest : public ViewTest, public testing::WithParamInterface<Place> {};

TEST_P(ControlPlaceTest, StandsAtItsLayoutPlaceInPixels) {
    const RECT expected = GetParam().pixels;
    const RECT actual = PlaceOf(GetParam().control);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    if (form->Find(GetParam().control)->Kind() != rt::ControlKind::ComboBox) {
        EXPECT_EQ(actual.bottom, expected.bottom);
    }
}

// Controls inside a frame count from the frame's corner.
INSTANTIATE_TEST_SUITE_P(Layout, ControlPlaceTest,
                         testing::Values(Place{"cmdContinuous", {760, 264, 841, 305}},
                                         Place{"List1", {632, 376, 669, 622}},
                                         Place{"Frame1", {680, 440, 905, 625}},
                                         Place{"xlbl", {728, 456, 833, 505}},
                                         Place{"cx", {680, 320, 705, 337}},
                                         Place{"scale1", {768, 344, 833, 364}},
                                         Place{"Picture1", {632, 8, 905, 257}}),
                         [](const testing::TestParamInfo<Place>& info) { return info.param.control; });

TEST_F(ViewTest, UnitLabelsAreSizedToTheirText) {
    const auto& label = form->Get<rt::Label>("Label1");
    EXPECT_NE(label.Width(), 585) << "measured in its font, not the stored size";
    const RECT r = PlaceOf("Label1");
    // The model counts 15 units to a pixel, so its size must be exactly 15 times the window's
    // whole pixels.
    EXPECT_EQ((r.right - r.left) * 15, label.Width());
    EXPECT_EQ((r.bottom - r.top) * 15, label.Height());
    // 10200 / 15 = 680 is the left edge of Frame1 in the table above and 2400 / 15 = 160 the
    // label's offset inside it, so 840 is expected.
    EXPECT_EQ(r.left, (10200 + 2400) / 15) << "its place stays";
}

TEST_F(ViewTest, CaptionsAndColoursFollowTheModel) {
    EXPECT_EQ(TextOf("xlbl"), "0");
    // GetSysColor reads the colour in force on this machine, so the expectation follows the user's
    // colour scheme instead of a fixed value.
    EXPECT_EQ(BackColourOf("xlbl"), GetSysColor(rt::IndexOf(rt::SysColor::InactiveBorder)));
    EXPECT_EQ(BackColourOf("Label4"), RGB(255, 255, 255));

    auto& xlbl = form->Get<rt::Label>("xlbl");
    xlbl.SetCaption("-9.8");
    xlbl.SetBackColor(rt::Rgb(0, 255, 255));
    EXPECT_EQ(TextOf("xlbl"), "-9.8");
    EXPECT_EQ(BackColourOf("xlbl"), RGB(0, 255, 255));
}

TEST_F(ViewTest, AClickRunsTheClickEventAndCheckBoxesShowTheModel) {
    int clicks = 0;
    form->Get<rt::CommandButton>("cmdContinuous").onClick = [&] { ++clicks; };
    // SendMessage returns only after the click has been handled, so the count can be read without
    // pumping messages.
    SendMessageW(Window("cmdContinuous"), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);

    auto& cx = form->Get<rt::CheckBox>("cx");
    EXPECT_EQ(SendMessageW(Window("cx"), BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageW(Window("cx"), BM_CLICK, 0, 0);
    // One click has to take model and window together from checked to unchecked; a second toggle
    // on either side would leave that side checked.
    EXPECT_EQ(cx.Value(), rt::CheckBox::Unchecked);
    EXPECT_EQ(SendMessageW(Window("cx"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(ViewTest, TypingAndPickingInAComboBoxChangeItsText) {
    auto& combo = form->Get<rt::ComboBox>("timereso2");
    EXPECT_EQ(TextOf("timereso2"), "100");
    EXPECT_EQ(SendMessageW(Window("timereso2"), CB_GETCOUNT, 0, 0), 7);

    HWND edit = GetWindow(Window("timereso2"), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    // Selects the whole text, so the first typed character replaces "100"; without this the digits
    // would be added to it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (wchar_t c : std::wstring(L"25")) SendMessageW(edit, WM_CHAR, c, 0);
    EXPECT_EQ(combo.Text(), "25");

    // Picking item 2 ("50"): the list tells its parent before the field shows it.
    SendMessageW(Window("timereso2"), CB_SETCURSEL, 2, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the test sends the notification itself. The id in
    // the low word is 0, which leaves the handle in lParam to name the combo box.
    SendMessageW(view->Window(), WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Window("timereso2")));
    EXPECT_EQ(combo.Text(), "50");

    combo.SetText("300");  // the program's change shows, and does not come back as the user's
    EXPECT_EQ(TextOf("timereso2"), "300");
    EXPECT_EQ(combo.Text(), "300");
}

TEST_F(ViewTest, AListBoxShowsTheModelsLines) {
    auto& list = form->Get<rt::ListBox>("List1");
    list.Clear();
    for (const char* line : {"31", "00", "60"}) list.AddItem(line);
    ASSERT_EQ(SendMessageW(Window("List1"), LB_GETCOUNT, 0, 0), 3);
    // LB_GETTEXT is told no buffer size, so the line must fit: "60" with its terminator takes 3 of
    // these 8 characters.
    wchar_t text[8] = {};
    SendMessageW(Window("List1"), LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"60");
    list.Clear();
    EXPECT_EQ(SendMessageW(Window("List1"), LB_GETCOUNT, 0, 0), 0);
}

// Tab moves the focus, as the message loop hands the key to the dialog
// manager, through every control that can take it in the order of their tab
// indices.
TEST_F(ViewTest, TabGoesRoundEveryControlThatTakesTheFocus) {
    const std::vector<std::string> want = expected::TabRound();
    // The control whose window holds the focus (a combo box's is its edit field).
    auto focused = [&]() -> std::string {
        // Climbs from the focused window to the first ancestor that belongs to a control, which is
        // how an edit field leads to its combo box; reaching the view's window or null ends the
        // search.
        for (HWND w = GetFocus(); w != nullptr && w != view->Window(); w = GetParent(w))
            for (const auto& control : form->Controls())
                if (view->WindowOf(control->Name()) == w) return control->Name();
        return "(none)";
    };
    // The control focused at the start is the first entry, so a round of n controls needs n - 1
    // tabs and the loop begins at 1.
    std::vector<std::string> visited{focused()};
    for (std::size_t i = 1; i < want.size(); ++i) {
        MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        IsDialogMessageW(view->Window(), &tab);
        visited.push_back(focused());
    }
    EXPECT_EQ(visited, want);
}

TEST_F(ViewTest, AClickGivesThePictureBoxTheFocus) {
    // If the picture box already had the focus, the check at the end would pass without the click
    // doing anything.
    ASSERT_NE(GetFocus(), Window("Picture1"));
    SendMessageW(Window("Picture1"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(Window("Picture1"), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(GetFocus(), Window("Picture1"));
}

// A moving marker repaints the box it leaves and the one it enters, never
// the whole picture.
TEST_F(ViewTest, AMovingShapeInvalidatesOnlyWhereItWasAndIs) {
    // Empties the update region, so that what GetUpdateRect reports below comes from the move
    // alone.
    ValidateRect(view->Window(), nullptr);
    auto& shape = form->Get<rt::Shape>("Shape1");
    shape.SetTop(3710);  // 247.3 pixels: one pixel up from 248
    RECT dirty{};
    ASSERT_TRUE(GetUpdateRect(view->Window(), &dirty, FALSE));
    EXPECT_EQ(dirty.left, 192);
    EXPECT_EQ(dirty.right, 225);
    // GetUpdateRect gives the bounding rectangle of the whole region: 3710 / 15 = 247.3 puts the
    // new box's top at 247, while the bottom 289 is still the old box's, as the shape moved up.
    EXPECT_EQ(dirty.top, 247);
    EXPECT_EQ(dirty.bottom, 289);
}

TEST_F(ViewTest, AMessageBoxComesUpAfterTheHandlerHasReturned) {
    bool handlerDone = false;
    form->Get<rt::CommandButton>("range").onClick = [&] {
        form->MsgBox("The marker scale is not a whole number.");
        handlerDone = true;
    };
    testwin::MessageBoxWatcher watcher([&] { return handlerDone; });
    SendMessageW(Window("range"), BM_CLICK, 0, 0);
    EXPECT_TRUE(watcher.Shown().empty()) << "no box inside the handler";
    // The box has to come up during this pump: the list was empty before it and must hold one
    // entry after it.
    testwin::PumpMessages();
    ASSERT_EQ(watcher.Shown().size(), 1u);
    EXPECT_TRUE(watcher.Shown()[0].stateWhenShown);
    EXPECT_EQ(watcher.Shown()[0].text, L"The marker scale is not a whole number.");
    EXPECT_EQ(watcher.Shown()[0].title, L"accelmon");
}

TEST_F(ViewTest, ARunTimeErrorShowsItsMessageAndEndsWithoutUnload) {
    bool unloaded = false;
    form->onUnload = [&](std::int16_t&) { unloaded = true; };
    // The exception starts inside SendMessage; the lines after the click run only if it is caught
    // before it gets back to this test.
    form->Get<rt::CommandButton>("time").onClick = [] {
        throw rt::RuntimeError(rt::kErrInvalidPropertyValue, "Invalid property value");
    };
    testwin::MessageBoxWatcher watcher;
    SendMessageW(Window("time"), BM_CLICK, 0, 0);
    // Starts at 0, so the 1 expected below must have been written by the pump.
    int exitCode = 0;
    EXPECT_TRUE(testwin::PumpMessages(&exitCode));
    EXPECT_EQ(exitCode, 1);
    ASSERT_EQ(watcher.Shown().size(), 1u);
    EXPECT_EQ(rtwin::Narrow(watcher.Shown()[0].text), "Run-time error '380':\n\nInvalid property value");
    EXPECT_EQ(view->Window(), nullptr) << "the window is gone";
    EXPECT_FALSE(unloaded);
}

}  // namespace
