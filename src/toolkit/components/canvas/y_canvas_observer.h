// What a canvas needs of a window that shows it.
#pragma once

#include "toolkit/components/core/y_component.h"

namespace zek {

class YCanvasObserver {
public:
    virtual ~YCanvasObserver() = default;

    /// A canvas that is being deleted passes null.
    virtual void setCanvas(YCanvas* canvas) = 0;
    virtual YCanvas* getCanvas() const = 0;
    /// The widget that events from this observer name as their window.
    virtual QWidget* getWindow() = 0;

    /// Rectangles, points and contexts are in the coordinates in which the canvas has its location.
    virtual void redraw(const YRect& rect, YComponent::Redraw when) = 0;
    virtual void redrawAll() = 0;
    virtual std::unique_ptr<YGraphics> createGraphics() = 0;
    virtual QPoint toScreen(QPoint point) const = 0;
    /// Opens the context menu of `YComponent::pMenuTarget` at the pointer; the chosen command comes back as an event.
    virtual void showContextMenu(std::unique_ptr<QMenu> menu) = 0;
};

} // namespace zek
