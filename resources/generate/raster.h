// Pixel-exact drawing on a QImage: shapes given by their inclusive pixel
// extents, outlined one pixel wide, and axes with filled arrowheads. Nothing
// here is antialiased, so every edge lands on the pixel it is meant to.
#pragma once

#include <QColor>
#include <QImage>
#include <functional>

namespace picture {

// Inclusive pixel extents: columns c0..c1, rows r0..r1.
struct Box {
    int c0, c1, r0, r1;
};

// Which pixels a shape covers, by pixel centre.
using Inside = std::function<bool(int column, int row)>;

Inside Rect(Box b);
Inside Ellipse(Box b);
Inside RoundedRect(Box b, double radius);
Inside Union(Inside a, Inside b);

// Fills the pixels of a shape within `bounds`; a pixel with a 4-neighbour
// outside the shape belongs to the outline.
void DrawShape(QImage& image, Box bounds, const Inside& inside, QColor fill, QColor outline = Qt::black);
void FillBox(QImage& image, Box b, QColor colour);

enum class Direction { Up, Right };

// An axis line from `from` to the tip along `Up` (a column) or `Right` (a
// row), with a filled triangle whose tip is the line's end, `length` pixels
// long and reaching `before` pixels to the left of (above) the line and
// `after` to the right of (below) it at its base.
struct Axis {
    Direction direction;
    int line;   // the column of an upright axis, the row of one across
    int from;   // the row (column) where the line starts
    int tip;    // the row (column) of the tip
    int length; // arrowhead length along the line, tip included
    int before, after;
    QColor colour;
};
void DrawAxis(QImage& image, const Axis& axis);

}  // namespace picture
