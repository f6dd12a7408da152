// Command buttons and check boxes: the controls with a Click event.
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>

#include "runtime/qt/binding_kinds.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

namespace {

QString Rgb(QColor c) { return c.name(QColor::HexRgb); }

// A command button whose caption wraps onto more lines when it is wider than
// the button, as the runtime's buttons do ("記録中" in the narrow save
// button); a caption that fits stays on one line, centred.
class WrappingPushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        if (option.fontMetrics.horizontalAdvance(option.text) <= area.width()) {
            QPushButton::paintEvent(event);
            return;
        }
        const QString caption = option.text;
        option.text.clear();
        QPainter painter(this);
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        painter.setPen(option.palette.color(QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWrapAnywhere, caption);
    }
};

class CommandButtonBinding final : public Binding {
public:
    CommandButtonBinding(rt::CommandButton& button, QWidget* parent)
        : Binding(button), button_(button), widget_(new WrappingPushButton(parent)) {
        widget_->setAutoDefault(false);
        QObject::connect(widget_, &QPushButton::clicked, [this] { button_.Click(); });
    }
    QWidget* Widget() const override { return widget_; }

protected:

    void UpdateProperty(rt::Property what) override {
        if (what == rt::Property::Caption) widget_->setText(QString::fromStdString(button_.Caption()));
    }

    // A graphical button paints its face in its back colour; a standard one
    // keeps the style's plain face, whatever its back colour says.
    void UpdateColours() override {
        if (button_.Style() != rt::ButtonStyle::Graphical) {
            widget_->setStyleSheet(QString());
            return;
        }
        const QColor face = ToQColor(button_.BackColor());
        const QColor edge = ToQColor(rt::SystemColor(rt::SysColor::BtnShadow));
        widget_->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 2px outset %3; }"
                                              "QPushButton:pressed { border-style: inset; }")
                                   .arg(Rgb(face), Rgb(ToQColor(button_.ForeColor())), Rgb(edge)));
    }

private:
    rt::CommandButton& button_;
    QPushButton* widget_;
};

class CheckBoxBinding final : public Binding {
public:
    CheckBoxBinding(rt::CheckBox& box, QWidget* parent) : Binding(box), box_(box), widget_(new QCheckBox(parent)) {
        // The widget has already flipped itself; the model flips too, runs
        // the Click event and tells us its value, which the widget then shows.
        QObject::connect(widget_, &QCheckBox::clicked, [this] { box_.ClickFromUser(); });
    }
    QWidget* Widget() const override { return widget_; }

protected:
    void UpdateProperty(rt::Property what) override {
        if (what == rt::Property::Caption) widget_->setText(QString::fromStdString(box_.Caption()));
        if (what == rt::Property::Value) UpdateValue();
    }

private:
    void UpdateValue() {
        const QSignalBlocker quiet(widget_);
        const std::int16_t v = box_.Value();
        widget_->setTristate(v == rt::CheckBox::Grayed);
        widget_->setCheckState(v == rt::CheckBox::Checked  ? Qt::Checked
                               : v == rt::CheckBox::Grayed ? Qt::PartiallyChecked
                                                           : Qt::Unchecked);
    }

    rt::CheckBox& box_;
    QCheckBox* widget_;
};

}  // namespace

std::unique_ptr<Binding> MakeCommandButtonBinding(rt::CommandButton& button, QWidget* parent) {
    return std::make_unique<CommandButtonBinding>(button, parent);
}

std::unique_ptr<Binding> MakeCheckBoxBinding(rt::CheckBox& box, QWidget* parent) {
    return std::make_unique<CheckBoxBinding>(box, parent);
}

}  // namespace rtqt
