// What the window shows: button faces, back colours, the picture at the
// client origin and the red markers over it.
#include <QPushButton>
#include <cstdlib>

#include "runtime/qt/qt_conversions.h"
#include "tests/view/view_fixture.h"

namespace {

using WindowColours = ShownLayout;

bool Near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST_F(WindowColours, GraphicalButtonsShowTheirBackColour) {
    for (const char* name : {"save", "bx", "by", "bz"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(PixelOf(name, 4, 4), rtqt::ToQColor(form->Find(name)->BackColor()));
    }
    EXPECT_EQ(PixelOf("save", 4, 4), Qrgb(200, 200, 200));  // the scroll bar colour
    // A new back colour shows at once.
    form->Find("save")->SetBackColor(0x000000FF);
    EXPECT_EQ(PixelOf("save", 4, 4), Qrgb(255, 0, 0));
}

TEST_F(WindowColours, StandardButtonsShowThePlainFaceWhateverTheirBackColour) {
    const QColor face = rtqt::ToQColor(rt::SystemColor(rt::SysColor::BtnFace));
    for (const char* name : {"cmdContinuous", "hanten", "range", "kousei", "kouseioff", "time"}) {
        SCOPED_TRACE(name);
        const int midHeight = Widget(name)->height() / 2;
        const QColor shown = PixelOf(name, 4, midHeight);
        EXPECT_TRUE(Near(shown, face, 24)) << shown.name().toStdString();
    }
    EXPECT_FALSE(Near(PixelOf("cmdContinuous", 4, Widget("cmdContinuous")->height() / 2), Qrgb(128, 128, 128), 40));
}

struct SampleRow {
    const char* name;
    const char* control;
    int x, y;  // in the widget; negative counts from the right or bottom edge
    QColor colour;
};

// Test names show the row name, not the row's bytes.
void PrintTo(const SampleRow& row, std::ostream* os) { *os << row.name; }

class WindowSample : public ShownLayout, public ::testing::WithParamInterface<SampleRow> {};

TEST_P(WindowSample, Colour) {
    const SampleRow& s = GetParam();
    QWidget* w = Widget(s.control);
    const int x = s.x < 0 ? w->width() + s.x : s.x;
    const int y = s.y < 0 ? w->height() + s.y : s.y;
    EXPECT_EQ(PixelOf(s.control, x, y), s.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, WindowSample,
    ::testing::Values(SampleRow{"XValueInactiveBorder", "xlbl", 3, -3, QColor(244, 247, 252)},
                      SampleRow{"YValueButtonFace", "ylbl", 3, -3, QColor(240, 240, 240)},
                      SampleRow{"ZValueButtonFace", "zlbl", 3, -3, QColor(240, 240, 240)},
                      SampleRow{"ValueBorder", "xlbl", 0, 5, QColor(0, 0, 0)},
                      SampleRow{"CalibrationBorder", "calx", 0, 5, QColor(0, 0, 0)},
                      SampleRow{"AccelerationFrameWhite", "Frame1", 112, 180, QColor(255, 255, 255)},
                      SampleRow{"LetterLabelWhite", "Label4", 1, 1, QColor(255, 255, 255)},
                      SampleRow{"PictureBoxGrey", "Picture1", 100, 100, QColor(128, 128, 128)},
                      SampleRow{"CalibrationFrameFace", "Frame3", 5, -5, QColor(240, 240, 240)},
                      SampleRow{"TotalNoBorder", "totalac", 0, -1, QColor(240, 240, 240)},
                      SampleRow{"ListWhite", "List1", 10, 10, QColor(255, 255, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowColours, LabelTextColours) {
    const std::vector<std::pair<const char*, QColor>> rows = {
        {"Label1", Qrgb(0, 0, 64)}, {"Label2", Qrgb(255, 0, 0)}, {"Label7", Qrgb(0, 64, 0)},
        {"Label4", Qrgb(0, 0, 128)}, {"Label5", Qrgb(255, 0, 0)}, {"Label6", Qrgb(0, 64, 0)}};
    for (const auto& [name, colour] : rows) {
        SCOPED_TRACE(name);
        const QImage shown = Widget(name)->grab().toImage();
        bool found = false;
        for (int y = 0; y < shown.height() && !found; ++y)
            for (int x = 0; x < shown.width() && !found; ++x) found = shown.pixelColor(x, y) == colour;
        EXPECT_TRUE(found) << "no pixel of the text colour";
    }
}

TEST_F(WindowColours, PictureAtTheOriginPixelForPixelAndBackColourBeside) {
    const QImage picture = QImage(":/accelmon/background.png").convertToFormat(QImage::Format_RGB32);
    const QImage shot = view->GrabClientArea().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(908, 629));
    const QRect marker1 = view->WidgetOf("Shape1")->geometry(), marker2 = view->WidgetOf("Shape2")->geometry();
    int differing = 0;
    for (int r = 0; r < 626; ++r)
        for (int c = 0; c < 626; ++c)
            if (!marker1.contains(c, r) && !marker2.contains(c, r) && shot.pixel(c, r) != picture.pixel(c, r))
                ++differing;
    EXPECT_EQ(differing, 0);
    const QColor scrollbar(200, 200, 200);
    EXPECT_EQ(shot.pixelColor(700, 627), scrollbar);  // the strip below the picture
    EXPECT_EQ(shot.pixelColor(300, 628), scrollbar);
    EXPECT_EQ(shot.pixelColor(629, 300), scrollbar);  // between the picture and the controls
}

TEST_F(WindowColours, MarkersAreRedCirclesCentredInTheirBoxes) {
    const QImage shot = view->GrabClientArea();
    const QImage picture(":/accelmon/background.png");
    // Shape1: box 192..224 x 248..288; the circle is 33 pixels across, 4 rows
    // of the box above and below it show the picture.
    EXPECT_EQ(view->WidgetOf("Shape1")->geometry(), QRect(192, 248, 33, 41));
    EXPECT_EQ(shot.pixelColor(208, 268), Qrgb(255, 0, 0));  // centre
    EXPECT_EQ(shot.pixelColor(193, 268), Qrgb(255, 0, 0));  // left side
    EXPECT_EQ(shot.pixelColor(208, 254), Qrgb(255, 0, 0));  // top
    EXPECT_EQ(shot.pixelColor(208, 249), picture.pixelColor(208, 249));
    EXPECT_EQ(shot.pixelColor(208, 287), picture.pixelColor(208, 287));
    EXPECT_EQ(shot.pixelColor(194, 251), picture.pixelColor(194, 251));  // a corner of the box
    // Shape2's centre lies on picture pixel (436, 380).
    EXPECT_EQ(view->WidgetOf("Shape2")->geometry(), QRect(420, 360, 33, 41));
    EXPECT_EQ(shot.pixelColor(436, 380), Qrgb(255, 0, 0));
}

// The runtime draws the markers on the window's own surface: where one
// moves under a control, the control covers it.
TEST_F(WindowColours, MarkersPassUnderTheControls) {
    const QRect button = view->WidgetOf("cmdContinuous")->geometry();
    const QImage before = view->GrabClientArea().copy(button);
    // Shape1's circle centred on the button (its box is 33 by 41 pixels).
    auto& marker = form->Get<rt::Shape>("Shape1");
    marker.SetLeft(static_cast<float>((button.center().x() - 16) * 15));
    marker.SetTop(static_cast<float>((button.center().y() - 20) * 15));
    QApplication::processEvents();
    ASSERT_TRUE(view->WidgetOf("Shape1")->geometry().intersects(button));
    EXPECT_EQ(view->GrabClientArea().copy(button), before);
    // Beside the controls it shows: half over the picture's right edge.
    marker.SetLeft(static_cast<float>((626 - 16) * 15));
    marker.SetTop(3720);
    QApplication::processEvents();
    EXPECT_EQ(view->GrabClientArea().pixelColor(620, 268), Qrgb(255, 0, 0));
}

}  // namespace
