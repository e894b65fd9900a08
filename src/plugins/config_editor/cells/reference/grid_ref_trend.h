// A metered quantity of a function, for a slot of the trend.
#pragma once

#include "plugins/config_editor/cells/reference/grid_ref_meter.h"

namespace zek::cfgedit {

class cGridrefTrend : public cGridrefMeter {
public:
    using cGridrefMeter::cGridrefMeter;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;

protected:
    std::vector<Candidate> candidates(voran::CFiler& model, const voran::CrefMeter* reference,
                                      bool forList) const override;
    voran::TypeFlags scanMask() const override;
};

} // namespace zek::cfgedit
