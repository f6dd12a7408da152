// The decoding and display sequence: the report bytes into List1, the three
// acceleration bytes into values, the two markers and the magnitude.
//
// Every step is a 64-bit IEEE operation in the order written here; the build
// forbids fused multiply-add and x87 intermediates, because the floors below
// depend on the last bit (byte 126 on x shows 0.8 where exact arithmetic
// gives 0.7). The labels are the store of the values: the markers and the
// magnitude read the shown texts back.
#include <cmath>

#include "monitor/frmMain.h"
#include "runtime/conversions.h"

namespace {

// 28 counts make 9.8 m/s² on x and y, 30 counts on z. The counts are
// divided by 10 here, so that the quotient is in tenths of m/s², the step the
// floor below rounds to.
constexpr double kCountsScale = 9.8;
constexpr double kXYCountsOver10 = 2.8;  // 28 / 10
constexpr double kZCountsOver10 = 3.0;   // 30 / 10
constexpr double kTenths = 10;

std::string HexLine(std::uint8_t byte) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string{' ', digits[byte >> 4], digits[byte & 0x0F]};
}

// x and y: 28 counts make 9.8 m/s²; the offset is added and the sign taken negated.
double AxisValueXY(std::uint8_t b, double cal, std::int16_t s) {
    const double d = static_cast<double>(b) - 128;
    const double t = (d * kCountsScale) / kXYCountsOver10;
    const double u = cal * kTenths + t;
    const double v = std::floor(u);
    return (v * static_cast<double>(-s)) / kTenths;
}

// z: 30 counts make 9.8 m/s²; the offset is subtracted and the sign taken as it is.
double AxisValueZ(std::uint8_t b, double cal, std::int16_t s) {
    const double d = static_cast<double>(b) - 128;
    const double t = (d * kCountsScale) / kZCountsOver10;
    const double u = t - cal * kTenths;
    const double v = std::floor(u);
    return (v * static_cast<double>(s)) / kTenths;
}

}  // namespace

void frmMain::DecodeAndShow(const std::uint8_t* buffer, std::size_t n) {
    List1.Clear();
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 4) DecodeX(buffer[i]);
        if (i == 3) DecodeY(buffer[i]);
        if (i == 5) DecodeZ(buffer[i]);
        List1.AddItem(HexLine(buffer[i]));
    }
    ShowMagnitude();
    if (recordState == -1) RecordSample();
}

void frmMain::DecodeX(std::uint8_t b) {
    xlbl.SetCaption(rt::NumberToText(AxisValueXY(b, rt::LabelNumber(calx.Caption()), axisSign)));
    const double k = plotScale;
    Shape1.SetTop(static_cast<float>(3710 - rt::LabelNumber(xlbl.Caption()) * k));
}

void frmMain::DecodeY(std::uint8_t b) {
    ylbl.SetCaption(rt::NumberToText(AxisValueXY(b, rt::LabelNumber(caly.Caption()), axisSign)));
    const double k = plotScale;
    Shape1.SetLeft(static_cast<float>(rt::LabelNumber(ylbl.Caption()) * k + 2880));
    Shape2.SetLeft(static_cast<float>(rt::LabelNumber(ylbl.Caption()) * k + 6300));
}

void frmMain::DecodeZ(std::uint8_t b) {
    zlbl.SetCaption(rt::NumberToText(AxisValueZ(b, rt::LabelNumber(calz.Caption()), axisSign)));
    const double k = plotScale;
    Shape2.SetTop(static_cast<float>(5400 - rt::LabelNumber(zlbl.Caption()) * k));
}

void frmMain::ShowMagnitude() {
    const double x = rt::LabelNumber(xlbl.Caption());
    const double y = rt::LabelNumber(ylbl.Caption());
    const double z = rt::LabelNumber(zlbl.Caption());
    const double p = y * y + x * x;
    const double c = z * z + p;
    const double m = std::floor(std::sqrt(c) * kTenths) / kTenths;
    totalac.SetCaption(rt::NumberToText(m));
}
