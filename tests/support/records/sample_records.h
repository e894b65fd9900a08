// Ready-made records of every kind, with physical waves. Change what a test needs, then `save` them.
#pragma once

#include "support/records/record_builder.h"

namespace zek::test {

struct RecordOptions {
    orsel::Product product = orsel::Product::Voran;
    int version = orsel::record_version::Latest;
    int frequency = 60; ///< Fault records take 96 samples a cycle, the others one.
};

/// The fault of `LineFault`, from 0.2 s before the trigger to 0.5 s after it. The fault begins
/// `LineFault::PickupTime` before the trigger.
///
/// Analog channels: 0 to 2 the bus voltages, 3 to 5 the faulted line's currents, 6 to 8 its neighbour's. The bus relay
/// model "MX2" has only those of phase A. Eight digital channels and six events follow the trip.
RecordBuilder faultRecord(const RecordOptions& options = {});

/// That fault on every input of a line, feeder, transformer or bus relay, in the relay's order, so that
/// its sums can be derived and its default views are full.
RecordBuilder relayFaultRecord(const RecordOptions& options);

/// The `relayFaultRecord` of a transformer or bus relay with the fault inside its (first) zone, the operate and
/// restraint currents that the relay records, and the settings of its elements. The bus relay has 87B-1 and 87T
/// enabled.
RecordBuilder differentialFaultRecord(const RecordOptions& options);

/// A damped power swing of 0.8 Hz, from 10 s before the trigger to 20 s after it.
///
/// The line relay gives the real and imaginary parts of its voltage and current as positive-sequence channels 0 to 3,
/// and the frequency. The other products give magnitude and angle of nine inputs as low-speed analog channels 0 to 17,
/// in the order of `faultRecord`, and the frequency.
RecordBuilder swingRecord(const RecordOptions& options = {});

/// The channels of both of the above.
RecordBuilder faultAndSwingRecord(const RecordOptions& options = {});

/// A minute of the low-speed channels of `swingRecord`, starting at the record's time.
RecordBuilder continuousRecord(const RecordOptions& options = {});

/// A relay's log of two quantities at five-minute steps over a day, with its time channel.
RecordBuilder trendLogRecord(const RecordOptions& options = {});

/// The events of `faultRecord` alone.
RecordBuilder eventLogRecord(const RecordOptions& options = {});

/// A recorder's trend file: a sample a minute of a quantity from `startSecond` on, a whole day unless fewer minutes
/// are asked for. By its unit, the quantity is a load current in A, a 230 kV line's phase voltage in kV, or a 60 Hz
/// system's frequency in Hz.
RecordBuilder trendFile(const QString& name, orsel::TrendOption option, std::uint32_t startSecond,
                        orsel::Unit unit = orsel::Unit::Amperes, int minutes = 24 * 60);

} // namespace zek::test
