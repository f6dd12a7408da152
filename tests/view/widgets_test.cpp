// The window on the Qt view: every control as a widget at its place, with
// its text, font and colours; focus and tab order at start.
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "runtime/qt/qt_conversions.h"
#include "tests/layout/expected_layout.h"
#include "tests/view/view_fixture.h"

namespace {

using rt::ControlKind;

// Marks the labels whose size comes from their font, so the placement test checks only their
// position.
bool IsAutoSized(const std::string& name) {
    const auto& names = expected::AutoSized();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names are meant for QObject::inherits, which also accepts derived classes: a subclass of
// QFrame passes for a picture box, and "QWidget" for a shape matches any widget.
const char* WidgetClass(ControlKind kind) {
    switch (kind) {
        case ControlKind::CommandButton: return "QPushButton";
        case ControlKind::Label: return "QLabel";
        case ControlKind::CheckBox: return "QCheckBox";
        case ControlKind::ComboBox: return "QComboBox";
        case ControlKind::ListBox: return "QListWidget";
        case ControlKind::Frame: return "QGroupBox";
        case ControlKind::PictureBox: return "QFrame";
        case ControlKind::Shape: return "QWidget";
        case ControlKind::Timer: break;
    }
    return "";
}

// QAbstractButton covers push buttons and check boxes alike. Widgets of the remaining kinds give
// an empty string, so their expected text has to be empty too.
QString ShownText(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return QString();
}

using LayoutOnView = ShownLayout;

TEST_F(LayoutOnView, WindowIsTheClientArea) {
    QWidget* window = view->Window();
    EXPECT_EQ(window->size(), QSize(908, 629));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("加速度センサー　Wii　リモコン"));
    EXPECT_EQ(window->objectName(), "frmMain");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(LayoutOnView, EveryControlIsAWidgetAtItsPlaceWithItsText) {
    for (const auto& want : expected::Controls()) {
        SCOPED_TRACE(want.name);
        QWidget* w = view->WidgetOf(want.name);
        // A timer has no widget, so its null result is the expected one and the checks below,
        // which dereference the widget, must be skipped.
        if (want.kind == ControlKind::Timer) {
            EXPECT_EQ(w, nullptr);
            continue;
        }
        // Fatal on purpose, since the next lines use the pointer; a missing widget ends the whole
        // test, and the trace names the control.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName().toStdString(), want.name);
        EXPECT_TRUE(w->inherits(WidgetClass(want.kind)));
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), want.container.empty() ? "frmMain" : want.container);
        // The expected layout is in twips, 15 to a pixel, and fractions of a pixel are dropped:
        // 2400 becomes 160, and 2410 would too.
        const QRect place(want.left / 15, want.top / 15, want.width / 15, want.height / 15);
        if (IsAutoSized(want.name)) {
            // The size of these labels depends on font metrics and is checked against them in
            // UnitLabelsAreSizedToTheirTextInTheModelAndOnScreen.
            EXPECT_EQ(w->pos(), place.topLeft());
        } else {
            EXPECT_EQ(w->geometry(), place);
        }
        EXPECT_EQ(ShownText(w).toStdString(), want.text);
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(LayoutOnView, ComboBoxesAreEditableWithTheirItems) {
    for (const auto& want : expected::ComboItems()) {
        SCOPED_TRACE(want.combo);
        auto* combo = Widget<QComboBox>(want.combo);
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->isEditable());
        // Fatal because the loop indexes `want.items` by the combo's own count.
        ASSERT_EQ(combo->count(), static_cast<int>(want.items.size()));
        for (int i = 0; i < combo->count(); ++i) EXPECT_EQ(combo->itemText(i).toStdString(), want.items[i]);
        EXPECT_EQ(combo->currentText(), "100");
    }
}

// As the runtime's list box: a vertical scroll bar when the lines outgrow
// the box, never a horizontal one, though the lines are wider than the
// narrow list leaves them beside its scroll bar.
TEST_F(LayoutOnView, ListScrollsUpAndDownOnly) {
    auto& list = form->Get<rt::ListBox>("List1");
    for (int i = 0; i < 22; ++i) list.AddItem(" FF");
    // Lets the list lay out its new lines; the scroll bar's visibility is only settled after that.
    QApplication::processEvents();
    auto* widget = Widget<QListWidget>("List1");
    EXPECT_TRUE(widget->verticalScrollBar()->isVisible());
    EXPECT_FALSE(widget->horizontalScrollBar()->isVisible());
    // The viewport must reach down to the frame, leaving no strip for a horizontal bar.
    // Coordinates start at 0, hence the extra 1: a list 100 high with a frame of 2 has its last
    // viewport row at 97.
    EXPECT_EQ(widget->viewport()->geometry().bottom(), widget->height() - 1 - widget->frameWidth());
}

TEST_F(LayoutOnView, AClickGivesThePictureBoxTheFocus) {
    // If the picture box already had the focus, the click below would prove nothing.
    ASSERT_NE(QApplication::focusWidget(), Widget("Picture1"));
    QTest::mouseClick(Widget("Picture1"), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(QApplication::focusWidget(), Widget("Picture1"));
}

TEST_F(LayoutOnView, FontsInPixelsOnTheirSubstitutes) {
    for (const auto& want : expected::Fonts()) {
        SCOPED_TRACE(want.control);
        const QFont font = Widget(want.control)->font();
        EXPECT_EQ(font.pixelSize(), want.pixels);
        EXPECT_EQ(font.weight(), want.weight);
        EXPECT_EQ(font.italic(), want.italic);
        // QFontInfo reports the family actually in use, whereas QFont::family() would repeat the
        // requested one. The check therefore needs both substitute fonts to be available on the
        // machine.
        const QString family = QFontInfo(font).family();
        EXPECT_EQ(family, want.face == expected::Face::Gothic ? "IPAPGothic" : "Liberation Serif");
    }
    // The window's default: 9 pt, 12 pixels, on the same Japanese face.
    EXPECT_EQ(Widget("kousei")->font().pixelSize(), 12);
    EXPECT_EQ(QFontInfo(Widget("kousei")->font()).family(), "IPAPGothic");
}

// The expected size is measured here with the widget's own font instead of being fixed in the
// table. The model keeps twips, so a text 27 pixels wide must give a Width of 405, which the
// widget shows as 27 again.
TEST_F(LayoutOnView, UnitLabelsAreSizedToTheirTextInTheModelAndOnScreen) {
    for (const auto& name : expected::AutoSized()) {
        SCOPED_TRACE(name);
        const rt::Control& c = *form->Find(name);
        const QFontMetrics metrics(Widget(name)->font());
        EXPECT_EQ(c.Width(), metrics.horizontalAdvance("m/s2") * 15);
        EXPECT_EQ(c.Height(), metrics.height() * 15);
        EXPECT_EQ(Widget(name)->size(), QSize(c.Width() / 15, c.Height() / 15));
        EXPECT_EQ(c.Left(), 2400);
    }
}

TEST_F(LayoutOnView, ListHasTheFocusAndTabOrderFollowsTabIndices) {
    // This asks the window for its own focus child, while the walk below follows the focus of the
    // whole application.
    EXPECT_EQ(view->Window()->focusWidget(), Widget("List1"));

    const std::vector<std::string> want = expected::TabRound();

    // The control whose widget holds the focus (a combo box's line edit has
    // no control of its own).
    auto focused = [&]() -> std::string {
        // Climbs from the focused widget to the nearest ancestor that is a control of the form, so
        // a combo's line edit is reported as its combo. The window itself is passed over, and a
        // focus outside the controls gives "(none)".
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
            if (w != view->Window() && form->Find(w->objectName().toStdString()) != nullptr)
                return w->objectName().toStdString();
        return "(none)";
    };
    // The round starts with the control focused at the start, so a list of n names takes n - 1 Tab
    // presses. Each press goes to the widget that holds the focus at that moment, which may be a
    // combo's line edit.
    std::vector<std::string> visited{focused()};
    for (std::size_t i = 1; i < want.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(focused());
    }
    EXPECT_EQ(visited, want);
}

}  // namespace
