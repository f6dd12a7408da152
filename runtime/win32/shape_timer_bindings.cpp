// Shapes and the timer: the controls without a window of their own.
#include <algorithm>

#include "runtime/win32/binding_kinds.h"

namespace rtwin {

namespace {

// A shape is drawn by the form's window over the picture. Moving it
// invalidates the pixels it leaves and the ones it covers, never the whole
// picture.
class ShapeBinding final : public Binding {
public:
    ShapeBinding(rt::Shape& shape, ViewContext& context) : Binding(shape, context), shape_(shape) {}

    void Update(rt::Property what) override {
        switch (what) {
            case rt::Property::Position:
            case rt::Property::Size: {
                const RECT now = Box();
                if (EqualRect(&now, &shown_)) break;
                InvalidateRect(Context().window, &shown_, FALSE);
                InvalidateRect(Context().window, &now, FALSE);
                shown_ = now;
                break;
            }
            case rt::Property::BackColor: InvalidateRect(Context().window, &shown_, FALSE); break;
            default: break;
        }
    }

    void PaintOnForm(HDC dc, const RECT& dirty) override {
        RECT overlap;
        if (!IntersectRect(&overlap, &dirty, &shown_)) return;
        const COLORREF fill = ToColorRef(shape_.FillColor());
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
        HGDIOBJ oldBrush =
            SelectObject(dc, shape_.FillOpaque() ? Context().gdi.Brush(fill) : GetStockObject(NULL_BRUSH));
        RECT r = shown_;
        switch (shape_.ShapeKind()) {
            case rt::Shape::Kind::Circle:
            case rt::Shape::Kind::Square:
            case rt::Shape::Kind::RoundedSquare: {
                // The side is the smaller of width and height, centred in the box.
                const int w = r.right - r.left, h = r.bottom - r.top, side = std::min(w, h);
                r.left += (w - side) / 2;
                r.top += (h - side) / 2;
                r.right = r.left + side;
                r.bottom = r.top + side;
                break;
            }
            default: break;
        }
        // Without a pen GDI fills one pixel short on the right and bottom.
        if (shape_.ShapeKind() == rt::Shape::Kind::Circle || shape_.ShapeKind() == rt::Shape::Kind::Oval)
            Ellipse(dc, r.left, r.top, r.right + 1, r.bottom + 1);
        else
            Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
    }

private:
    RECT Box() const {
        double left = 0, top = 0;
        ContainerOffset(shape_, left, top);
        return TwipsToRect(left + shape_.LeftF(), top + shape_.TopF(), shape_.Width(), shape_.Height());
    }

    rt::Shape& shape_;
    RECT shown_{};
};

// The window timer of the form's window. WM_TIMER is posted only when the
// queue is otherwise empty and never more than one at a time, so ticks that
// fall due while a handler runs merge into one, as the runtime's do.
class TimerBinding final : public Binding {
public:
    TimerBinding(rt::Timer& timer, ViewContext& context, int id) : Binding(timer, context), timer_(timer), id_(id) {}
    ~TimerBinding() override { Stop(); }

    void Update(rt::Property what) override {
        if (what != rt::Property::Enabled && what != rt::Property::Interval) return;
        // A period of 0 does not tick; a change of the period starts it anew.
        if (!timer_.Ticking()) {
            Stop();
        } else if (!running_ || period_ != timer_.Interval()) {
            period_ = timer_.Interval();
            running_ = SetTimer(Context().window, static_cast<UINT_PTR>(id_), static_cast<UINT>(period_), nullptr) != 0;
        }
    }

    void OnTimer() override { timer_.Fire(); }

private:
    void Stop() {
        if (running_) KillTimer(Context().window, static_cast<UINT_PTR>(id_));
        running_ = false;
    }

    rt::Timer& timer_;
    int id_;
    bool running_ = false;
    std::int32_t period_ = 0;
};

}  // namespace

std::unique_ptr<Binding> MakeShapeBinding(rt::Shape& shape, ViewContext& context) {
    return std::make_unique<ShapeBinding>(shape, context);
}

std::unique_ptr<Binding> MakeTimerBinding(rt::Timer& timer, ViewContext& context, int id) {
    return std::make_unique<TimerBinding>(timer, context, id);
}

}  // namespace rtwin
