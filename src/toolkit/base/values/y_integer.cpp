#include "toolkit/base/values/y_integer.h"

#include "platform/core/text.h"

#include <cstdint>

namespace zek {

namespace {

int saturate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, YInteger::MINIMUM, YInteger::MAXIMUM));
}

} // namespace

int YInteger::parseInt(const QString& text)
{
    return leadingInt(text);
}

int YInteger::floor(int value, int step)
{
    step = std::max(step, 1);
    const std::int64_t remainder = value % step;
    return saturate(value - remainder - (remainder < 0 ? step : 0));
}

int YInteger::ceil(int value, int step)
{
    step = std::max(step, 1);
    const std::int64_t remainder = value % step;
    return saturate(value - remainder + (remainder > 0 ? step : 0));
}

int YInteger::nearest(int value, int step)
{
    step = std::max(step, 1);
    const int remainder = value % step;
    if (remainder > step / 2)
        return ceil(value, step);
    if (remainder < -(step / 2))
        return floor(value, step);
    return value - remainder;
}

} // namespace zek
