// What a template remembers of one graph: its kind, range, readouts and traces.
#pragma once

#include "viewer/templates/trace_info.h"

#include <vector>

namespace zek::sarvex {

/// A file may hold other values.
enum class GraphKind : std::int32_t { Analog = 0, Digital = 1 };

/// Bits of `GraphInfo::meterFlags`. The impedance view keeps switches of its own in that word.
namespace MeterFlag {
enum : std::uint32_t {
    AbsoluteTime = 0x01,
    FundamentalRms = 0x02,
    TrueRms = 0x04,
    Harmonics = 0x08,
    SymmetricalComponents = 0x10,
    TimeAlignment = 0x20,
};
} // namespace MeterFlag

class GraphInfo : public Serializable {
public:
    ZEK_DECLARE_CLASS()

    void Serialize(Archive& archive) override;

    QString name;
    GraphKind kind = GraphKind::Analog;
    bool gridOn = false;
    bool manualYRange = false;
    double yMin = -1.0;
    double yMax = 1.0;
    double xIntercept = 0.0;
    std::uint32_t meterFlags = 0;
    std::vector<TraceInfo> traces;

private:
    std::int32_t m_reserved1 = 0;
    std::int32_t m_reserved2 = 3;
    std::int16_t m_reserved3 = 1;
    double m_reservedDouble1 = 0.0;
    double m_reservedDouble2 = 0.0;
};

} // namespace zek::sarvex
