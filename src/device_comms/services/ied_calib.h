// The service that calibrates the recorder's analog inputs.
#pragma once

#include "device_comms/blocks/input_blocks.h"
#include "device_comms/link/comm_base.h"

namespace zek::linkwell {

/// A channel is a place in the list of `GetChanNames`; any other gives `Failed`.
class cIEDcalib : public cCommBase {
public:
    explicit cIEDcalib(const QString& deviceName);

    /// Reads the channels' definitions and their calibration anew, and replaces `names`.
    Result GetChanNames(QStringList& names);
    bool hasChanInfo() const { return m_chanInfoRead; }
    void InvalidateChanInfo();

    Result GetChanInfo(int channel, sHwAnlgChanDef& definition) const;
    /// Both readings are fractions of the channel's range.
    Result GetUncalReading(int channel, float& magnitude, float& mean);
    /// The value that `LoadCal` would send for the channel.
    Result GetChanCal(int channel, sCalValue& value) const;
    /// Only keeps the value for `LoadCal`.
    Result SetChanCal(int channel, const sCalValue& value);
    /// Sends the calibration of all inputs, and reports a refusal.
    Result LoadCal();

private:
    bool isChannel(int channel) const { return channel >= 0 && channel < std::ssize(m_channels); }

    std::vector<sHwAnlgChanDef> m_channels;
    std::vector<sCalValue> m_calibration;
    bool m_chanInfoRead = false;
};

} // namespace zek::linkwell
