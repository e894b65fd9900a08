#include "plugins/config_editor/cells/value/grid_max_min.h"

#include "plugins/config_editor/cells/cell_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr unsigned rangeFlags = SummationsOnly | AcVoltagesOnly | AcInputsOnly;

template <typename Value>
unsigned store(Value& member, Value value)
{
    if (member == value)
        return 0;
    member = value;
    return Changed;
}

} // namespace

int cGridMaxMin::GetText(CFiler& model, QString& text, unsigned& state)
{
    const unsigned range = rangeTest(model, flags() & rangeFlags);
    if (range & NotApplicable) {
        text.clear();
        state = NotApplicable;
        return 0;
    }
    state |= range;
    return cGridEntry::GetText(model, text, state);
}

unsigned cGridMaxMin::SetText(CFiler& model, QString& text, CFiler* context)
{
    const unsigned range = rangeTest(model, flags() & rangeFlags);
    if (range & NotApplicable)
        return NotApplicable | Accepted;
    unsigned bits = range;
    switch (valueType()) {
    case GE_TYPE_STRING: {
        QString* member = memberIn<QString>(model);
        if (!member)
            return 0;
        const auto length = static_cast<qsizetype>(m_maximum);
        if (text.size() > length) {
            text.truncate(length);
            bits |= Normalised;
        }
        return bits | Accepted | store(*member, text);
    }
    case GE_TYPE_INT:
    case GE_TYPE_UINT:
    case GE_TYPE_BYTE: {
        const std::optional<long long> typed = wholeInt(text);
        if (!typed)
            return 0;
        const auto value = static_cast<double>(
            std::clamp<long long>(*typed, static_cast<long long>(m_minimum), static_cast<long long>(m_maximum)));
        if (int* member = memberIn<int>(model))
            bits |= store(*member, static_cast<int>(value));
        else if (unsigned* member = memberIn<unsigned>(model))
            bits |= store(*member, static_cast<unsigned>(value));
        else if (std::uint8_t* member = memberIn<std::uint8_t>(model))
            bits |= store(*member, static_cast<std::uint8_t>(value));
        else
            return 0;
        break;
    }
    case GE_TYPE_FLOAT:
    case GE_TYPE_NEGFLOAT: {
        float* member = memberIn<float>(model);
        if (!member)
            return 0;
        if (text == formatG(*member))
            return bits | Accepted;
        const std::optional<double> typed = wholeFloat(text);
        if (!typed)
            return 0;
        double value = *typed;
        if (valueType() == GE_TYPE_NEGFLOAT)
            value = -std::fabs(value);
        bits |= store(*member, static_cast<float>(std::clamp(value, m_minimum, m_maximum)));
        break;
    }
    default:
        return 0;
    }
    unsigned ignored = 0;
    cGridEntry::GetText(model, text, ignored);
    (void)context;
    return bits | Accepted | Normalised;
}

int cGridMaxMin::Refresh(CFiler& model, QString& text, unsigned& state)
{
    if (flags() & (AcVoltagesOnly | AcInputsOnly))
        return GetText(model, text, state);
    return cGridEntry::Refresh(model, text, state);
}

int cGridMaxMin::GetMaxLength() const
{
    return valueType() == GE_TYPE_STRING ? static_cast<int>(m_maximum) : 0;
}

} // namespace zek::cfgedit
