// The window's background picture: the Wii Remote from above and from its
// end, with the accelerometer's axes over both views.
#pragma once

#include <QImage>

namespace picture {

inline constexpr int kPictureSize = 626;

// Needs a QGuiApplication for the fonts of the axis letters and the word "Wii".
QImage DrawBackground();

}  // namespace picture
