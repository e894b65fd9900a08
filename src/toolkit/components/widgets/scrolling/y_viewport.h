// The window of a scroll pane.
#pragma once

#include "toolkit/components/core/y_container.h"

namespace zek {

/// Its own coordinates are those of its one child, the view, and its extents are the part of the view that shows.
/// Scrolling only moves the origin, so events, hit tests and redraws need no translation of their own.
class YViewport : public YContainer {
    Y_OBJECT(YViewport, YContainer)

public:
    /// Once it is scrolled, a buffered viewport paints the view into off-screen strips in idle time and scrolls on by
    /// copying them.
    explicit YViewport(bool buffered = false);
    ~YViewport() override;

    /// Where the view's corner lies in the window: 0 or negative in both directions.
    QPoint getViewPosition() const { return getOrigin(); }
    /// Goes as near to the position as the view's size allows; true when that is a change.
    bool scrollTo(QPoint position);
    /// Draws the window again after `scrollTo`, from the strips if they are current.
    void repaintScrolled();
    void setViewSize(QSize size);

    void setFitWidth(bool on) { m_fitWidth = on; }
    void setFitHeight(bool on) { m_fitHeight = on; }
    void setViewBuffering(bool on);
    /// The number of strips that hold a current picture.
    int getReadyStripCount() const;

    void setBounds(const YRect& bounds) override;
    /// The whole view; the extents when there is none.
    YRect getClientRect() const override;
    bool canContain(const YComponent& /*component*/) const override { return getComponentCount() == 0; }
    void componentRemoved(YComponent* component) override;
    void doLayout() override;

    void invalidateRect(const YRect& rect, Redraw when = Redraw::Later) override;
    void paintAll(YGraphics& g) override;
    void paint(YGraphics& g) override;
    std::unique_ptr<YGraphics> getGraphics(QWidget* window) const override;
    std::unique_ptr<YGraphics> getGraphics(int view) const override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    class RenderTask;

    bool usesStrips() const;

    std::unique_ptr<RenderTask> m_renderTask;
    YRect m_viewRect;
    bool m_fitWidth = false;
    bool m_fitHeight = false;
    bool m_buffered;
    bool m_onlyScrolled = false; ///< From `repaintScrolled` until the paint that it asks for.
};

} // namespace zek
