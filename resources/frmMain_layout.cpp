// The window's layout, as the form designer stored it. Twips throughout; a
// control inside a frame counts its Left and Top from the frame's corner.
#include "resources/frmMain_layout.h"

namespace resources {

namespace {

using rt::Alignment;
using rt::BorderStyle;
using rt::ButtonStyle;
using rt::Color;
using rt::Rgb;
using rt::SystemColor;

// Short names for the kind column, which keep each control of the table below on one row.
constexpr auto Button = rt::ControlKind::CommandButton;
constexpr auto Label = rt::ControlKind::Label;
constexpr auto Check = rt::ControlKind::CheckBox;
constexpr auto Combo = rt::ControlKind::ComboBox;
constexpr auto List = rt::ControlKind::ListBox;
constexpr auto Frame = rt::ControlKind::Frame;
constexpr auto Picture = rt::ControlKind::PictureBox;
constexpr auto Shape = rt::ControlKind::Shape;
constexpr auto Timer = rt::ControlKind::Timer;
// Stands in the tab column of the timer and the two shapes, which cannot take the focus. Labels do
// have a place in the order, although they are skipped when tabbing.
constexpr std::int16_t NoTab = rt::kNoTabIndex;
// The container of controls that lie directly on the window. Any other entry in that column is the
// name of a Frame row.
const char* const Window = "";

// These colours are shared between styles, so a change here reaches several controls. White is the
// back colour of Frame1 and of the labels and buttons inside it that set one, and grey that of
// Picture1 and cmdContinuous.
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kGrey = Rgb(128, 128, 128);
// Red marks the y row of Frame1 (Label2 and Label5) and also fills both shapes; dark green marks
// the z row. The two blues of the x row are written out in its styles.
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kDarkGreen = Rgb(0, 64, 0);

// Charset 128 is Shift JIS, 0 ANSI; Frame1 asks for the Japanese face with 0.
rt::Font Gothic(double points, std::int16_t weight, std::int16_t charset) {
    // The face name mixes full-width letters with katakana. It has to keep exactly these
    // characters, or it no longer matches the installed font. Weight 400 is normal and 700 bold;
    // the size is a double because the form uses fractions such as 8.25 and 21.75.
    return rt::Font{.name = "ＭＳ Ｐゴシック", .points = points, .weight = weight, .charset = charset};
}
// The face of the axis letters: 24 points for Label4 to Label6, 21.75 for bx and bz, 18 for by.
// Only the size varies, so weight and slant are fixed here.
rt::Font TimesBoldItalic(double points) {
    return rt::Font{.name = "Times New Roman", .points = points, .weight = 700, .italic = true, .charset = 0};
}

// Builds the layout in three parts: the window, the table of controls and the styles. Names tie
// them together, so renaming a control means changing its row, its style entry and, for a frame,
// the container column of its children. Tab numbers run from 0 to 34 without a gap or a repeat,
// which is 38 rows less the three with NoTab; a new control has to keep that up. As an example of
// placement, range sits in scalerange at 11400 + 1440 = 12840 from the window's left and 4920 +
// 240 = 5160 from its top.
rt::FormLayout MakeLayout() {
    rt::FormLayout layout;
    layout.window = rt::WindowRow{
        .name = "frmMain",
        .caption = "加速度センサー\u3000Wii\u3000リモコン",
        .clientWidth = 13620, .clientHeight = 9435,
        .storedLeft = 255, .storedTop = 330,
        .backColor = SystemColor(rt::SysColor::ScrollBar),
        .picture = "background",
        .icon = "accelmon",
        .font = Gothic(9, 400, 128),
    };

    // Frames come before the controls inside them. Combo boxes are the
    // runtime's default drop-down kind with an editable text field.
    layout.controls = {
    //   #  name                        kind     in            Left   Top  Width Height  tab  caption, text, items
        { 1, "save",                     Button,  Window,       9480, 4080,   495,  615,  34, "記録"},
        { 2, "hanten",                   Button,  Window,      12720, 3960,   735,  615,  30, "通常"},
        { 3, "scalerange",               Frame,   Window,      11400, 4920,  2175,  735,  26, "scale"},
        { 4, "scale1",                   Combo,   "scalerange",  120,  240,   975,  300,  28, "100", {"100", "200", "300"}},
        { 5, "range",                    Button,  "scalerange", 1440,  240,   615,  375,  27, "設定"},
        { 6, "Picture1",                 Picture, Window,       9480,  120,  4095, 3735,  25, ""},
        { 7, "Frame3",                   Frame,   Window,      10080, 3960,  1215, 2535,  16, "校正"},
        { 8, "cz",                       Check,   "Frame3",      120, 1560,   375,  255,  24, "z"},
        { 9, "cy",                       Check,   "Frame3",      120, 1080,   375,  375,  23, "y"},
        {10, "cx",                       Check,   "Frame3",      120,  840,   375,  255,  22, "x"},
        {11, "kouseioff",                Button,  "Frame3",      120, 1920,   975,  495,  18, "校正解除"},
        {12, "kousei",                   Button,  "Frame3",      120,  240,   975,  495,  17, "校正設定"},
        {13, "calz",                     Label,   "Frame3",      600, 1560,   495,  255,  21, "0"},
        {14, "caly",                     Label,   "Frame3",      600, 1200,   495,  255,  20, "0"},
        {15, "calx",                     Label,   "Frame3",      600,  840,   495,  255,  19, "0"},
        {16, "Frame2",                   Frame,   Window,      11400, 5760,  2175,  735,  12, "時間分解能"},
        {17, "timereso2",                Combo,   "Frame2",      120,  240,   975,  300,  15, "100", {"10", "20", "50", "70", "100", "200", "300"}},
        {18, "time",                     Button,  "Frame2",     1440,  240,   615,  375,  14, "設定"},
        {19, "Label8",                   Label,   "Frame2",     1080,  360,   375,  255,  13, "ms"},
        {20, "Frame1",                   Frame,   Window,      10200, 6600,  3375, 2775,   2, "加速度"},
        {21, "bz",                       Button,  "Frame1",     2400, 1920,   495,  495,  33, "z"},
        {22, "by",                       Button,  "Frame1",     2400, 1080,   495,  495,  32, "y"},
        {23, "bx",                       Button,  "Frame1",     2400,  240,   495,  495,  31, "x"},
        {24, "Label7",                   Label,   "Frame1",     2400, 2400,   585,  240,  11, "m/s2"},
        {25, "Label2",                   Label,   "Frame1",     2400, 1560,   585,  240,  10, "m/s2"},
        {26, "Label1",                   Label,   "Frame1",     2400,  720,   585,  240,   9, "m/s2"},
        {27, "Label6",                   Label,   "Frame1",      240, 1920,   255,  615,   8, "z"},
        {28, "Label5",                   Label,   "Frame1",      240, 1080,   255,  615,   7, "y"},
        {29, "Label4",                   Label,   "Frame1",      240,  360,   255,  495,   6, "x"},
        {30, "zlbl",                     Label,   "Frame1",      720, 1920,  1575,  735,   5, "0"},
        {31, "ylbl",                     Label,   "Frame1",      720, 1080,  1575,  735,   4, "0"},
        {32, "xlbl",                     Label,   "Frame1",      720,  240,  1575,  735,   3, "0"},
        {33, "cmdContinuous",            Button,  Window,      11400, 3960,  1215,  615,   1, "Start"},
        {34, "List1",                    List,    Window,       9480, 5640,   555, 3690,   0, ""},
        {35, "tmrContinuousDataCollect", Timer,   Window,          0,    0,     0,    0, NoTab, ""},
        {36, "totalac",                  Label,   Window,      12720, 4560,   855,  375,  29, "0"},
        {37, "Shape2",                   Shape,   Window,       6300, 5400,   495,  615, NoTab, ""},
        {38, "Shape1",                   Shape,   Window,       2880, 3720,   495,  615, NoTab, ""},
    };

    // Graphical buttons show their back colour, standard ones the plain face.
    // The mask settings only matter for a button picture, and none has one.
    layout.styles = {
        {.controls = {"save"}, .font = Gothic(9, 700, 128), .backColor = SystemColor(rt::SysColor::ScrollBar),
         .buttonStyle = ButtonStyle::Graphical, .maskColor = SystemColor(rt::SysColor::Menu), .useMaskColor = true},
        {.controls = {"hanten"}, .font = Gothic(12, 700, 128), .buttonStyle = ButtonStyle::Standard},
        {.controls = {"Picture1"}, .backColor = kGrey},
        {.controls = {"cx", "cy", "cz"}, .value = rt::CheckBox::Checked},
        {.controls = {"calx", "caly", "calz"}, .alignment = Alignment::Right, .border = BorderStyle::FixedSingle},
        {.controls = {"Frame1"}, .font = Gothic(12, 400, 0), .backColor = kWhite},
        {.controls = {"bx"}, .font = TimesBoldItalic(21.75), .backColor = kWhite, .buttonStyle = ButtonStyle::Graphical,
         .maskColor = SystemColor(rt::SysColor::InactiveBorder), .useMaskColor = true},
        {.controls = {"bz"}, .font = TimesBoldItalic(21.75), .backColor = kWhite, .buttonStyle = ButtonStyle::Graphical,
         .maskColor = SystemColor(rt::SysColor::ActiveBorder), .useMaskColor = true},
        {.controls = {"by"}, .font = TimesBoldItalic(18), .backColor = kWhite, .buttonStyle = ButtonStyle::Graphical,
         .useMaskColor = true},
        {.controls = {"Label1"}, .font = Gothic(12, 700, 128), .backColor = kWhite, .foreColor = Rgb(0, 0, 64), .autoSize = true},
        {.controls = {"Label2"}, .font = Gothic(12, 700, 128), .backColor = kWhite, .foreColor = kRed, .autoSize = true},
        {.controls = {"Label7"}, .font = Gothic(12, 700, 128), .backColor = kWhite, .foreColor = kDarkGreen, .autoSize = true},
        {.controls = {"Label4"}, .font = TimesBoldItalic(24), .backColor = kWhite, .foreColor = Rgb(0, 0, 128)},
        {.controls = {"Label5"}, .font = TimesBoldItalic(24), .backColor = kWhite, .foreColor = kRed},
        {.controls = {"Label6"}, .font = TimesBoldItalic(24), .backColor = kWhite, .foreColor = kDarkGreen},
        {.controls = {"xlbl"}, .font = Gothic(36, 400, 128), .backColor = SystemColor(rt::SysColor::InactiveBorder),
         .alignment = Alignment::Right, .border = BorderStyle::FixedSingle},
        {.controls = {"ylbl", "zlbl"}, .font = Gothic(36, 400, 128), .alignment = Alignment::Right,
         .border = BorderStyle::FixedSingle},
        {.controls = {"cmdContinuous"}, .font = Gothic(21.75, 700, 128), .backColor = kGrey,
         .buttonStyle = ButtonStyle::Standard},
        {.controls = {"List1"}, .font = Gothic(8.25, 400, 128)},
        {.controls = {"totalac"}, .font = Gothic(15.75, 700, 128), .alignment = Alignment::Right,
         .border = BorderStyle::None},
        // A circle filled with its back colour, opaque.
        {.controls = {"Shape1", "Shape2"}, .backColor = kRed, .shape = rt::Shape::Kind::Circle, .fillColor = kRed,
         .fillOpaque = true},
    };
    // The styles are complete at this point. They hold only settings that a control states for
    // itself; one without an entry, such as scale1 or time, has nothing recorded beyond its row.
    // No control is named in two entries, so their order does not matter. Inside an entry the
    // order does matter: designated initialisers must follow the declaration order of the fields,
    // and a setting added out of turn does not compile. The text of each combo box is also one of
    // its items, which should stay so when the items change.
    return layout;
}

}  // namespace

// Every caller gets the same object, and gets it const, so a reference may be kept for as long as
// the program runs.
const rt::FormLayout& FrmMainLayout() {
    // Built on the first call; the language makes that initialisation happen once even when
    // threads race for it. Should MakeLayout throw, the next call tries again.
    static const rt::FormLayout layout = MakeLayout();
    return layout;
}

}  // namespace resources
