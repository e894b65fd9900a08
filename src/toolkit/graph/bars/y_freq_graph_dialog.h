// The properties of a frequency graph.
#pragma once

#include "toolkit/graph/dialogs/y_graph_dialog.h"

namespace zek {

class YFreqGraph;

class YFreqGraphDialog : public YGraphDialog {
public:
    enum ItemId {
        MagnitudeId = 1002,
        PhaseId = 1003,
        NormalizeYId = 2000,
        NormalizeXId = 2001,
        ManualScalingId = 2004,
        TicksId = 3005,
        YInterceptLineId = 3006,
        GridId = 3007,
        XInterceptLineId = 3008,
    };
    static constexpr AxisIds xAxisIds{.units = 5002, .minimum = 5004, .maximum = 5006, .intercept = 5008};
    static constexpr AxisIds yAxisIds{.units = 1009, .minimum = 1010, .maximum = 1011, .intercept = 1012};

    YFreqGraphDialog(YFreqGraph& graph, QWidget* parent);

protected:
    void OnOK() override;

private:
    void addOwnFlagSwitch(int id, const QString& text, int flag);

    YFreqGraph& m_spectrum;
};

} // namespace zek
