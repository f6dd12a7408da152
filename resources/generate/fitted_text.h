// Text drawn as its outline, stretched so that the outline's bounding box
// fills a given pixel box exactly, antialiased into what lies beneath.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "resources/generate/raster.h"

namespace picture {

// Throws std::runtime_error when the drawn text fails to touch every side of
// its box (a font whose outline came out empty, for instance).
void DrawFittedText(QImage& image, const QString& text, const QFont& font, Box box, QColor colour);

}  // namespace picture
