/*
 * Turns shapes and axes into single pixels of a QImage. The shape functions return predicates that
 * answer for one column and row; DrawShape asks its predicate about each pixel in the bounds, and
 * about that pixel's neighbours to tell outline from fill. FillBox and DrawAxis write their pixels
 * directly, without a predicate.
 */
#include "resources/generate/raster.h"

#include <cmath>
#include <utility>

namespace picture {

Inside Rect(Box b) {
    return [b](int c, int r) { return c >= b.c0 && c <= b.c1 && r >= b.r0 && r <= b.r1; };
}

Inside Ellipse(Box b) {
    // Centres of the extreme pixels lie half a pixel inside the ellipse.
    const double cx = (b.c0 + b.c1) / 2.0, cy = (b.r0 + b.r1) / 2.0;
    // The extra half pixel carries the axis to the pixel's outer edge: columns 0 to 3 give centre
    // 1.5 and half-axis 2, so column 0 lies at -0.75.
    const double ax = (b.c1 - b.c0) / 2.0 + 0.5, ay = (b.r1 - b.r0) / 2.0 + 0.5;
    return [=](int c, int r) {
        const double dx = (c - cx) / ax, dy = (r - cy) / ay;
        return dx * dx + dy * dy <= 1.0;
    };
}

Inside RoundedRect(Box b, double radius) {
    return [b, radius](int c, int r) {
        if (!Rect(b)(c, r)) return false;
        // Distance into each corner's square, measured from the corner circle's centre.
        const double x0 = b.c0 + radius - 0.5, x1 = b.c1 - radius + 0.5;
        const double y0 = b.r0 + radius - 0.5, y1 = b.r1 - radius + 0.5;
        const double dx = c < x0 ? x0 - c : (c > x1 ? c - x1 : 0.0);
        const double dy = r < y0 ? y0 - r : (r > y1 ? r - y1 : 0.0);
        // Away from the corners dx or dy is 0. With c0 = r0 = 0 and radius 3, x0 = y0 = 2.5: pixel
        // (0, 0) gives 12.5 > 9 and is cut off, (1, 0) gives 8.5 and stays.
        return dx * dx + dy * dy <= radius * radius;
    };
}

Inside Union(Inside a, Inside b) {
    return [a = std::move(a), b = std::move(b)](int c, int r) { return a(c, r) || b(c, r); };
}

void DrawShape(QImage& image, Box bounds, const Inside& inside, QColor fill, QColor outline) {
    for (int r = bounds.r0; r <= bounds.r1; ++r)
        for (int c = bounds.c0; c <= bounds.c1; ++c) {
            if (!inside(c, r)) continue;
            // Neighbours are tested against the shape, not the bounds, so a shape cut off by its
            // bounds gets no outline along the cut.
            const bool edge = !inside(c - 1, r) || !inside(c + 1, r) || !inside(c, r - 1) || !inside(c, r + 1);
            image.setPixelColor(c, r, edge ? outline : fill);
        }
}

void FillBox(QImage& image, Box b, QColor colour) {
    for (int r = b.r0; r <= b.r1; ++r)
        for (int c = b.c0; c <= b.c1; ++c) image.setPixelColor(c, r, colour);
}

void DrawAxis(QImage& image, const Axis& a) {
    const bool up = a.direction == Direction::Up;
    const int step = a.tip < a.from ? -1 : 1;
    auto put = [&](int along, int across) {
        if (up)
            image.setPixelColor(across, along, a.colour);
        else
            image.setPixelColor(along, across, a.colour);
    };
    // Stopping one step past the tip draws the tip too.
    for (int p = a.from; p != a.tip + step; p += step) put(p, a.line);
    // The arrowhead widens linearly from the tip to its base.
    for (int k = 0; k < a.length; ++k) {
        const double t = static_cast<double>(k) / (a.length - 1);
        const int lo = a.line - static_cast<int>(std::lround(a.before * t));
        const int hi = a.line + static_cast<int>(std::lround(a.after * t));
        for (int q = lo; q <= hi; ++q) put(a.tip - step * k, q);
    }
}

}  // namespace picture
