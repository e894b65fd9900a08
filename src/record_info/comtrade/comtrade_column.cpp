#include "record_info/comtrade/comtrade_column.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zek::brevet {

ComtradeColumn::ComtradeColumn(bool isStatus, const CodeConversion& conversion)
    : m_isStatus(isStatus), m_conversion(conversion)
{
}

void ComtradeColumn::reserve(std::size_t count)
{
    if (m_isStatus)
        m_states.reserve((count + 63) / 64);
    else
        m_codes.reserve(count);
}

namespace {

bool isCodeOf(double stored, const CodeConversion& conversion)
{
    return std::trunc(stored) == stored && stored >= std::numeric_limits<std::int16_t>::min() &&
           stored <= std::numeric_limits<std::int16_t>::max() && stored != conversion.missingCode;
}

} // namespace

void ComtradeColumn::appendField(double stored, bool isMissing)
{
    if (m_isStatus) {
        if (!m_values && (stored == 0.0 || stored == 1.0))
            return appendState(stored == 1.0);
        becomeValues();
        m_values->push_back(stored);
        return;
    }

    if (!m_values && isMissing)
        return appendCode(std::int16_t(m_conversion.missingCode));
    if (!m_values && isCodeOf(stored, m_conversion))
        return appendCode(std::int16_t(stored));
    becomeValues();
    m_values->push_back(isMissing ? m_conversion.missingValue
                                  : (stored * m_conversion.scale + m_conversion.offset) * m_conversion.factor);
}

/// While the fields are codes or states, they are stored in bulk; from the first that is not, one by one.
void ComtradeColumn::appendFields(std::span<const double> fields)
{
    std::size_t done = 0;
    if (!m_values && !m_isStatus) {
        const std::size_t start = m_codes.size();
        m_codes.resize(start + fields.size());
        for (; done < fields.size(); ++done) {
            const double stored = fields[done];
            if (std::isnan(stored))
                m_codes[start + done] = std::int16_t(m_conversion.missingCode);
            else if (isCodeOf(stored, m_conversion))
                m_codes[start + done] = std::int16_t(stored);
            else
                break;
        }
        m_codes.resize(start + done);
    } else if (!m_values) {
        for (bool allStates = true; allStates && done < fields.size();) {
            const int count = int(std::min<std::size_t>(64, fields.size() - done));
            std::uint64_t states = 0;
            int taken = 0;
            for (; taken < count; ++taken) {
                const double stored = fields[done + taken];
                if (stored != 0.0 && stored != 1.0)
                    break;
                states |= std::uint64_t(stored == 1.0) << taken;
            }
            if (taken > 0)
                appendStates(states, taken);
            done += std::size_t(taken);
            allStates = taken == count;
        }
    }
    for (; done < fields.size(); ++done)
        appendField(fields[done], !m_isStatus && std::isnan(fields[done]));
}

std::size_t ComtradeColumn::size() const
{
    if (m_values)
        return m_values->size();
    return m_isStatus ? m_count : m_codes.size();
}

void ComtradeColumn::becomeValues()
{
    if (m_values)
        return;
    SampleArray kept = take();
    m_values = kept.toVector();
}

SampleArray ComtradeColumn::take()
{
    if (m_values) {
        SampleArray values(std::move(*m_values));
        m_values.reset();
        return values;
    }
    if (m_isStatus) {
        const auto count = int(std::exchange(m_count, 0));
        return SampleArray::ofBits(std::exchange(m_states, {}), count);
    }
    return SampleArray::ofCodes(std::exchange(m_codes, {}), m_conversion);
}

} // namespace zek::brevet
