// A borderless pop-up window with a canvas of its own, for drop-down panels.
#pragma once

#include "toolkit/components/canvas/y_canvas_host.h"
#include "toolkit/components/core/y_window_geometry.h"

#include <QTimer>

namespace zek {

class YCanvasWnd : public YWindowGeometry<YCanvasHost> {
public:
    /// `canvas` is borrowed until `create` replaces it.
    explicit YCanvasWnd(YCanvas* canvas = nullptr);
    /// A created window deletes the canvas that it shows.
    ~YCanvasWnd() override;

    /// Makes this a window above `parent`, with a new canvas of one column.
    void create(QWidget* parent);
    /// In pop-up mode the window slides in and takes the focus whenever it is shown, and hides when the focus leaves.
    void setPopupMode(bool on) { m_popupMode = on; }
    /// Makes this window's canvas a copy of that of another canvas window.
    void copy(const QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void slide();
    void tellCanvas(void (YComponent::*notice)());

    QTimer m_slideTimer;
    int m_slideAngle = 0; ///< Degrees; the sine's share of the picture has slid in.
    bool m_popupMode = true;
    bool m_ownsCanvas = false;
};

} // namespace zek
