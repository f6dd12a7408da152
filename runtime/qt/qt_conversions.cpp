/*
 * Converts model values to Qt ones: twips to pixels, stored colours to QColor, and font
 * descriptions to pixel-sized QFonts.
 */
#include "runtime/qt/qt_conversions.h"

#include <QString>
#include <QStringList>
#include <cmath>

namespace rtqt {

namespace {

// Faces with the metrics and scripts of the Windows fonts the layout asks
// for, best first. On Windows the real faces exist and win.
void InstallSubstitutions() {
    // The static initialiser runs once per process, so later calls add no duplicate substitutions.
    static const bool installed = [] {
        const QStringList gothic = {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "VL PGothic", "TakaoPGothic",
                                    "Droid Sans Japanese"};
        QFont::insertSubstitutions(QString::fromUtf8("ＭＳ Ｐゴシック"), gothic);
        QFont::insertSubstitutions("MS PGothic", gothic);
        QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"});
        return true;
    }();
    (void)installed;
}

}  // namespace

// Rounds to nearest: 22 twips give 1 pixel, 23 give 2.
int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QRect TwipsToRect(double left, double top, std::int32_t width, std::int32_t height) {
    // Each value is rounded separately, so left 8 and width 8 give 1 and 1, a right edge at 2,
    // though 16 twips alone round to 1.
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QColor ToQColor(rt::Color stored) {
    const rt::Color c = rt::ResolveColor(stored);
    return QColor(rt::RedOf(c), rt::GreenOf(c), rt::BlueOf(c));
}

QFont ToQFont(const rt::Font& font) {
    InstallSubstitutions();
    QFont q(QString::fromStdString(font.name));
    q.setPixelSize(font.Pixels());
    // The number passes through unscaled, so the model's weight must already be on Qt's scale.
    q.setWeight(static_cast<QFont::Weight>(font.weight));
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikethrough);
    return q;
}

}  // namespace rtqt
