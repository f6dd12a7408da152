/*
 * Paints the window's background at fixed pixel positions: a white ground and a frame, then the
 * remote from above and from its end, then the axes and their letters. Boxes are written as first
 * column, last column, first row, last row, with both ends included. Each step paints over the
 * ones before it, so the order of calls decides what lies on top. The coordinates are independent
 * numbers, and moving one part means moving its neighbours by hand.
 */
#include "resources/generate/background.h"

#include <QFont>
#include <QFontInfo>
#include <stdexcept>

#include "resources/generate/fitted_text.h"
#include "resources/generate/raster.h"

namespace picture {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kLightGrey(230, 230, 230);
const QColor kLightRed(255, 128, 128);
const QColor kLightCyan(204, 255, 255);
const QColor kBlueGrey(230, 230, 255);
const QColor kNavy(0, 0, 128);
const QColor kAxisRed(255, 51, 51);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// Qt quietly substitutes another font for a missing one. QFontInfo reports the family really
// chosen, so comparing it turns a substitution into an error instead of a different picture.
// NoFontMerging likewise keeps single glyphs from being borrowed from other fonts.
QFont RequireFont(const QString& family, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(64);  // large, so the outline keeps its shape when squeezed into a few pixels
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != family)
        throw std::runtime_error("font " + family.toStdString() + " is not installed");
    return font;
}

void DrawFrame(QImage& image) {
    // The frame runs along pixels 0 and 624, so row and column 625 of the 626 stay white.
    FillBox(image, {0, 624, 0, 0}, kBlack);
    FillBox(image, {0, 624, 624, 624}, kBlack);
    FillBox(image, {0, 0, 0, 624}, kBlack);
    FillBox(image, {624, 624, 0, 624}, kBlack);
}

// Fills the box with an ellipse, so the result is round only as far as the box is square: 185 to
// 198 by 200 to 212 is 14 by 13 pixels.
void Circle(QImage& image, Box b, QColor fill) { DrawShape(image, b, Ellipse(b), fill); }

void DrawTopView(QImage& image) {
    const Box body{170, 246, 189, 441};
    DrawShape(image, body, RoundedRect(body, 10), kWhite);
    Circle(image, {185, 198, 200, 212}, kLightRed);
    const Box upright{202, 216, 219, 253}, across{190, 228, 231, 241};
    // The two bars are joined into one shape first, and the box passed along spans both of them.
    DrawShape(image, {190, 228, 219, 253}, Union(Rect(upright), Rect(across)), kLightGrey);
    Circle(image, {198, 223, 269, 292}, kLightGrey);
    Circle(image, {180, 193, 322, 334}, kLightGrey);
    Circle(image, {203, 215, 322, 334}, kLightCyan);
    Circle(image, {228, 241, 322, 334}, kLightGrey);
    Circle(image, {200, 218, 358, 374}, kLightGrey);
    Circle(image, {200, 218, 382, 398}, kLightGrey);
    DrawFittedText(image, "Wii", RequireFont("Liberation Sans", true, false), {195, 226, 412, 428}, kBlack);
    // Starts on row 441, the last row of the body, so that the two meet.
    const Box cable{203, 215, 441, 510};
    DrawShape(image, cable, Rect(cable), kLightGrey);
}

void DrawEndView(QImage& image) {
    const Box body{397, 472, 364, 397};
    DrawShape(image, body, RoundedRect(body, 8), kWhite);
    const Box bar{416, 454, 359, 364};
    DrawShape(image, bar, Rect(bar), kWhite);
    FillBox(image, {417, 426, 360, 363}, kBlueGrey);
    FillBox(image, {443, 453, 360, 363}, kBlueGrey);
    // Overlaps the body on rows 381 to 397 and so has to be drawn after it.
    const Box block{427, 446, 381, 435};
    DrawShape(image, block, Rect(block), kLightGrey);
}

// In each view the axis across is drawn last, so it lies over the upright one.
void DrawAxes(QImage& image) {
    DrawAxis(image, {Direction::Up, 208, 472, 77, 16, 5, 5, kNavy});
    DrawAxis(image, {Direction::Right, 265, 76, 358, 17, 5, 4, kAxisRed});
    DrawAxis(image, {Direction::Up, 435, 529, 247, 16, 5, 4, kGreen});
    DrawAxis(image, {Direction::Right, 378, 321, 566, 17, 5, 5, kRed});
}

void DrawAxisLetters(QImage& image) {
    const QFont serif = RequireFont("Liberation Serif", true, true);
    DrawFittedText(image, "x", serif, {223, 237, 72, 82}, kNavy);
    DrawFittedText(image, "y", serif, {347, 360, 225, 240}, kRed);
    DrawFittedText(image, "z", serif, {451, 461, 225, 237}, kGreen);
    DrawFittedText(image, "y", serif, {563, 576, 338, 353}, kRed);
}

}  // namespace

QImage DrawBackground() {
    QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the ground must be filled before anything else.
    image.fill(kWhite);
    DrawFrame(image);
    DrawTopView(image);
    DrawEndView(image);
    DrawAxes(image);
    DrawAxisLetters(image);
    return image;
}

}  // namespace picture
