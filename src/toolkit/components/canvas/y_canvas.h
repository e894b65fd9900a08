// The root of a tree of components: a worksheet page that windows show and print.
#pragma once

#include "toolkit/components/core/y_container.h"

namespace zek {

class YCanvasObserver;

/// The print job that a canvas is part of.
struct YPrintInfo {
    int maxPage = 1;
    /// Counted from 1.
    int currentPage = 1;
    /// The part of the page that the canvas may fill, in logical units from (0, 0).
    YRect printableRect;
};

/// A new canvas is 8 by 6 inches with free placement. Its views neither own it nor are owned by it.
class YCanvas : public YContainer {
    Y_OBJECT(YCanvas, YContainer)

public:
    enum Orientation { Portrait, Landscape };

    YCanvas();
    ~YCanvas() override;

    /// Also carries the listener links between the components of this canvas.
    void Serialize(Archive& archive) override;

    /// Whether the pointer is that of a live canvas.
    static bool isValid(const YCanvas* canvas);
    /// Sets `iLUPI` for all canvases; values outside 8 to 1024 are ignored, and a valid `y` wins.
    static void setDPI(int x, int y);

    /// The first observer has the canvas laid out.
    void addObserver(YCanvasObserver* observer);
    void removeObserver(YCanvasObserver* observer);
    int getViewCount() const { return m_observers.size(); }
    /// Null when out of range.
    QWidget* getView(int index) const;
    /// Null when that window does not show this canvas.
    YCanvasObserver* findObserver(const QWidget* window) const;
    /// Has every view drawn again whole.
    void refresh();

    void setGridDots(bool on);
    bool hasGridDots() const;
    /// A change swaps width and height.
    void setOrientation(Orientation orientation);
    Orientation getOrientation() const { return m_orientation; }

    virtual void postEvent(YEvent& event) { deliverEvent(event); }

    /// A view prints by asking for the page count, then `beginPrint`, then for each page `print`, a layout at the
    /// page's size and a paint, and last `endPrint`.
    virtual int getPageSpread() { return 1; }
    /// A fitted canvas is printed smaller where a page would be lower than this.
    virtual int getLeastPageHeight() const { return 0; }
    virtual void beginPrint() {}
    virtual void print() {}
    virtual void endPrint() {}
    /// Null except from `beginPrint` to `endPrint`.
    const YPrintInfo* getPrintInfo() const { return m_printInfo; }
    void setPrintInfo(const YPrintInfo* info) { m_printInfo = info; }

    YCanvas* getCanvas() const override { return const_cast<YCanvas*>(this); }
    QPoint getLocationOnScreen() const override;
    bool isShowing() const override { return isVisible(); }
    bool canContain(const YComponent& /*component*/) const override { return true; }

    void invalidateRect(const YRect& rect, Redraw when = Redraw::Later) override;
    void paint(YGraphics& g) override;
    std::unique_ptr<YGraphics> getGraphics(QWidget* window) const override;
    std::unique_ptr<YGraphics> getGraphics(int view) const override { return getGraphics(getView(view)); }

    bool onCommand(YEvent& event) override;
    bool processMouseEvent(YEvent& event) override;
    bool processMouseMotionEvent(YEvent& event) override;
    /// Runs "Worksheet Properties"; true also after Cancel.
    bool properties(QWidget* parent) override;
    void enumListeners(YVector<YComponent>& listeners) override;

private:
    void drawGridDots(YGraphics& g) const;
    void drawRectTracker(QWidget* window) const;

    YVector<YCanvasObserver> m_observers;
    YBitSet m_flags;
    Orientation m_orientation = Portrait;
    YRect m_tracker; ///< The rubber band.
    const YPrintInfo* m_printInfo = nullptr;
};

} // namespace zek
