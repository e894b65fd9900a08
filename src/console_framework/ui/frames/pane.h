// The place of one view in a frame.
#pragma once

#include "console_framework/ui/frames/pane_view.h"

#include <QScrollArea>

namespace zek::keelson {

/// Can shrink to nothing; a view that needs more room than it has is scrolled.
class Pane : public QScrollArea {
    Q_OBJECT

public:
    explicit Pane(QWidget* parent);

    /// Destroys the present view and puts a new one of the shared document in its place. Null, and an
    /// empty pane, when that fails.
    PaneView* createView(const ViewClass& viewClass);

    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    void discardView();
};

} // namespace zek::keelson
