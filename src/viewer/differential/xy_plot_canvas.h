// The differential view's canvas: operate against restraint current for each phase, over the relay's characteristic.
#pragma once

#include "viewer/common/plot_canvas.h"
#include "viewer/differential/characteristic.h"
#include "viewer/differential/element_choice.h"

namespace zek::sarvex {

class CChannel;
class ZEKRecord;

class XYPlotCanvas : public PlotCanvas {
    Y_OBJECT(XYPlotCanvas, PlotCanvas)

public:
    explicit XYPlotCanvas(CSarvexDoc* document = nullptr);
    ~XYPlotCanvas() override;

    void create() override;

    /// One pair of curves for each phase, in the colour of its current. A channel that the record lacks stays empty.
    void AddDifferentialTraces(CBrevet& record, CurrentChannels channels);
    void DrawCharacteristic(const Characteristic& line);

    /// Fits the traces alone, as the characteristic runs on far beyond any current.
    void ResetZoom() override;
    void ApplyPhaseColours() override;

private:
    /// The trace is in no list yet.
    std::unique_ptr<CChannel> AddChannel(CBrevet& record, int number);
    void colourPair(int phase);

    std::vector<std::unique_ptr<ZEKRecord>> m_producers;
};

} // namespace zek::sarvex
