// What the three objects' method tables share.
#pragma once

#include "math_server/math_interfaces.h"

#include <QList>

namespace zek::calcbay {

/// The parameters before the stretch, the three of the stretch, and those after it.
inline std::vector<automation::Parameter> aroundStretch(std::vector<automation::Parameter> before,
                                                        const std::vector<automation::Parameter>& after = {})
{
    for (const char* name : {"first", "last", "samplesPerCycle"})
        before.push_back({name, automation::Type::Long});
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

/// Borrows the numbers of a Doubles argument.
inline Samples samplesOf(const QVariant& argument)
{
    const auto& numbers = *static_cast<const QList<double>*>(argument.constData());
    return {numbers.constData(), std::size_t(numbers.size())};
}

inline QVariant toVariant(Samples values)
{
    return QVariant::fromValue(QList<double>(values.begin(), values.end()));
}

} // namespace zek::calcbay
