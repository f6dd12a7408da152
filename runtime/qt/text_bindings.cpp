// Labels, combo boxes and the list box: the controls that show texts.
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "runtime/caption_fit.h"
#include "runtime/form.h"
#include "runtime/qt/binding_kinds.h"
#include "runtime/qt/list_box_widget.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

namespace {

Qt::Alignment ToQtAlignment(rt::Alignment a) {
    switch (a) {
        case rt::Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
        case rt::Alignment::Center: return Qt::AlignHCenter | Qt::AlignTop;
        case rt::Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A caption wider than the label is drawn smaller rather than cut off (a
// right-aligned "-44.4" lost its minus sign first). The fit is found when
// the caption, the font or the size changes, never when the label paints,
// and measured only for a caption the label has not shown before.
class LabelBinding final : public Binding {
public:
    LabelBinding(rt::Label& label, QWidget* parent) : Binding(label), label_(label), widget_(new QLabel(parent)) {
        widget_->setTextFormat(Qt::PlainText);
        widget_->setMargin(0);
        widget_->setIndent(0);
        // The style settings have no change notice: the layout fixes them
        // before any view is attached.
        widget_->setAlignment(ToQtAlignment(label.TextAlignment()));
        widget_->setWordWrap(!label.AutoSize());
        widget_->setFrameStyle(label.Border() == rt::BorderStyle::FixedSingle ? QFrame::Box | QFrame::Plain
                                                                               : QFrame::NoFrame);
    }
    QWidget* Widget() const override { return widget_; }

protected:
    void UpdateProperty(rt::Property what) override {
        if (what == rt::Property::Caption) {
            widget_->setText(QString::fromStdString(label_.Caption()));
            FitCaption();
        }
    }
    void UpdateFont() override {
        ownFont_ = label_.ParentForm().FontOf(label_);
        FitCaption(true);
    }
    void UpdatePlace() override {
        Binding::UpdatePlace();
        FitCaption();
    }

private:
    // `always`: the own font changed, so the widget's must follow even at the
    // same size. A shrunk caption is drawn a pixel in from the edges, in the
    // room it was fitted to: Qt's emboldened glyphs reach a pixel past their
    // advance, which would touch the edge the caption is aligned to.
    void FitCaption(bool always = false) {
        const int width = widget_->width() - 2 * widget_->frameWidth();
        const rt::Font fitted = fitter_.Fit(label_, ownFont_, width, [](const std::string& text, const rt::Font& f) {
            return QFontMetrics(ToQFont(f)).horizontalAdvance(QString::fromStdString(text));
        });
        if (always || fitted.Pixels() != widget_->font().pixelSize()) widget_->setFont(ToQFont(fitted));
        const int pad = fitted.Pixels() == ownFont_.Pixels() ? 0 : 1;
        if (widget_->margin() != pad) widget_->setMargin(pad);
    }

    rt::Label& label_;
    QLabel* widget_;
    rt::Font ownFont_;
    rt::CaptionFitter fitter_;
};

class ComboBoxBinding final : public Binding {
public:
    ComboBoxBinding(rt::ComboBox& combo, QWidget* parent)
        : Binding(combo), combo_(combo), widget_(new QComboBox(parent)) {
        widget_->setEditable(true);
        // The list holds the layout's items only: Enter must not add the
        // typed text, and typing must not be completed from the items.
        widget_->setInsertPolicy(QComboBox::NoInsert);
        widget_->setCompleter(nullptr);
        // Typing and picking from the list both change the edit text.
        QObject::connect(widget_, &QComboBox::editTextChanged,
                         [this](const QString& text) { combo_.SetTextFromUser(text.toStdString()); });
    }
    QWidget* Widget() const override { return widget_; }

protected:
    void UpdateProperty(rt::Property what) override {
        if (what == rt::Property::Text) UpdateText();
        if (what == rt::Property::List) UpdateItems();
    }
    // The style's colours for the text field and its list.
    void UpdateColours() override {}

private:
    void UpdateText() {
        const QSignalBlocker quiet(widget_);
        widget_->setEditText(QString::fromStdString(combo_.Text()));
    }
    void UpdateItems() {
        {
            const QSignalBlocker quiet(widget_);
            widget_->clear();
            for (const auto& item : combo_.Items()) widget_->addItem(QString::fromStdString(item));
        }
        UpdateText();  // filling the list replaces the edit text
    }

    rt::ComboBox& combo_;
    QComboBox* widget_;
};

class ListBoxBinding final : public Binding {
public:
    ListBoxBinding(rt::ListBox& list, QWidget* parent) : Binding(list), list_(list), widget_(new ListBoxWidget(parent)) {
        widget_->setUniformItemSizes(true);
        // The runtime's list box scrolls up and down only; a line wider
        // than the box is cut off at its right edge, not elided.
        widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget_->setTextElideMode(Qt::ElideNone);
    }
    QWidget* Widget() const override { return widget_; }

protected:
    void UpdateProperty(rt::Property what) override {
        if (what == rt::Property::List) UpdateLines();
    }
    void UpdateColours() override {}

private:
    // The program clears the list and appends line by line; each notice
    // then costs one widget operation.
    void UpdateLines() {
        const auto& lines = list_.Lines();
        const auto shown = static_cast<std::size_t>(widget_->count());
        if (lines.empty()) {
            widget_->clear();
        } else if (lines.size() == shown + 1) {
            widget_->addItem(QString::fromStdString(lines.back()));
        } else {
            widget_->clear();
            for (const auto& line : lines) widget_->addItem(QString::fromStdString(line));
        }
    }

    rt::ListBox& list_;
    QListWidget* widget_;
};

}  // namespace

std::unique_ptr<Binding> MakeLabelBinding(rt::Label& label, QWidget* parent) {
    return std::make_unique<LabelBinding>(label, parent);
}

std::unique_ptr<Binding> MakeComboBoxBinding(rt::ComboBox& combo, QWidget* parent) {
    return std::make_unique<ComboBoxBinding>(combo, parent);
}

std::unique_ptr<Binding> MakeListBoxBinding(rt::ListBox& list, QWidget* parent) {
    return std::make_unique<ListBoxBinding>(list, parent);
}

}  // namespace rtqt
