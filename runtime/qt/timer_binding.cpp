// The window timer on a QTimer, or on nobody's clock when the driver of the
// model ticks it itself.
#include <QTimer>

#include "runtime/qt/binding_kinds.h"

namespace rtqt {

namespace {

// The window timer on a QTimer. A QTimer never queues timeouts, so ticks that
// fall due while the GUI thread is busy merge into one.
class TimerBinding final : public Binding {
public:
    TimerBinding(rt::Timer& timer, bool realClock) : Binding(timer), timer_(timer), realClock_(realClock) {
        QObject::connect(&clock_, &QTimer::timeout, [this] { timer_.Fire(); });
    }
    QWidget* Widget() const override { return nullptr; }

protected:
    void UpdateProperty(rt::Property what) override {
        if (what != rt::Property::Enabled && what != rt::Property::Interval) return;
        // Setting either property starts the period afresh.
        if (realClock_ && timer_.Ticking())
            clock_.start(timer_.Interval());
        else
            clock_.stop();
    }

private:
    rt::Timer& timer_;
    bool realClock_;
    QTimer clock_;
};

}  // namespace

std::unique_ptr<Binding> MakeTimerBinding(rt::Timer& timer, bool realClock) {
    return std::make_unique<TimerBinding>(timer, realClock);
}

}  // namespace rtqt
