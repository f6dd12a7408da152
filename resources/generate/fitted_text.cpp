/*
 * Draws text as a filled path scaled separately in each direction to fit a box, then compares the
 * image with a copy taken beforehand to make sure the text reached all four sides.
 */
#include "resources/generate/fitted_text.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <stdexcept>

namespace picture {

namespace {

// Text in the colour already beneath it leaves no mark and so counts as missing.
bool Marked(const QImage& before, const QImage& after, int c, int r) { return before.pixel(c, r) != after.pixel(c, r); }

void CheckTouchesEverySide(const QImage& before, const QImage& after, Box b, const QString& text) {
    bool left = false, right = false, top = false, bottom = false;
    for (int r = b.r0; r <= b.r1; ++r) {
        left = left || Marked(before, after, b.c0, r);
        right = right || Marked(before, after, b.c1, r);
    }
    for (int c = b.c0; c <= b.c1; ++c) {
        top = top || Marked(before, after, c, b.r0);
        bottom = bottom || Marked(before, after, c, b.r1);
    }
    if (!(left && right && top && bottom))
        throw std::runtime_error("the text \"" + text.toStdString() + "\" does not fill its box");
}

}  // namespace

void DrawFittedText(QImage& image, const QString& text, const QFont& font, Box box, QColor colour) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF from = path.boundingRect();  // exact, curve extremes included
    if (from.isEmpty()) throw std::runtime_error("the font gives no outline for \"" + text.toStdString() + "\"");
    // Both ends of the box are included, hence the + 1: columns 223 to 237 are 15 pixels wide.
    const QRectF to(box.c0, box.r0, box.c1 - box.c0 + 1, box.r1 - box.r0 + 1);

    QTransform fit;
    // Qt applies these in reverse: the outline moves to the origin, is scaled there, and then
    // moves to the box.
    fit.translate(to.left(), to.top());
    fit.scale(to.width() / from.width(), to.height() / from.height());
    fit.translate(-from.left(), -from.top());

    const QImage before = image.copy();
    {
        // The inner block ends the painter before the image is read again.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setClipRect(to);  // coverage never spills outside the box
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(fit.map(path));
    }
    CheckTouchesEverySide(before, image, box, text);
}

}  // namespace picture
