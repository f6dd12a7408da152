// Frames and the picture box: plain surfaces in their back colour.
#include <QFrame>
#include <QGroupBox>
#include <QPainter>

#include "runtime/qt/binding_kinds.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

namespace {

// A frame as the runtime draws one: its whole rectangle in its back colour,
// an etched line round it from half the caption's height down, and the
// caption at the top left on the back colour. The style's group box would
// shade the inside, so the frame paints itself.
class FrameWidget final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor back = palette().color(QPalette::Window);
        p.fillRect(rect(), back);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        const QRect line(0, top, width() - 2, height() - top - 2);
        p.setPen(ToQColor(rt::SystemColor(rt::SysColor::BtnShadow)));
        p.drawRect(line);
        p.setPen(ToQColor(rt::SystemColor(rt::SysColor::BtnHighlight)));
        p.drawRect(line.translated(1, 1));
        if (title().isEmpty()) return;
        const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        p.fillRect(caption, back);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
};

// A frame's controls count their places from its top-left corner, caption
// included, which is also where a QGroupBox's children start.
class FrameBinding final : public Binding {
public:
    FrameBinding(rt::Frame& frame, QWidget* parent) : Binding(frame), frame_(frame), widget_(new FrameWidget(parent)) {}
    QWidget* Widget() const override { return widget_; }

protected:
    void UpdateProperty(rt::Property what) override {
        if (what == rt::Property::Caption) widget_->setTitle(QString::fromStdString(frame_.Caption()));
    }

private:
    rt::Frame& frame_;
    QGroupBox* widget_;
};

class PictureBoxBinding final : public Binding {
public:
    PictureBoxBinding(rt::PictureBox& box, QWidget* parent) : Binding(box), widget_(new QFrame(parent)) {
        widget_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget_->setLineWidth(2);
        // A picture box takes the focus, by Tab in its place in the tab
        // order and by a click, though it shows no sign of it.
        widget_->setFocusPolicy(Qt::StrongFocus);
    }
    QWidget* Widget() const override { return widget_; }

protected:
    // It shows no picture and no text: colours and place are all it has.
    void UpdateProperty(rt::Property) override {}

private:
    QFrame* widget_;
};

}  // namespace

std::unique_ptr<Binding> MakeFrameBinding(rt::Frame& frame, QWidget* parent) {
    return std::make_unique<FrameBinding>(frame, parent);
}

std::unique_ptr<Binding> MakePictureBoxBinding(rt::PictureBox& box, QWidget* parent) {
    return std::make_unique<PictureBoxBinding>(box, parent);
}

}  // namespace rtqt
