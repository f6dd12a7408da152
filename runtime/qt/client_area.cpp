/*
 * Paints the window background and picture one exposed rectangle at a time, logging what was
 * painted, and lets a callback decide whether the window may close.
 */
#include "runtime/qt/client_area.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace rtqt {

ClientArea::ClientArea() {
    // Every pixel of a repainted region is painted here, so Qt need not
    // erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::SetPicture(QImage picture) {
    // The 32-bit opaque format drops any alpha channel.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void ClientArea::SetBackColour(QColor colour) {
    back_ = colour;
    update();
}

void ClientArea::ResetPaintLog() {
    painted_ = QRegion();
    paintCount_ = 0;
}

void ClientArea::paintEvent(QPaintEvent* event) {
    ++paintCount_;
    painted_ += event->region();
    QPainter p(this);
    const QRect pictureRect = picture_.rect();
    for (const QRect& r : event->region()) {
        p.fillRect(r, back_);
        // The picture sits at the origin, so one rectangle serves as both source and target. With
        // a 100x50 picture, an exposed 40x20 at (80,40) draws 20x10.
        const QRect visible = r.intersected(pictureRect);
        if (!visible.isEmpty()) p.drawImage(visible.topLeft(), picture_, visible);
    }
}

void ClientArea::closeEvent(QCloseEvent* event) {
    if (!onClose || onClose())
        event->accept();
    else
        event->ignore();
}

}  // namespace rtqt
