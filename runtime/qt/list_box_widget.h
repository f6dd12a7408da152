// The widget of a list box: a QListWidget whose scroll bars are painted
// again only when they change.
#pragma once

#include <QListWidget>

namespace rtqt {

class ListBoxWidget final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    bool event(QEvent* event) override;
    void updateGeometries() override;
};

}  // namespace rtqt
