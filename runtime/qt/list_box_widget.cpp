// Why the list widget holds back its scroll bar containers' repaints:
//
// Whenever the scroll area lays itself out (after every items layout, and
// on the layout requests, resizes and scroll bar range changes that follow
// one) it raises the horizontal bar's container, then the vertical one's.
// With both bars shown that swaps their stacking order each time, and Qt
// repaints a widget whose stacking order changed. So every change of the
// lines painted both bars and the frame under them again, though the bars
// overlap nothing and looked the same. Painting the tall vertical bar is
// what a cycle spent most on: the raster engine splits its fills across
// Qt's paint threads, and the GUI thread waits for them.
//
// While the list handles an event, the containers' own repaints are held
// back; a container that moved, changed size or was shown is painted again
// afterwards. The bars inside are not held: they repaint by themselves
// when their range or value changes.
#include "runtime/qt/list_box_widget.h"

#include <QPointer>
#include <QScrollBar>

namespace rtqt {

namespace {

class HeldContainer {
public:
    HeldContainer(const QScrollBar* bar, const QWidget* area) : area_(area), widget_(bar->parentWidget()) {
        // Left alone if the bar sits in the area itself, or if updates are
        // off already (held by an outer event, or switched off on purpose).
        if (widget_ == area || widget_ == nullptr || !widget_->updatesEnabled()) {
            widget_ = nullptr;
            return;
        }
        geometry_ = widget_->geometry();
        shown_ = widget_->isVisible();
        // Not setUpdatesEnabled: that would hold the bar inside too, and
        // switching it back on repaints the container, which is what we avoid.
        widget_->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    HeldContainer(const HeldContainer&) = delete;
    HeldContainer& operator=(const HeldContainer&) = delete;
    // The pointers are guarded: the event may have deleted the list.
    ~HeldContainer() {
        if (widget_ == nullptr || area_ == nullptr || !area_->updatesEnabled()) return;
        widget_->setAttribute(Qt::WA_UpdatesDisabled, false);
        if (widget_->geometry() != geometry_ || widget_->isVisible() != shown_) widget_->update();
    }

private:
    QPointer<const QWidget> area_;
    QPointer<QWidget> widget_;
    QRect geometry_;
    bool shown_ = false;
};

class HeldContainers {
public:
    explicit HeldContainers(const QAbstractScrollArea& area)
        : horizontal_(area.horizontalScrollBar(), &area), vertical_(area.verticalScrollBar(), &area) {}

private:
    HeldContainer horizontal_;
    HeldContainer vertical_;
};

}  // namespace

bool ListBoxWidget::event(QEvent* event) {
    const HeldContainers held(*this);
    return QListWidget::event(event);
}

// Also called outside the list's own events, when a caller asks for the
// items layout at once.
void ListBoxWidget::updateGeometries() {
    const HeldContainers held(*this);
    QListWidget::updateGeometries();
}

}  // namespace rtqt
