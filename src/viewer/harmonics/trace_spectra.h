// The spectra of traces over a marker window, in the traces' units and with angles that can be compared.
#pragma once

#include "toolkit/base/y_vector.h"
#include "toolkit/graph/data/y_record.h"
#include "viewer/meters/distortion.h"

namespace zek::sarvex {

class CChannel;

/// Gives a trace what its record says about angles: its skew, its angle offset and its reference channel.
void takeAngleSettings(CChannel& trace);

/// One for each curve; nothing for a curve without a cycle of samples there. A shorter window is widened to one cycle.
///
/// Time counts from a positive peak of the first trace's reference channel, or else of the first trace itself, so the
/// angles of a steady wave stay the same wherever the markers are.
std::vector<std::optional<Spectrum>> measureSpectra(calcbay::IMathHarmonics& math, const YVector<YCurve>& curves,
                                                    Interval window, short count);

/// Says where the sampling rate of a curve changes inside the window, widened to a cycle as `measureSpectra` widens
/// it; empty where none does.
QString rateChangeRemark(const YVector<YCurve>& curves, Interval window);

/// An empty result as the analysis frames take it, with a trace of magnitudes and one of degrees.
std::unique_ptr<YRecord> makeResult();
void appendToResult(YRecord& result, double position, double magnitude, double degrees);

} // namespace zek::sarvex
