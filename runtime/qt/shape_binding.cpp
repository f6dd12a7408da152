// Shapes: the markers that move over the background picture. A shape is a
// transparent widget, so moving it repaints only the pixels it leaves and
// the ones it covers, never the whole picture.
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "runtime/qt/binding_kinds.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

namespace {

class ShapeWidget final : public QWidget {
public:
    ShapeWidget(rt::Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(shape_.FillOpaque() ? QBrush(ToQColor(shape_.FillColor())) : QBrush(Qt::NoBrush));
        const QRectF box = rect();
        switch (shape_.ShapeKind()) {
            case rt::Shape::Kind::Circle:
            case rt::Shape::Kind::Square:
            case rt::Shape::Kind::RoundedSquare: {
                // The side is the smaller of width and height, centred in the box.
                const double side = std::min(box.width(), box.height());
                const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
                if (shape_.ShapeKind() == rt::Shape::Kind::Circle)
                    p.drawEllipse(square);
                else
                    p.drawRect(square);
                break;
            }
            case rt::Shape::Kind::Oval: p.drawEllipse(box); break;
            case rt::Shape::Kind::Rectangle:
            case rt::Shape::Kind::RoundedRectangle: p.drawRect(box); break;
        }
    }

private:
    rt::Shape& shape_;
};

class ShapeBinding final : public Binding {
public:
    ShapeBinding(rt::Shape& shape, QWidget* parent) : Binding(shape), shape_(shape), widget_(new ShapeWidget(shape, parent)) {}
    QWidget* Widget() const override { return widget_; }

protected:
    void UpdateProperty(rt::Property) override {}
    // Left and Top are the shape's floats.
    void UpdatePlace() override {
        widget_->setGeometry(TwipsToRect(shape_.LeftF(), shape_.TopF(), shape_.Width(), shape_.Height()));
    }
    // The widget draws the fill itself over what lies beneath.
    void UpdateColours() override { widget_->update(); }

private:
    rt::Shape& shape_;
    ShapeWidget* widget_;
};

}  // namespace

std::unique_ptr<Binding> MakeShapeBinding(rt::Shape& shape, QWidget* parent) {
    return std::make_unique<ShapeBinding>(shape, parent);
}

}  // namespace rtqt
