// The kinds of record channel that functions are recorded in, and a function's place among them.
#pragma once

namespace zek::voran {

/// The values are the channel types of the record format.
namespace record_kind {
enum : int {
    NotRecorded = -1,
    None = 0,
    External = 3,
    FaultAnalog = 4,
    FaultNegativeSequence = 6,
    FaultPositiveSequence = 7,
    FaultZeroSequence = 8,
    FaultHarmonic = 9,
    FaultSummation = 10,
    FaultWatts = 11,
    FaultDistortion = 12,
    SwingAnalog = 13,
    SwingPositiveSequence = 14,
    SwingSummation = 15,
    SwingWatts = 16,
    SwingVars = 17,
    SwingFrequency = 18,
    SwingImpedance = 19,
    PowerFactor = 40,
    FaultVars = 41,
    ExternalEvents = 42,
    SwingNegativeSequence = 43,
    SwingZeroSequence = 44,
};
}

struct RecordMapping {
    int recordClass = record_kind::None;
    int firstIndex = 0; ///< The number of the function's first channel of that kind.

    bool operator==(const RecordMapping&) const = default;
};

} // namespace zek::voran
