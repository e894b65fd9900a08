// The tab view that shows records as oscillography: the time-line, the overlay and the trend view.
#pragma once

#include "viewer/common/graph_view.h"
#include "viewer/timeline/time_line_canvas.h"

namespace zek::sarvex {

class CTimeLineView : public GraphView {
    Q_OBJECT

public:
    CTimeLineView();
    ~CTimeLineView() override;

    /// Null before the initial update.
    TimeLineCanvas* canvas() const { return static_cast<TimeLineCanvas*>(graphCanvas()); }

    /// Replaces the graphs by those of the description. `record` is the one that the view is built for, and may be
    /// null.
    void ApplyViewInfo(const ViewInfo& info, CBrevet* record);
    void BuildFromViewInfo(const ViewInfo& info, CBrevet* record) override { ApplyViewInfo(info, record); }

    bool hasExtendedPrintRange() const override { return true; }
    void SetExtendedPrintRange(bool on) override;
    /// The share of the time span that each page of an extended print shows; ignored unless above 0.
    void SetPrintExtension(double share);
    void SetExtendedPrintScale(double share) override { SetPrintExtension(share); }

protected:
    std::unique_ptr<GraphCanvas> makeCanvas() override;
    bool hasGraphTitles() const override { return GetViewKind() != ViewKind::Overlay; }
    bool showsPrimaryOnly() const override { return GetViewKind() == ViewKind::Trend; }
    std::uint32_t meterFlagsOf(const YGraphPanel& graph) const override;

    bool OnPreparePrinting(YPrintInfo& info) override;
    void OnBeginPrinting(const YPrintInfo& info) override;
    void OnEndPrinting(const YPrintInfo& info) override;

private:
    void handleGraphCommands();
    void handleReadoutCommands();
    /// For the active graph and its active trace.
    bool offers(Readout readout) const;
    void toggleReadout(Readout readout);
    /// Takes the `MeterFlag`s of the active graph.
    void RestoreReadouts(std::uint32_t flags);
};

} // namespace zek::sarvex
