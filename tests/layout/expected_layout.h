// What the window's layout must hold, written out from the design of the
// window independently of the layout table, for the model and view tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/color.h"
#include "runtime/controls.h"

namespace expected {

using rt::ControlKind;

// One control as the design has it. Positions count from the corner of the container, not of the
// window: "range" has left 1440 and width 615, so it ends at 2055, inside the 2175 of its frame
// "scalerange", which itself starts at 11400.
struct Control {
    // Unique in the table. The combo, font and auto-size tables below refer to controls by this
    // name, so a rename has to be made there too.
    std::string name;
    ControlKind kind;
    std::string container;  // empty: the window
    std::int32_t left, top, width, height;
    // The indices run from 0 to 34 without a gap or a repeat; only the timer and the two shapes
    // have -1. A new control that has an index must keep them distinct, since TabRound() orders by
    // them.
    int tab;           // -1: none
    std::string text;  // caption, or a combo box's text
    rt::Color back;
    rt::Color fore;
};

constexpr rt::Color kFace = rt::SystemColor(rt::SysColor::BtnFace);
constexpr rt::Color kBtnText = rt::SystemColor(rt::SysColor::BtnText);
constexpr rt::Color kWindow = rt::SystemColor(rt::SysColor::Window);
constexpr rt::Color kWindowText = rt::SystemColor(rt::SysColor::WindowText);
constexpr rt::Color kWhite = 0x00FFFFFF;
// Red sits in the lowest byte and green in the next, the reverse of the usual RRGGBB notation.
// Label4's 0x00800000 is therefore a blue, not a red.
constexpr rt::Color kRed = 0x000000FF;
constexpr rt::Color kDarkGreen = 0x00004000;

// In layout order.
inline const std::vector<Control>& Controls() {
    // Built on the first call and shared by all callers afterwards. Each frame stands before the
    // controls it contains, so a reader going through the rows in order has met a container before
    // its name is used.
    static const std::vector<Control> rows = {
        {"save", ControlKind::CommandButton, "", 9480, 4080, 495, 615, 34, "記録", 0x80000000, kBtnText},
        {"hanten", ControlKind::CommandButton, "", 12720, 3960, 735, 615, 30, "通常", kFace, kBtnText},
        {"scalerange", ControlKind::Frame, "", 11400, 4920, 2175, 735, 26, "scale", kFace, kBtnText},
        {"scale1", ControlKind::ComboBox, "scalerange", 120, 240, 975, 300, 28, "100", kWindow, kWindowText},
        {"range", ControlKind::CommandButton, "scalerange", 1440, 240, 615, 375, 27, "設定", kFace, kBtnText},
        {"Picture1", ControlKind::PictureBox, "", 9480, 120, 4095, 3735, 25, "", 0x00808080, kBtnText},
        {"Frame3", ControlKind::Frame, "", 10080, 3960, 1215, 2535, 16, "校正", kFace, kBtnText},
        {"cz", ControlKind::CheckBox, "Frame3", 120, 1560, 375, 255, 24, "z", kFace, kBtnText},
        {"cy", ControlKind::CheckBox, "Frame3", 120, 1080, 375, 375, 23, "y", kFace, kBtnText},
        {"cx", ControlKind::CheckBox, "Frame3", 120, 840, 375, 255, 22, "x", kFace, kBtnText},
        {"kouseioff", ControlKind::CommandButton, "Frame3", 120, 1920, 975, 495, 18, "校正解除", kFace, kBtnText},
        {"kousei", ControlKind::CommandButton, "Frame3", 120, 240, 975, 495, 17, "校正設定", kFace, kBtnText},
        {"calz", ControlKind::Label, "Frame3", 600, 1560, 495, 255, 21, "0", kFace, kBtnText},
        {"caly", ControlKind::Label, "Frame3", 600, 1200, 495, 255, 20, "0", kFace, kBtnText},
        {"calx", ControlKind::Label, "Frame3", 600, 840, 495, 255, 19, "0", kFace, kBtnText},
        {"Frame2", ControlKind::Frame, "", 11400, 5760, 2175, 735, 12, "時間分解能", kFace, kBtnText},
        {"timereso2", ControlKind::ComboBox, "Frame2", 120, 240, 975, 300, 15, "100", kWindow, kWindowText},
        {"time", ControlKind::CommandButton, "Frame2", 1440, 240, 615, 375, 14, "設定", kFace, kBtnText},
        {"Label8", ControlKind::Label, "Frame2", 1080, 360, 375, 255, 13, "ms", kFace, kBtnText},
        {"Frame1", ControlKind::Frame, "", 10200, 6600, 3375, 2775, 2, "加速度", kWhite, kBtnText},
        {"bz", ControlKind::CommandButton, "Frame1", 2400, 1920, 495, 495, 33, "z", kWhite, kBtnText},
        {"by", ControlKind::CommandButton, "Frame1", 2400, 1080, 495, 495, 32, "y", kWhite, kBtnText},
        {"bx", ControlKind::CommandButton, "Frame1", 2400, 240, 495, 495, 31, "x", kWhite, kBtnText},
        {"Label7", ControlKind::Label, "Frame1", 2400, 2400, 585, 240, 11, "m/s2", kWhite, kDarkGreen},
        {"Label2", ControlKind::Label, "Frame1", 2400, 1560, 585, 240, 10, "m/s2", kWhite, kRed},
        {"Label1", ControlKind::Label, "Frame1", 2400, 720, 585, 240, 9, "m/s2", kWhite, 0x00400000},
        {"Label6", ControlKind::Label, "Frame1", 240, 1920, 255, 615, 8, "z", kWhite, kDarkGreen},
        {"Label5", ControlKind::Label, "Frame1", 240, 1080, 255, 615, 7, "y", kWhite, kRed},
        {"Label4", ControlKind::Label, "Frame1", 240, 360, 255, 495, 6, "x", kWhite, 0x00800000},
        {"zlbl", ControlKind::Label, "Frame1", 720, 1920, 1575, 735, 5, "0", kFace, kBtnText},
        {"ylbl", ControlKind::Label, "Frame1", 720, 1080, 1575, 735, 4, "0", kFace, kBtnText},
        {"xlbl", ControlKind::Label, "Frame1", 720, 240, 1575, 735, 3, "0", 0x8000000B, kBtnText},
        {"cmdContinuous", ControlKind::CommandButton, "", 11400, 3960, 1215, 615, 1, "Start", 0x00808080, kBtnText},
        {"List1", ControlKind::ListBox, "", 9480, 5640, 555, 3690, 0, "", kWindow, kWindowText},
        {"tmrContinuousDataCollect", ControlKind::Timer, "", 0, 0, 0, 0, -1, "", kFace, kBtnText},
        {"totalac", ControlKind::Label, "", 12720, 4560, 855, 375, 29, "0", kFace, kBtnText},
        {"Shape2", ControlKind::Shape, "", 6300, 5400, 495, 615, -1, "", kRed, kBtnText},
        {"Shape1", ControlKind::Shape, "", 2880, 3720, 495, 615, -1, "", kRed, kBtnText},
    };
    return rows;
}

struct Items {
    std::string combo;
    std::vector<std::string> items;
};

inline const std::vector<Items>& ComboItems() {
    // Both combo boxes start with the text "100" in the control table, and both lists contain it:
    // as the first item of scale1 and the fifth of timereso2. Keep the two tables in step when
    // either changes.
    static const std::vector<Items> rows = {
        {"scale1", {"100", "200", "300"}},
        {"timereso2", {"10", "20", "50", "70", "100", "200", "300"}},
    };
    return rows;
}

enum class Face { Gothic, Times };

struct FontRow {
    std::string control;
    Face face;
    double points;
    int weight;
    bool italic;
    // Does not follow from the face: Frame1 is Gothic with 0, while the other Gothic rows have
    // 128. It has to be given for each row.
    int charset;
    // Equals points * 96 / 72: 21.75 points make 29 pixels, 8.25 make 11. Every size in the table
    // comes out whole, so no rounding rule is involved; a new row should keep the two fields
    // consistent.
    int pixels;  // at 96 dpi
};

// Every control not listed draws with the window's default font.
inline const std::vector<FontRow>& Fonts() {
    // The three axis buttons are not alike: bx and bz have 21.75 points, by only 18, so 24 pixels
    // instead of 29.
    static const std::vector<FontRow> rows = {
        {"save", Face::Gothic, 9, 700, false, 128, 12},
        {"hanten", Face::Gothic, 12, 700, false, 128, 16},
        {"Frame1", Face::Gothic, 12, 400, false, 0, 16},
        {"bx", Face::Times, 21.75, 700, true, 0, 29},
        {"bz", Face::Times, 21.75, 700, true, 0, 29},
        {"by", Face::Times, 18, 700, true, 0, 24},
        {"Label1", Face::Gothic, 12, 700, false, 128, 16},
        {"Label2", Face::Gothic, 12, 700, false, 128, 16},
        {"Label7", Face::Gothic, 12, 700, false, 128, 16},
        {"Label4", Face::Times, 24, 700, true, 0, 32},
        {"Label5", Face::Times, 24, 700, true, 0, 32},
        {"Label6", Face::Times, 24, 700, true, 0, 32},
        {"xlbl", Face::Gothic, 36, 400, false, 128, 48},
        {"ylbl", Face::Gothic, 36, 400, false, 128, 48},
        {"zlbl", Face::Gothic, 36, 400, false, 128, 48},
        {"cmdContinuous", Face::Gothic, 21.75, 700, false, 128, 29},
        {"List1", Face::Gothic, 8.25, 400, false, 128, 11},
        {"totalac", Face::Gothic, 15.75, 700, false, 128, 21},
    };
    return rows;
}

// The controls Tab goes through from the first, in the order of their tab
// indices, and round to the first again: every control takes the focus but
// the labels, frames, shapes and the timer (Picture1 takes it too).
inline std::vector<std::string> TabRound() {
    // The tab index comes first in the pair so that sorting goes by it; as the indices are
    // distinct, the name never decides.
    std::vector<std::pair<int, std::string>> focusable;
    // Controls are left out by kind, not by index. The timer and the shapes have -1 and would
    // otherwise sort to the front, ahead of List1 with its 0.
    for (const auto& row : Controls())
        if (row.kind != ControlKind::Label && row.kind != ControlKind::Frame && row.kind != ControlKind::Shape &&
            row.kind != ControlKind::Timer)
            focusable.emplace_back(row.tab, row.name);
    std::sort(focusable.begin(), focusable.end());
    std::vector<std::string> round;
    for (const auto& entry : focusable) round.push_back(entry.second);
    // Closes the round: List1, cmdContinuous, time and so on up to save, then List1 once more.
    // That makes 18 entries for 17 controls, and a test can see the step from the last back to the
    // first.
    round.push_back(round.front());
    return round;
}

// The Gothic name is spelled with full-width letters, so a plain ASCII "MS P" does not compare
// equal to it. Whatever is not Gothic gets the Times name; a third face needs a case of its own
// here.
inline const char* FaceName(Face f) { return f == Face::Gothic ? "ＭＳ Ｐゴシック" : "Times New Roman"; }

// The labels sized to their text when a view is attached.
inline const std::vector<std::string>& AutoSized() {
    // The three "m/s2" labels. The 585 by 240 that the control table gives them is the design
    // size, which need not be what an attached view ends up with.
    static const std::vector<std::string> names = {"Label1", "Label2", "Label7"};
    return names;
}

}  // namespace expected
