#include "config_model/fields/trend_option.h"

#include <QStringList>

#include <algorithm>

namespace zek::voran {

std::optional<QString> ceTrendOption::GetChoice(int option, int size)
{
    if (option < 0 || option >= optionCount)
        return std::nullopt;
    return QString(Choices).split("\r\n").at(option).left(std::max(size - 1, 0));
}

} // namespace zek::voran
