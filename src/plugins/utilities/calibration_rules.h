// The checks of an analog input's uncalibrated readings, and the gain and offset that they give.
#pragma once

#include "device_comms/blocks/input_blocks.h"

#include <QString>

#include <optional>
#include <vector>

namespace zek::toolhall {

using linkwell::sCalValue;
using linkwell::sHwAnlgChanDef;

/// What may be applied to the selected channels; the second point is that of DC channels.
struct SignalLimits {
    int kind = sHwAnlgChanDef::Ac;
    QString units;
    float maximum = 0;
    float nominal = 0;
    float minimum = 0;
    float maximum2 = 0;
    float nominal2 = 0;
    float minimum2 = 0;
};

/// The limits of the first selected channel, narrowed by each further one of its kind and units. A channel whose
/// definition is unknown (null), or of another kind or units, goes into `deselected` by its place in the list.
struct Selection {
    SignalLimits limits;
    std::vector<int> deselected;
};
Selection selectionLimits(const std::vector<const sHwAnlgChanDef*>& selected);

/// The outcome of one channel's check. Texts are empty for the checks that passed.
struct CalCheck {
    QString rangeText; ///< the applied signal itself is out of range
    QString gainText;
    QString offsetText;
    bool gainOk = false;
    bool offsetOk = false;
    /// What the channel is to take, when every check passed.
    std::optional<sCalValue> value;

    bool failed() const { return !rangeText.isEmpty() || !gainText.isEmpty() || !offsetText.isEmpty(); }
    /// The gain text, the offset text, or both.
    QString readingTexts() const;
};

/// An AC channel from one applied level: the magnitude `a` gives the gain, the mean `b` the offset. Below 0.1 of
/// applied signal only the offset is calibrated and the channel keeps its present gain.
CalCheck calibrateAc(const sHwAnlgChanDef& channel, float applied, float a, float b, const sCalValue& present);

/// One point of a DC channel: whether the reading `b` lies in the window around the applied level.
struct DcPoint {
    QString rangeText;
    QString readingText;
    float reading = 0;

    bool ok() const { return rangeText.isEmpty() && readingText.isEmpty(); }
};
DcPoint checkDcPoint(const sHwAnlgChanDef& channel, float applied, float b);

/// The straight line through both points of a DC channel.
CalCheck twoPointCal(const sHwAnlgChanDef& channel, float applied1, float reading1, float applied2, float reading2);

/// Rows of the channel list: the recorder's names, as many as its channel groups and sampling allow.
int channelCount(int names, int definitions, int channelGroups, int samplesPerCycle);

} // namespace zek::toolhall
