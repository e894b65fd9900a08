// A frame with a title and a single graph that labels its own X axis.
#pragma once

#include "toolkit/graph/frames/y_graph_frame_base.h"
#include "toolkit/graph/panels/y_graph_host.h"

namespace zek {

class YSimpleGraphFrame : public YGraphFrameBase, public YGraphHost {
    Y_OBJECT(YSimpleGraphFrame, YGraphFrameBase)

public:
    YSimpleGraphFrame();

    void create() override;

    /// Each replaces the graph that the frame holds, and returns the new one.
    YGraphPanel* addAnalogGraph() override;
    YGraphPanel* addDigitalGraph() override;
    YGraphPanel* addBarGraph() override;

    YGraphPanel* getActiveGraph() const override;
    bool getFlag(int bit) const override;
    void setFlag(int bit, bool on) override;
    void resetZoomX() override;

    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;

private:
    YGraphPanel* replaceGraph(std::unique_ptr<YGraphPanel> graph);
    bool handleAction(const YEvent& event);
};

} // namespace zek
