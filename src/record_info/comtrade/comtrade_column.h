// One channel of a COMTRADE record as its samples arrive: as 16-bit codes or states while they fit, else as values.
#pragma once

#include "toolkit/graph/data/sample_array.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zek::brevet {

/// Values that a code or a state cannot stand for exactly (a text field with a fraction, or beyond 16 bits) turn the
/// whole column into values, converted as they would have been at once.
class ComtradeColumn {
public:
    /// An analog column converts codes, a status column keeps them as they are.
    ComtradeColumn(bool isStatus, const CodeConversion& conversion);

    void reserve(std::size_t count);
    /// A code of a binary file, where the conversion's missing code marks a missing sample.
    void appendCode(std::int16_t code)
    {
        if (m_values)
            m_values->push_back(m_conversion(code));
        else
            m_codes.push_back(code);
    }
    /// Room for that many codes of a binary file, to be filled at once; only while the column holds codes.
    std::span<std::int16_t> extendCodes(std::size_t count)
    {
        m_codes.resize(m_codes.size() + count);
        return std::span(m_codes).last(count);
    }
    /// A state of a binary file.
    void appendState(bool state)
    {
        if (m_values) {
            m_values->push_back(state ? 1.0 : 0.0);
            return;
        }
        if (m_count % 64 == 0)
            m_states.push_back(0);
        m_states.back() |= std::uint64_t(state) << (m_count % 64);
        ++m_count;
    }
    /// Up to 64 states of a binary file, the first in the lowest bit; the bits above them are 0.
    void appendStates(std::uint64_t states, int count)
    {
        const int used = int(m_count % 64);
        if (used == 0) {
            m_states.push_back(states);
        } else {
            m_states.back() |= states << used;
            if (used + count > 64)
                m_states.push_back(states >> (64 - used));
        }
        m_count += count;
    }
    /// A field of a text file; NaN for a missing analog sample.
    void appendField(double stored, bool isMissing);
    /// Fields of a text file, as `appendField` takes them one by one; NaN marks a missing analog sample.
    void appendFields(std::span<const double> fields);

    std::size_t size() const;
    /// Gives the samples away.
    SampleArray take();

private:
    void becomeValues();

    bool m_isStatus;
    CodeConversion m_conversion;
    std::vector<std::int16_t> m_codes;
    std::vector<std::uint64_t> m_states;
    std::size_t m_count = 0;
    std::optional<std::vector<double>> m_values;
};

} // namespace zek::brevet
