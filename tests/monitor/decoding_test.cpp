// The decoding and display sequence on delivered reports: the worked cases
// where 64-bit rounding decides the last digit, calibration, sign, scale.
#include <gtest/gtest.h>

#include <vector>

#include "monitor/frmMain.h"
#include "support/locale_scope.h"

namespace {

// One report with the four label texts it must produce. The trailing fields default to normal sign
// and no calibration, so most rows leave them out; a row that sets calz must also spell out sign
// and calx.
struct DecodeCase {
    const char* name;
    std::vector<std::uint8_t> report;
    const char* x;
    const char* y;
    const char* z;
    const char* total;
    std::int16_t sign = 1;
    const char* calx = "0";
    const char* calz = "0";
};

// Takes the axes in the order they have in the report, y before x, behind three leading bytes.
// Axes(128, 126, 128) therefore moves x, not y.
std::vector<std::uint8_t> Axes(std::uint8_t y, std::uint8_t x, std::uint8_t z) { return {0x31, 0x00, 0x00, y, x, z}; }

// 128 is rest. A step is worth 9.8 / 28 = 0.35 on x and y, with the direction reversed, and 9.8 /
// 30 on z: x 8 is 120 steps, or 42, and z 158 is 30 steps, or 9.8. Totals follow from the shown,
// already cut values: 44.9, 44.9 and -41.9 give 76.07, shown as 76. Calibration is subtracted
// before the sign is applied, so x 126 with a stored -0.8 gives -(0.7 + 0.8) = -1.5.
const DecodeCase kCases[] = {
    {"at_rest", Axes(128, 128, 128), "0", "0", "0", "0"},
    {"all_zero_buffer", std::vector<std::uint8_t>(6, 0), "44.9", "44.9", "-41.9", "76"},
    {"x_126_floors_below_the_whole_number", Axes(128, 126, 128), "0.8", "0", "0", "0.8"},
    {"x_130", Axes(128, 130, 128), "-0.7", "0", "0", "0.7"},
    {"y_126", Axes(126, 128, 128), "0", "0.8", "0", "0.8"},
    {"y_130", Axes(130, 128, 128), "0", "-0.7", "0", "0.7"},
    {"z_38", Axes(128, 128, 38), "0", "0", "-29.5", "29.5"},
    {"z_83", Axes(128, 128, 83), "0", "0", "-14.8", "14.8"},
    {"z_53", Axes(128, 128, 53), "0", "0", "-24.5", "24.5"},
    {"xy_8", Axes(8, 8, 128), "42", "42", "0", "59.3"},
    {"xy_18", Axes(18, 18, 128), "38.5", "38.5", "0", "54.4"},
    {"xy_46", Axes(46, 46, 128), "28.7", "28.7", "0", "40.5"},
    {"xy_48", Axes(48, 48, 128), "28", "28", "0", "39.5"},
    {"xy_68", Axes(68, 68, 128), "21", "21", "0", "29.6"},
    {"xy_88", Axes(88, 88, 128), "14", "14", "0", "19.7"},
    {"xy_98", Axes(98, 98, 128), "10.5", "10.5", "0", "14.8"},
    {"xy_108", Axes(108, 108, 128), "7", "7", "0", "9.8"},
    {"xy_118", Axes(118, 118, 128), "3.5", "3.5", "0", "4.9"},
    {"all_255", Axes(255, 255, 255), "-44.4", "-44.4", "41.4", "75.2"},
    {"z_158_is_one_g", Axes(128, 128, 158), "0", "0", "9.8", "9.8"},
    {"calibrated_x_reads_zero", Axes(128, 126, 128), "0", "0", "0", "0", 1, "0.8"},
    {"calibrated_x_at_rest", Axes(128, 128, 128), "-0.8", "0", "0", "0.8", 1, "0.8"},
    {"z_160", Axes(128, 128, 160), "0", "0", "10.4", "10.4"},
    {"calibrated_z_reads_zero", Axes(128, 128, 160), "0", "0", "0", "0", 1, "0", "10.4"},
    {"calibrated_z_at_rest", Axes(128, 128, 128), "0", "0", "-10.4", "10.4", 1, "0", "10.4"},
    {"inverted_x_126", Axes(128, 126, 128), "-0.8", "0", "0", "0.8", -1},
    {"inverted_z_38", Axes(128, 128, 38), "0", "0", "29.5", "29.5", -1},
    {"inverted_at_rest", Axes(128, 128, 128), "0", "0", "0", "0", -1},
    {"inverted_calibration_does_not_cancel", Axes(128, 126, 128), "-1.5", "0", "0", "1.5", -1, "-0.8"},
    {"other_report_id", {0x3F, 0x12, 0x34, 126, 126, 38}, "0.8", "0.8", "-29.5", "29.5"},
};

class DecodingTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodingTest, ShowsTheValuesAndTheMagnitude) {
    const DecodeCase& c = GetParam();
    frmMain frm;
    frm.Form().Load();
    // Sign and calibration are set after Load, so nothing Load sets up can replace them, and
    // before decoding, which uses them.
    frm.axisSign = c.sign;
    frm.calx.SetCaption(c.calx);
    frm.calz.SetCaption(c.calz);
    frm.DecodeAndShow(c.report.data(), c.report.size());
    EXPECT_EQ(frm.xlbl.Caption(), c.x);
    EXPECT_EQ(frm.ylbl.Caption(), c.y);
    EXPECT_EQ(frm.zlbl.Caption(), c.z);
    EXPECT_EQ(frm.totalac.Caption(), c.total);
}

INSTANTIATE_TEST_SUITE_P(Reports, DecodingTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each byte becomes a space and two digits, with a leading zero where needed. The seventh byte
// shows that the list covers the whole report, not only the bytes that hold the axes.
TEST(Decoding, ListsEveryByteInUpperCaseHex) {
    frmMain frm;
    frm.Form().Load();
    const std::vector<std::uint8_t> report = {0x31, 0x0A, 0x00, 0xFF, 0x80, 0x9E, 0x01};
    frm.DecodeAndShow(report.data(), report.size());
    EXPECT_EQ(frm.List1.Lines(), (std::vector<std::string>{" 31", " 0A", " 00", " FF", " 80", " 9E", " 01"}));
    // Same buffer, smaller size: the length passed in decides what is listed, and the new list
    // replaces the old one instead of growing it.
    frm.DecodeAndShow(report.data(), 2);
    EXPECT_EQ(frm.List1.Lines(), (std::vector<std::string>{" 31", " 0A"}));
}

// Places are floats to match LeftF and TopF, and are compared exactly.
struct MarkerCase {
    const char* name;
    std::vector<std::uint8_t> report;
    std::int16_t scale;
    float shape1Left, shape1Top, shape2Left, shape2Top;
};

// With the shown values, Shape1 stands at 2880 + y * scale and 3710 - x * scale, Shape2 at 6300 +
// y * scale and 5400 - z * scale. The all-zero report shows x and y as 44.9 and z as -41.9, so at
// scale 100 Shape1 goes to 7370, -780 and Shape2 to 10790, 9590. Nothing holds a marker at the
// window's edge: the negative top is expected.
const MarkerCase kMarkers[] = {
    {"rest_is_10_twips_above_the_stored_top", Axes(128, 128, 128), 100, 2880, 3710, 6300, 5400},
    {"all_zero_buffer", std::vector<std::uint8_t>(6, 0), 100, 7370, -780, 10790, 9590},
    {"one_g_on_z", Axes(128, 128, 158), 100, 2880, 3710, 6300, 4420},
    {"scale_zero_stays_at_rest", std::vector<std::uint8_t>(6, 0), 0, 2880, 3710, 6300, 5400},
    {"negative_scale_moves_against_the_axes", Axes(128, 128, 158), -100, 2880, 3710, 6300, 6380},
    {"doubled_scale", Axes(126, 126, 128), 200, 3040, 3550, 6460, 5400},
};

class MarkerTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerTest, PlacesBothMarkersAs32BitFloats) {
    const MarkerCase& c = GetParam();
    frmMain frm;
    frm.Form().Load();
    frm.plotScale = c.scale;
    frm.DecodeAndShow(c.report.data(), c.report.size());
    EXPECT_EQ(frm.Shape1.LeftF(), c.shape1Left);
    EXPECT_EQ(frm.Shape1.TopF(), c.shape1Top);
    EXPECT_EQ(frm.Shape2.LeftF(), c.shape2Left);
    EXPECT_EQ(frm.Shape2.TopF(), c.shape2Top);
}

INSTANTIATE_TEST_SUITE_P(Reports, MarkerTest, testing::ValuesIn(kMarkers),
                         [](const auto& info) { return std::string(info.param.name); });

// The first report fills all three axes, so values that are kept can be told from values never
// set. The second has four bytes and so reaches only y, at index 3.
TEST(Decoding, AShortBufferSkipsTheAxesItLacks) {
    frmMain frm;
    frm.Form().Load();
    const auto first = Axes(128, 126, 158);
    frm.DecodeAndShow(first.data(), first.size());
    ASSERT_EQ(frm.xlbl.Caption(), "0.8");
    // These depend on x and z, which the short report lacks: 3710 - 80 = 3630 and 5400 - 980 =
    // 4420 from the first report.
    const float shape1Top = frm.Shape1.TopF(), shape2Top = frm.Shape2.TopF();

    const std::vector<std::uint8_t> four = {0x31, 0x00, 0x00, 126};
    frm.DecodeAndShow(four.data(), four.size());
    EXPECT_EQ(frm.ylbl.Caption(), "0.8");
    // y alone moves both markers sideways: 2880 + 0.8 * 100.
    EXPECT_EQ(frm.Shape1.LeftF(), 2960.0f);
    EXPECT_EQ(frm.Shape2.LeftF(), 6380.0f);
    EXPECT_EQ(frm.xlbl.Caption(), "0.8");  // kept
    EXPECT_EQ(frm.zlbl.Caption(), "9.8");  // kept
    EXPECT_EQ(frm.Shape1.TopF(), shape1Top);
    EXPECT_EQ(frm.Shape2.TopF(), shape2Top);
    EXPECT_EQ(frm.totalac.Caption(), "9.8");  // sqrt(0.64 + 0.64 + 96.04) = 9.865
    EXPECT_EQ(frm.List1.Lines().size(), 4u);
}

TEST(Decoding, CommaLocaleWritesAndReadsTheLabels) {
    // Declared before the form, so the comma is in force from Load on and the form is destroyed
    // first.
    LocaleScope comma(",");
    frmMain frm;
    frm.Form().Load();
    const std::vector<std::uint8_t> zeros(6, 0);
    frm.DecodeAndShow(zeros.data(), zeros.size());
    EXPECT_EQ(frm.xlbl.Caption(), "44,9");
    EXPECT_EQ(frm.zlbl.Caption(), "-41,9");
    EXPECT_EQ(frm.totalac.Caption(), "76");
    // 3710 - 44.9 * 100. A value cut off at the comma, 44, would give -690.
    EXPECT_EQ(frm.Shape1.TopF(), -780.0f);
    // Calibration is read back from the label's text, so "0,8" must count as 0.8 for x 126 to show
    // 0.
    frm.calx.SetCaption("0,8");
    const auto x126 = Axes(128, 126, 128);
    frm.DecodeAndShow(x126.data(), x126.size());
    EXPECT_EQ(frm.xlbl.Caption(), "0");
}

}  // namespace
