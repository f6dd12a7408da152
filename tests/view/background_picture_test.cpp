// The background picture as compiled into the view, pixel by pixel where the
// drawing fixes it.
#include <QImage>
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/qt/qt_form_view.h"

namespace {

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kNavy(0, 0, 128), kAxisRed(255, 51, 51), kRed(255, 0, 0),
    kGreen(0, 128, 0), kLightGrey(230, 230, 230);

class BackgroundPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A view registers the compiled-in pictures.
        rt::Form form("f");
        rtqt::QtFormView view(form);
        picture = QImage(":/accelmon/background.png").convertToFormat(QImage::Format_RGB32);
    }
    static QColor At(int c, int r) { return picture.pixelColor(c, r); }
    static QImage picture;
};
QImage BackgroundPicture::picture;

TEST_F(BackgroundPicture, SizeAndFrame) {
    ASSERT_EQ(picture.size(), QSize(626, 626));
    for (int i = 0; i <= 624; ++i) {
        EXPECT_EQ(At(i, 0), kBlack) << i;
        EXPECT_EQ(At(i, 624), kBlack) << i;
        EXPECT_EQ(At(0, i), kBlack) << i;
        EXPECT_EQ(At(624, i), kBlack) << i;
    }
    for (int i = 0; i <= 625; ++i) {
        EXPECT_EQ(At(i, 625), kWhite) << i;
        EXPECT_EQ(At(625, i), kWhite) << i;
    }
    EXPECT_EQ(At(1, 1), kWhite);
    EXPECT_EQ(At(623, 623), kWhite);
}

// An axis: its line from the start to the arrowhead, the arrowhead's rows
// (or columns) with their exact extents, and nothing past either end.
struct AxisRow {
    const char* name;
    bool upright;
    int line, from, tip;
    int headLength, before, after;
    QColor colour;
    int crossing;  // where the other axis of the view lies over this one; -1: none
};

// Test names show the row name, not the row's bytes.
void PrintTo(const AxisRow& row, std::ostream* os) { *os << row.name; }

class Axis : public BackgroundPicture, public ::testing::WithParamInterface<AxisRow> {
protected:
    // (along, across) to (column, row).
    static QColor On(const AxisRow& a, int along, int across) {
        return a.upright ? At(across, along) : At(along, across);
    }
};

TEST_P(Axis, LineAndArrowhead) {
    const AxisRow& a = GetParam();
    const int step = a.tip < a.from ? -1 : 1;
    const int headBase = a.tip - step * (a.headLength - 1);
    for (int p = a.from; p != headBase; p += step)
        if (p != a.crossing) {
            EXPECT_EQ(On(a, p, a.line), a.colour) << "line at " << p;
        }
    EXPECT_NE(On(a, a.from - step, a.line), a.colour) << "before the start";
    EXPECT_NE(On(a, a.tip + step, a.line), a.colour) << "past the tip";
    // The tip is one pixel; the base spans exactly its extent.
    EXPECT_EQ(On(a, a.tip, a.line), a.colour);
    EXPECT_NE(On(a, a.tip, a.line - 1), a.colour);
    EXPECT_NE(On(a, a.tip, a.line + 1), a.colour);
    for (int q = a.line - a.before; q <= a.line + a.after; ++q) EXPECT_EQ(On(a, headBase, q), a.colour) << q;
    EXPECT_NE(On(a, headBase, a.line - a.before - 1), a.colour);
    EXPECT_NE(On(a, headBase, a.line + a.after + 1), a.colour);
    // Nothing of the head outside its box, and the head filled inside its outline.
    for (int p = a.tip; p != headBase - step; p -= step) {
        EXPECT_NE(On(a, p, a.line - a.before - 1), a.colour) << p;
        EXPECT_NE(On(a, p, a.line + a.after + 1), a.colour) << p;
    }
    EXPECT_NE(On(a, headBase - step, a.line - 1), a.colour) << "the head ends at its base";
}

INSTANTIATE_TEST_SUITE_P(
    Axes, Axis,
    ::testing::Values(AxisRow{"TopX", true, 208, 472, 77, 16, 5, 5, QColor(0, 0, 128), 265},
                      AxisRow{"TopY", false, 265, 76, 358, 17, 5, 4, QColor(255, 51, 51), -1},
                      AxisRow{"EndZ", true, 435, 529, 247, 16, 5, 4, QColor(0, 128, 0), 378},
                      AxisRow{"EndY", false, 378, 321, 566, 17, 5, 5, QColor(255, 0, 0), -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackgroundPicture, TheAxisAcrossLiesOverTheUprightOneAtTheOrigins) {
    EXPECT_EQ(At(208, 265), kAxisRed);
    EXPECT_EQ(At(435, 378), kRed);
    // The upright axes run unbroken over the drawings they cross.
    EXPECT_EQ(At(208, 189), kNavy);  // the body's top edge
    EXPECT_EQ(At(208, 420), kNavy);  // through the word "Wii"
    EXPECT_EQ(At(208, 441), kNavy);  // the body's bottom edge
    EXPECT_EQ(At(435, 364), kGreen);  // the end view's top edge
}

struct LetterRow {
    const char* name;
    int c0, c1, r0, r1;
    QColor colour;
    int skipColumn;  // an axis line crossing the box; -1: none
};

void PrintTo(const LetterRow& row, std::ostream* os) { *os << row.name; }

class Letter : public BackgroundPicture, public ::testing::WithParamInterface<LetterRow> {};

// Every smoothed pixel of the letter lies in its box, the letter touches
// each side of the box, and its solid pixels have the letter's colour.
TEST_P(Letter, FillsExactlyItsBox) {
    const LetterRow& l = GetParam();
    const int margin = 5;
    bool left = false, right = false, top = false, bottom = false, solid = false;
    for (int r = l.r0 - margin; r <= l.r1 + margin; ++r)
        for (int c = l.c0 - margin; c <= l.c1 + margin; ++c) {
            if (c == l.skipColumn) continue;
            const QColor p = At(c, r);
            if (p == kWhite) continue;
            EXPECT_TRUE(c >= l.c0 && c <= l.c1 && r >= l.r0 && r <= l.r1) << "outside its box at " << c << "," << r;
            left = left || c == l.c0;
            right = right || c == l.c1;
            top = top || r == l.r0;
            bottom = bottom || r == l.r1;
            solid = solid || p == l.colour;
        }
    EXPECT_TRUE(left && right && top && bottom) << left << right << top << bottom;
    EXPECT_TRUE(solid);
}

INSTANTIATE_TEST_SUITE_P(Letters, Letter,
                         ::testing::Values(LetterRow{"TopX", 223, 237, 72, 82, QColor(0, 0, 128), -1},
                                           LetterRow{"TopY", 347, 360, 225, 240, QColor(255, 0, 0), -1},
                                           LetterRow{"EndZ", 451, 461, 225, 237, QColor(0, 128, 0), -1},
                                           LetterRow{"EndY", 563, 576, 338, 353, QColor(255, 0, 0), -1},
                                           LetterRow{"Wii", 195, 226, 412, 428, QColor(0, 0, 0), 208}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FillRow {
    const char* name;
    int c, r;
    QColor colour;
};

void PrintTo(const FillRow& row, std::ostream* os) { *os << row.name; }

class Fill : public BackgroundPicture, public ::testing::WithParamInterface<FillRow> {};

TEST_P(Fill, Colour) { EXPECT_EQ(At(GetParam().c, GetParam().r), GetParam().colour); }

INSTANTIATE_TEST_SUITE_P(
    Fills, Fill,
    ::testing::Values(FillRow{"BodyInside", 175, 300, kWhite},
                      FillRow{"BodyLeftEdge", 170, 300, kBlack},
                      FillRow{"BodyTopEdge", 230, 189, kBlack},
                      FillRow{"LightRedCircle", 191, 206, QColor(255, 128, 128)},
                      FillRow{"LightRedCircleLeftmost", 185, 206, kBlack},
                      FillRow{"LeftOfLightRedCircle", 184, 206, kWhite},
                      FillRow{"CrossUpright", 210, 222, kLightGrey},
                      FillRow{"CrossAcross", 194, 236, kLightGrey},
                      FillRow{"CrossAcrossEnd", 228, 236, kBlack},
                      FillRow{"LargeCircle", 214, 280, kLightGrey},
                      FillRow{"LeftSmallCircle", 186, 328, kLightGrey},
                      FillRow{"LightCyanCircle", 211, 328, QColor(204, 255, 255)},
                      FillRow{"RightSmallCircle", 234, 328, kLightGrey},
                      FillRow{"UpperCircle", 213, 366, kLightGrey},
                      FillRow{"LowerCircle", 213, 390, kLightGrey},
                      FillRow{"Cable", 212, 480, kLightGrey},
                      FillRow{"CableBottom", 212, 510, kBlack},
                      FillRow{"EndBody", 410, 372, kWhite},
                      FillRow{"EndBodyRightEdge", 472, 380, kBlack},
                      FillRow{"BarLeftEnd", 417, 360, QColor(230, 230, 255)},
                      FillRow{"BarLeftEndLast", 426, 363, QColor(230, 230, 255)},
                      FillRow{"BarMiddle", 430, 361, kWhite},
                      FillRow{"BarRightEnd", 453, 363, QColor(230, 230, 255)},
                      FillRow{"BarTop", 420, 359, kBlack},
                      FillRow{"Block", 440, 420, kLightGrey},
                      FillRow{"BlockBottom", 440, 435, kBlack},
                      FillRow{"BelowBlock", 440, 436, kWhite}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
