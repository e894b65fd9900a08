// Shows one large component, its view, through a window with scroll bars.
#pragma once

#include "toolkit/components/core/y_container.h"
#include "toolkit/components/widgets/controls/y_scrollbar.h"

namespace zek {

class YViewport;

/// Before `create` there are no parts: setters then do nothing and getters give null or NaN.
class YScrollPane : public YContainer {
    Y_OBJECT(YScrollPane, YContainer)

public:
    /// Only `ShowBar` shows the bar.
    enum Policy { NoBar, ShowBar, HideBar };

    explicit YScrollPane(int verticalPolicy = ShowBar, int horizontalPolicy = ShowBar);

    void create() override;

    YViewport* getViewport() const;
    /// Deletes the previous view, takes the new one over and returns it.
    template <typename Component>
    Component* setViewportView(std::unique_ptr<Component> view)
    {
        return static_cast<Component*>(replaceView(std::move(view)));
    }
    YComponent* getViewportView() const;

    YScrollbar* getVerticalScrollbar() const;
    YScrollbar* getHorizontalScrollbar() const;
    /// The setters scroll the view to match. The vertical position is 0 at the bottom of the view.
    void setVerticalScrollbarPosition(double position);
    double getVerticalScrollbarPosition() const;
    void setHorizontalScrollbarPosition(double position);
    double getHorizontalScrollbarPosition() const;
    /// Makes the bars show what part of the view is visible.
    void updateScrollControls();

    /// A value that is no `Policy` is ignored.
    void setVerticalScrollPolicy(int policy);
    int getVerticalScrollPolicy() const { return m_verticalPolicy; }
    void setHorizontalScrollPolicy(int policy);
    int getHorizontalScrollPolicy() const { return m_horizontalPolicy; }
    /// A tracked view fills the window in that direction, as far as its minimum size allows.
    void setVerticalTracking(bool on);
    void setHorizontalTracking(bool on);
    /// Keeps a picture of the view to scroll with.
    void setViewBuffering(bool on);

    /// Whether any pane may scroll with such a picture.
    static void setFastDraw(bool on) { s_fastDraw = on; }
    static bool isFastDraw() { return s_fastDraw; }

    QSize getMinimumSize() const override;
    bool canContain(const YComponent& component) const override;
    YContainer* componentPasting(YComponent* component) override;
    void doLayout() override;
    void paint(YGraphics& g) override;
    bool onCommand(YEvent& event) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    YComponent* replaceView(std::unique_ptr<YComponent> view);
    void addScrollbar(const QString& name, int orientation);
    void moveBar(YScrollbar* bar, double position);
    void follow(const YScrollbar& bar);

    static inline bool s_fastDraw = true;

    int m_horizontalPolicy = ShowBar;
    int m_verticalPolicy = ShowBar;
};

} // namespace zek
