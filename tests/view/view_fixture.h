// The window's layout on the Qt view, shown, with no real clock.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "resources/frmMain_layout.h"
#include "runtime/form.h"
#include "runtime/layout.h"
#include "runtime/qt/client_area.h"
#include "runtime/qt/qt_form_view.h"

class ShownLayout : public ::testing::Test {
protected:
    ShownLayout() {
        form->Show();
        QApplication::processEvents();
    }

    template <class W = QWidget>
    W* Widget(const std::string& name) const {
        auto* w = qobject_cast<W*>(view->WidgetOf(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // One pixel of a widget as it draws itself now.
    QColor PixelOf(const std::string& name, int x, int y) const {
        return Widget(name)->grab().toImage().pixelColor(x, y);
    }

    std::unique_ptr<rt::Form> form = rt::BuildForm(resources::FrmMainLayout());
    std::unique_ptr<rtqt::QtFormView> view =
        std::make_unique<rtqt::QtFormView>(*form, rtqt::ViewOptions{.realClock = false, .onFatalError = {}});
};

inline QColor Qrgb(int r, int g, int b) { return QColor(r, g, b); }
