// What a graph asks of the frame around it. A frame offers it by deriving from one of these besides `YFrame`.
#pragma once

#include <vector>

namespace zek {

class YGraphPanel;

/// While markers are dragged, inverting lines through the graphs stand in for their dotted lines.
struct MarkerDrag {
    bool movesX = false;
    bool movesO = false;
    /// The X values of those lines; empty outside a drag.
    std::vector<double> hairs;
};

/// A frame that keeps the display flags of its graphs.
class YGraphHost {
public:
    virtual ~YGraphHost() = default;

    /// Takes a `YGraphFlag`.
    virtual void setFlag(int flag, bool on) = 0;
};

/// A frame that stacks graphs over one X axis, with common margins and markers.
class YGraphStack : public YGraphHost {
public:
    virtual int getLeftMargin() const = 0;
    virtual int getRightMargin() const = 0;
    virtual bool isOverlay() const = 0;
    virtual void focusGraph(YGraphPanel* graph) = 0;
    virtual void toggleMarkers() = 0;
    virtual MarkerDrag getMarkerDrag() const = 0;
};

} // namespace zek
