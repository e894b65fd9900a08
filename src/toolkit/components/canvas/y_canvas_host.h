// What the canvas view and the canvas window share: the picture of a canvas, and the input that goes to it.
#pragma once

#include "toolkit/components/canvas/y_canvas_observer.h"

#include <QImage>
#include <QPointer>
#include <QTransform>
#include <QWidget>

#include <chrono>
#include <map>

class QTimer;

namespace zek {

class YSurface;

/// The picture is kept in an image, so that components can also draw on it, and invert it, between paints. Whatever a
/// component throws is reported here and goes no further.
///
/// To see input before the components do, override `dispatchEvent` or the widget's own event handlers.
class YCanvasHost : public QWidget, public YCanvasObserver {
    Q_OBJECT

public:
    ~YCanvasHost() override;

    /// Borrows the canvas; one that is not live is ignored.
    void setCanvas(YCanvas* canvas) override;
    YCanvas* getCanvas() const override { return m_canvas; }
    /// Gives the canvas the widget's size and lays it out.
    void fitCanvasToClient();

    /// Hands an event with a logical point to the capturing, focused or pointed-at component; true when handled.
    virtual bool dispatchEvent(YEvent& event);
    /// Runs a command on the context menu's target, or else on the component under the last mouse point. One that no
    /// component answers goes on to the application's commands.
    virtual bool OnCommand(int command);
    /// The canvas gets a timer event with this id, again and again.
    void SetTimer(int id, std::chrono::milliseconds period);
    void KillTimer(int id);

    /// Between the widget's coordinates and those in which the canvas has its location.
    QPoint toLogical(QPointF point) const;
    QPoint toWidget(QPoint point) const { return getMapping().map(point); }

    QWidget* getWindow() override { return this; }
    void redraw(const YRect& rect, YComponent::Redraw when) override;
    void redrawAll() override;
    std::unique_ptr<YGraphics> createGraphics() override;
    QPoint toScreen(QPoint point) const override { return mapToGlobal(toWidget(point)); }
    void showContextMenu(std::unique_ptr<QMenu> menu) override;

protected:
    explicit YCanvasHost(QWidget* parent);

    /// From logical units to the widget's coordinates.
    virtual QTransform getMapping() const { return {}; }
    /// Fills what the canvas leaves uncovered.
    virtual void OnEraseBkgnd(YGraphics& g);
    virtual void OnDraw(YGraphics& g);
    virtual void OnTimer(int id);
    virtual void canvasChanged() { redrawAll(); }
    /// Brought up to date.
    const QImage& getPicture();

    void paintEvent(QPaintEvent* event) override;
    /// A hidden canvas gives its picture back, and draws it again when it is next needed: a window with many tabs
    /// keeps one picture for each canvas in sight.
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Tab belongs to the components.
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    /// The component, when it is on this host's canvas.
    YComponent* ownOrNull(YComponent* component) const;
    bool route(YEvent& event);
    void dispatchMouse(YEvent::Id id, const QMouseEvent& mouse);
    void showCommandStates(QMenu& menu) const;
    void ensurePicture();
    std::shared_ptr<YSurface> openSurface(const QRegion& area);
    void render(QRegion area);

    YCanvas* m_canvas = nullptr;
    std::shared_ptr<QImage> m_picture;
    QRegion m_stale;
    /// The stale part that was to be drawn at once. That is put off until someone looks at the picture or draws on
    /// it, so that a run of repaints costs one.
    QRegion m_overdue;
    QPointer<QMenu> m_menu;
    std::map<int, QTimer*> m_timers;
};

} // namespace zek
