// How the recording page turns the recorder's sample counts into seconds, and which lengths it allows.
#pragma once

#include "device_comms/blocks/settings_blocks.h"

#include <cstdint>

namespace zek::toolhall {

/// The recorder keeps every length, low-speed ones too, as samples at the high-speed rate.
struct RecordingRate {
    int frequency = 0; ///< Hz; 0 while unknown
    int samplesPerCycle = 96;

    double perSecond() const { return double(samplesPerCycle) * frequency; }
    bool isKnown() const { return frequency != 0; }
    /// Takes the recorder's high-speed sample rate.
    void follow(std::uint16_t highSpeedRate);
    double toSeconds(std::uint32_t samples) const;
    /// Rounded half away from zero.
    std::uint32_t toSamples(double seconds) const;
};

/// The lengths of both groups, in seconds. In duration mode `length` is the post-trigger time, in edge mode the
/// normal record length. Six digits are shown, enough to give back the recorder's samples.
struct RecordingSeconds {
    float preTrigger = 0;
    float length = 0;
    float maximum = 0;
    float lowPreTrigger = 0;
    float lowNormal = 0;
    float lowMaximum = 0;
};

struct Range {
    double minimum = 0;
    double maximum = 0;

    double clamp(double value) const;
    /// Widened a little, as typed values are compared.
    bool holds(double value, bool exactMinimum = false) const;
};

/// The limits of each length, which depend on the communication version and on the other lengths.
class RecordingLimits {
public:
    RecordingLimits(bool longRecords, bool duration) : m_long(longRecords), m_duration(duration) {}

    Range preTrigger(const RecordingSeconds& seconds) const;
    Range length() const;
    Range maximum(const RecordingSeconds& seconds) const;
    Range lowNormal() const;
    Range lowPreTrigger(const RecordingSeconds& seconds) const;
    Range lowMaximum(const RecordingSeconds& seconds) const;
    bool isDuration() const { return m_duration; }
    bool isLong() const { return m_long; }

private:
    bool m_long;
    bool m_duration;
};

/// The page's seconds of a block, and back.
RecordingSeconds secondsOf(const linkwell::sICRecTrendParams& block, const RecordingRate& rate);
void storeSeconds(const RecordingSeconds& seconds, const RecordingRate& rate, linkwell::sICRecTrendParams& block);

/// Whether the user's block differs from the recorder's: lengths count only from two samples apart.
bool recordingDiffers(const linkwell::sICRecTrendParams& edits, const linkwell::sICRecTrendParams& recorder);

/// The text of a storage part's state.
QString storageStatus(std::uint16_t active, std::uint16_t full, std::uint32_t recycle, const char* idle);
/// The contact of an alarm contact index, or "--".
QString contactText(std::uint32_t index);

} // namespace zek::toolhall
