// A tab window whose pages are views, and its tab strip.
#pragma once

#include "console_framework/ui/frames/pane_view.h"

#include <QTabBar>
#include <QTabWidget>

namespace zek::keelson {

using cTabControl = QTabBar;

class cTabWnd : public QTabWidget {
    Q_OBJECT

public:
    explicit cTabWnd(QWidget* parent) : QTabWidget(parent)
    {
        connect(this, &QTabWidget::currentChanged, this, [this](int index) { emit tabActivated(viewAt(index)); });
    }

    QWidget* GetParentWnd() const { return parentWidget(); }
    cTabControl& tabControl() const { return *tabBar(); }
    /// Null for an index that no tab has.
    PaneView* viewAt(int index) const { return qobject_cast<PaneView*>(widget(index)); }

signals:
    /// Null when the last tab has gone.
    void tabActivated(zek::keelson::PaneView* view);
};

} // namespace zek::keelson
