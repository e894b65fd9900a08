#include "plugins/utilities/zone_offset_box.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace zek::toolhall {

cZoneOffsetBox::cZoneOffsetBox()
{
    lineEdit()->setReadOnly(true);
    setAccelerated(false);
    setHours(0);
}

QString cZoneOffsetBox::textOf(float hours)
{
    // Seven significant digits tell every offset that a recorder may hold from its neighbours.
    return QString::number(double(hours), 'g', 7) + " hrs";
}

float cZoneOffsetBox::stepped(float hours, int steps)
{
    if (steps == 0)
        return hours;
    const double halves = std::isfinite(hours) ? double(hours) * 2 : 0;
    // From between two half hours, the first step lands on the next one in its direction.
    double next = steps > 0 ? std::floor(halves) + steps : std::ceil(halves) + steps;
    if (!std::isfinite(hours))
        next = steps;
    // Only a step from beyond the range can pass its end, and it stops there.
    return float(std::clamp(next / 2, double(westmost), double(eastmost)));
}

void cZoneOffsetBox::setHours(float hours)
{
    m_hours = hours;
    lineEdit()->setText(textOf(hours));
    update();
}

void cZoneOffsetBox::stepBy(int steps)
{
    const float next = stepped(m_hours, steps);
    if (next == m_hours)
        return;
    setHours(next);
    emit hoursStepped(next);
}

QAbstractSpinBox::StepEnabled cZoneOffsetBox::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (!isEnabled())
        return enabled;
    if (!(m_hours >= eastmost))
        enabled |= StepUpEnabled;
    if (!(m_hours <= westmost))
        enabled |= StepDownEnabled;
    return enabled;
}

} // namespace zek::toolhall
