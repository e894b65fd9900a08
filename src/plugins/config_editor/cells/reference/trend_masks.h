// The trend options still free for each meter, worked out for one slot of the trend.
#pragma once

namespace zek::voran {
class CFiler;
class CrefMeter;
class cTrend;
} // namespace zek::voran

namespace zek::cfgedit {

/// The trend that the model object is; null for any other object.
voran::cTrend* trendOf(voran::CFiler& model);
/// Recomputes the free options of every meter as if `slot` took none; false without a configuration.
bool refreshTrendMasks(voran::CFiler& model, const voran::CrefMeter* slot);

} // namespace zek::cfgedit
