#include "record_info/comtrade/comtrade_column.h"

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
    const bool isCode = std::trunc(stored) == stored && stored >= std::numeric_limits<std::int16_t>::min() &&
                        stored <= std::numeric_limits<std::int16_t>::max() && stored != m_conversion.missingCode;
    if (!m_values && isCode)
        return appendCode(std::int16_t(stored));
    becomeValues();
    m_values->push_back(isMissing ? m_conversion.missingValue
                                  : (stored * m_conversion.scale + m_conversion.offset) * m_conversion.factor);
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
