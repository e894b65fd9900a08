// Phasors of a high-speed channel, eight a cycle, with their magnitude corrected for the signal's real frequency.
#pragma once

#include "record_file/derived/derived_channel.h"

#include <optional>

namespace zek::orsel {

/// The degree of the recorder's own arithmetic, which is not quite pi / 180.
inline constexpr double recorderRadiansPerDegree = 0.017453292530020748;

struct CorrectedPhasors {
    static constexpr int blocksPerCycle = 8;

    /// An eighth of a cycle of samples.
    struct Block {
        double time = 0; ///< the mean of its sample times
        double lastCount = 0;
        double cosineSum = 0;
        double sineSum = 0;
    };
    /// Estimate i spans the blocks i + 4 to i + 14.
    struct Estimate {
        /// RMS, referred to half a sample before the record's first.
        Phasor phasor;
        double cosPosition = 1;
        double sinPosition = 0;
        /// (nominal - real frequency) / nominal
        double deviation = 0;
        double smoothedDeviation = 0;
        /// The magnitude has been raised by this fraction.
        double correction = 0;

        double magnitude() const { return std::abs(phasor); }
        double degrees() const { return std::arg(phasor) * 57.295779513262936; }
    };

    /// Nothing unless a cycle has 8 to 384 samples, in multiples of 8.
    static std::optional<CorrectedPhasors> of(const sRcdAnlgChanInfo& header, const ChannelSamples& samples,
                                              int systemFrequency);

    int blockLength = 0;
    std::vector<Block> blocks;
    std::vector<Estimate> estimates;
};

} // namespace zek::orsel
