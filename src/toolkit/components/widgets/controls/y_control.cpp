#include "toolkit/components/widgets/controls/y_control.h"

#include <algorithm>
#include <cmath>

namespace zek {

namespace {

constexpr int FewestSteps = 2;
constexpr int MostSteps = 16;
/// What `offsetAperture` counts in when there is no aperture.
constexpr double NominalAperture = 0.1;

} // namespace

YControl::YControl()
{
    setStretch(CornerPads);
}

double YControl::toFraction(double value)
{
    return value > 0.0 ? std::min(value, 1.0) : 0.0;
}

void YControl::setPosition(double position)
{
    m_position = toFraction(position);
}

void YControl::setAperture(double aperture)
{
    if (aperture == m_aperture)
        return;
    m_aperture = toFraction(aperture);
    doLayout();
}

void YControl::setRange(double low, double high)
{
    m_position = toFraction(low);
    m_aperture = std::max(toFraction(high) - m_position, 0.0);
    actionEvent();
}

void YControl::offsetAperture(double apertures)
{
    const double distance = apertures * (m_aperture > 0.0 ? m_aperture : NominalAperture);
    setPosition(std::clamp(m_position + distance, 0.0, 1.0 - m_aperture));
}

void YControl::setMultiplier(double multiplier)
{
    if (multiplier != 0.0)
        m_multiplier = multiplier;
}

int YControl::getPrecision(double step)
{
    if (!(step > 0.0) || std::isinf(step))
        return 0;
    return std::max(6 - static_cast<int>(std::log10(step * 1e6)), 0);
}

void YControl::setIncrement(double increment)
{
    if (increment >= 0.0 && increment <= 1.0)
        m_increment = increment;
}

void YControl::setStepCount(int count)
{
    if (count < FewestSteps || count > MostSteps)
        return;
    m_stepCount = count;
    m_increment = 1.0 / (count - 1);
}

void YControl::setMaxValue(double position)
{
    if (position >= m_position)
        m_maxPosition = position;
}

void YControl::setMinValue(double position)
{
    if (position <= m_position)
        m_minPosition = position;
}

void YControl::copy(const YObject& other)
{
    YComponent::copy(other);
    if (const auto* control = dynamic_cast<const YControl*>(&other)) {
        m_multiplier = control->m_multiplier;
        m_offset = control->m_offset;
        m_position = control->m_position;
        m_aperture = control->m_aperture;
        m_snap = control->m_snap;
        m_track = control->m_track;
    }
}

} // namespace zek
