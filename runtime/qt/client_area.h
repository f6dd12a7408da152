// The window's client area: the back colour with the picture drawn at the
// origin, pixel for pixel, under the controls.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

namespace rtqt {

class ClientArea final : public QWidget {
public:
    ClientArea();

    void SetPicture(QImage picture);
    void SetBackColour(QColor colour);

    // Asked when the user closes the window; true lets it close.
    std::function<bool()> onClose;

    // What the area has painted of itself since the last reset: a repaint
    // log, so a test can tell that a change left the picture alone.
    const QRegion& PaintedRegion() const { return painted_; }
    int PaintCount() const { return paintCount_; }
    void ResetPaintLog();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QImage picture_;
    QColor back_;
    QRegion painted_;
    int paintCount_ = 0;
};

}  // namespace rtqt
