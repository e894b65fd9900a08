// Records whose impedances can be worked out by hand.
#pragma once

#include "support/records/record_builder.h"
#include "viewer/impedance/calculators/phasors.h"

#include <functional>
#include <numbers>

namespace zek::sarvex {

/// The RMS phasors of VA, VB, VC, IA, IB and IC.
using SixPhasors = std::array<Phasor, 6>;

/// 60 V, and 5 A that lag by 80 degrees: 12 ohms at 80 degrees.
inline SixPhasors balancedLoad()
{
    return {phasor(60, 0), phasor(60, -120), phasor(60, 120), phasor(5, -80), phasor(5, -200), phasor(5, 40)};
}

inline SixPhasors currentInPhaseAOnly()
{
    SixPhasors phasors = balancedLoad();
    phasors[4] = phasors[5] = 0;
    return phasors;
}

inline orsel::sRcdAnlgChanInfo& addValues(test::RecordBuilder& record, orsel::ChannelType type, const QString& name,
                                          orsel::Unit unit, double ratio, const std::vector<double>& values,
                                          int rate = 60)
{
    test::AnalogChannel& channel = record.addAnalog(type, name, {}, {.rate = rate});
    channel.setValues(values);
    channel.header.unit = channel.header.alternateUnit = unit;
    channel.header.primaryScale = ratio;
    channel.header.flags = orsel::sRcdAnlgChanInfo::HasPrimaryScale;
    return channel.header;
}

/// A 60 Hz record without channels, to which nothing will be derived.
inline test::RecordBuilder emptyRecord(orsel::Product product = orsel::Product::Voran,
                                       orsel::RecordType type = orsel::RecordType::Fault)
{
    test::RecordBuilder record(product, type);
    record.ident.systemFrequency = 60;
    record.processed = true;
    return record;
}

struct WaveOptions {
    orsel::Product product = orsel::Product::Voran;
    int sampleCount = 1000;
    int rate = 960;
};

/// High-speed channels 0 to 5, with the ratios 2000 and 400. `at` gives the phasors in force at a sample.
inline test::RecordBuilder waveRecord(const std::function<SixPhasors(int)>& at, const WaveOptions& options = {})
{
    constexpr std::array names{"Bus A", "VALLEY", "Bus C", "Line A", "Line B", "Line C"};
    test::RecordBuilder record = emptyRecord(options.product);
    for (int input = 0; input < 6; ++input) {
        std::vector<double> values;
        for (int sample = 0; sample < options.sampleCount; ++sample) {
            const Phasor turn = std::polar(std::numbers::sqrt2, 2 * std::numbers::pi * 60 * sample / options.rate);
            values.push_back((at(sample)[input] * turn).real());
        }
        const bool voltage = input < 3;
        addValues(record, orsel::ChannelType::FaultAnalog, names[input],
                  voltage ? orsel::Unit::Volts : orsel::Unit::Amperes, voltage ? 2000 : 400, values, options.rate)
            .phase = orsel::Phase(1 + input % 3);
    }
    return record;
}

inline test::RecordBuilder steadyRecord(const SixPhasors& phasors, const WaveOptions& options = {})
{
    return waveRecord([&](int) { return phasors; }, options);
}

} // namespace zek::sarvex
