// The small window that tells about the component under a resting pointer.
#pragma once

#include "toolkit/components/core/y_component.h"
#include "toolkit/components/core/y_window_geometry.h"

#include <QTimer>
#include <QWidget>

#include <optional>

namespace zek {

/// Every window that shows a canvas makes one as its child and calls `create`. The tip follows that window's mouse
/// events, so the window must track the mouse; nothing runs while the pointer is elsewhere or has got its answer.
class YToolTip : public YWindowGeometry<QWidget> {
public:
    /// It asks the canvas that `window` shows as a `YCanvasObserver`, or else `canvas`.
    explicit YToolTip(QWidget* window = nullptr, YCanvas* canvas = nullptr);

    /// Starts to watch the window.
    void create();
    QWidget* getParent() const { return parentWidget(); }
    /// Empty while no tip shows.
    const QString& getText() const { return m_text; }

    /// These three hold for all tips.
    static void setEnabled(bool on) { bEnabled = on; }
    static bool isEnabled() { return bEnabled; }
    static void setAnimated(bool on) { bAnimated = on; }
    static bool isAnimated() { return bAnimated; }
    /// Whether the last tip has a strip that its component draws.
    static void setEnhanced(bool on) { bEnhanced = on; }
    static bool isEnhanced() { return bEnhanced; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pointerMoved(QPoint position);
    void dismiss();
    bool mayShow() const;
    YCanvas* canvasToAsk() const;
    void ask();
    void showText(const QString& text);
    void grow();
    void paint(YGraphics& g) const;

    static inline bool bEnabled = true;
    static inline bool bAnimated = true;
    static inline bool bEnhanced = false;
    static inline YPointer<YComponent> pComponent; ///< Draws the enhanced strip.

    YCanvas* m_canvas;
    QString m_text;
    std::optional<QPoint> m_pointer; ///< On the screen, while it is over the window.
    QTimer m_restTimer;
    QTimer m_growTimer;
    QSize m_fullSize;
    int m_growAngle = 0; ///< Degrees; the tip has the sine's share of its full size.
};

} // namespace zek
