// The recorder's recording and trend settings as the backup file keeps them.
#pragma once

#include "config_model/filer/filer.h"
#include "plugins/utilities/comm_port.h"

namespace zek::toolhall {

class cRecTrend : public voran::CFiler {
public:
    explicit cRecTrend(voran::cFilerContainer* owner = nullptr) : CFiler(owner) {}
    int GetClass() const override { return RecTrendClass; }
    static const voran::CFilerSection& CreateFilerSection();

    /// Takes the parts that the recorder supplied; the others keep their fields.
    void FromRecTrendParams(const linkwell::sICRecTrendParams& block);
    /// Lays the kept parts over what the recorder holds now. A part whose fields are all zero (one that the recorder
    /// did not supply at the backup) is left as the recorder has it, and so is the trend sample interval, which the
    /// file does not keep.
    linkwell::sICRecTrendParams ToRecTrendParams(const linkwell::sICRecTrendParams& recorder) const;

    // Storage.
    int RECDISKFULL = 0, RECRECACTION = 0, RECALMCONTACT = 0, RECSTOPRECYCLE = 0, RECALMENB = 0, RECALMLIM = 0;
    // High speed.
    int RECHSSAMPLERATE = 0, RECHSENB = 0, RECHSNORMRECLEN = 0, RECHSMINRECLEN = 0, RECHSMAXRECLEN = 0,
        RECHSPRETRIG = 0, RECHSPOSTTRIG = 0, RECHSRBLEN = 0, RECHSTRIGMODE = 0;
    // Low speed.
    int RECLSSAMPLERATE = 0, RECLSENB = 0, RECLSNORMRECLEN = 0, RECLSMINRECLEN = 0, RECLSMAXRECLEN = 0,
        RECLSPRETRIG = 0, RECLSPOSTTRIG = 0, RECLSRBLEN = 0, RECLSTRIGMODE = 0;
    // Trend.
    int TRENDFULL = 0, TRENDACTION = 0, TRENDALMCONTACT = 0, TRENDSTOPRECYCLE = 0, TRENDALMENB = 0, TRENDALMLIM = 0;
};

} // namespace zek::toolhall
