// What the two graph frames share: a client of graphs, of which one takes the curves.
#pragma once

#include "toolkit/graph/frames/y_frame.h"

namespace zek {

class YCurve;
class YGraphPanel;

/// The operations on curves work on the active graph, and do nothing without one.
class YGraphFrameBase : public YFrame {
    Y_OBJECT(YGraphFrameBase, YFrame)

public:
    /// Of the frames' menus. A frame also answers the `YGraphCommand`s that its graphs let climb.
    enum Command : int { AddAnalogGraph = 100, AddBarGraph = 101, ToggleMarkers = 102, AddDigitalGraph = 103 };

    /// Top first.
    YVector<YGraphPanel> getGraphList() const;
    virtual YGraphPanel* getActiveGraph() const = 0;
    /// Each adds a graph of its kind, which becomes the active one, and returns it; null when the frame has no room.
    virtual YGraphPanel* addAnalogGraph() = 0;
    virtual YGraphPanel* addDigitalGraph() = 0;
    virtual YGraphPanel* addBarGraph() = 0;
    /// Of all graphs.
    YVector<YCurve> getCurveList() const;
    YCurve* getActiveCurve() const;

    /// Each takes a `YGraphFlag`.
    virtual bool getFlag(int bit) const = 0;
    virtual void setFlag(int bit, bool on) = 0;
    void toggleFlag(int bit) { setFlag(bit, !getFlag(bit)); }

    virtual void resetZoomX() = 0;
    /// Of every graph.
    void resetZoomY();
    void resetZoom();

    /// Takes the curve over when the answer is true.
    bool addCurve(YCurve* curve);
    /// Adds a curve of values spread evenly from x0 to x1, leaving out those that are not finite. Null when refused.
    YCurve* insertCurve(const double* data, int count, double x0, double x1, const QString& name);
    /// Continues a curve of at least two samples at its last step.
    void appendDataToCurve(const double* data, int count, int index);
    /// The first curve stands in when none has that name.
    void appendDataToCurve(const double* data, int count, const QString& name);
    /// These cut the curve to the toolkit's clipboard.
    void removeCurve(const QString& name);
    void removeCurve(YCurve* curve);
    void removeCurve(int index);

    QSize getMinimumSize() const override;
    bool canContain(const YComponent& component) const override;
    YContainer* componentPasting(YComponent* component) override;
    bool properties(QWidget* parent) override;

protected:
    YGraphFrameBase();

    /// Names the frame, and adds the header and an empty footer.
    void createHeaderAndFooter(const QString& title);
    virtual void dataAppended() {}
    /// Runs the commands that add a graph; false for any other.
    bool runAddGraphCommand(int command);
    /// Runs the commands that switch a display flag or reset the zoom; false for any other.
    bool runDisplayCommand(int command);
    /// Switches the display flag that the letter stands for; false when there is none.
    bool runFlagKey(QChar letter);
    /// The capital of the character that a key event's code is, whatever kind of key event it is, so that a key-down
    /// acts as its code's letter does: keypad + (107) as "k", F3 (114) as "r". Null for other events.
    static QChar keyLetter(const YEvent& event);
    /// Offers a key to the active graph. Should it climb back here unhandled, it goes on to the parent.
    bool passToActiveGraph(YEvent& event);

private:
    YVector<YCurve> activeGraphCurves() const;

    bool m_passingKey = false;
};

} // namespace zek
