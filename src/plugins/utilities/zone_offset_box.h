// The recorder's time zone offset, in hours: shown exactly as the recorder holds it, stepped by the arrows only.
#pragma once

#include <QAbstractSpinBox>

namespace zek::toolhall {

/// The arrows move to the next half hour in their direction, within the offsets that zones use, from 12 hours west
/// to 14 east; an offset between half hours, or one beyond that range, is shown as it is until the user steps.
class cZoneOffsetBox : public QAbstractSpinBox {
    Q_OBJECT

public:
    static constexpr float westmost = -12; ///< hours
    static constexpr float eastmost = 14;  ///< hours

    cZoneOffsetBox();

    float hours() const { return m_hours; }
    /// Shows the offset; no signal.
    void setHours(float hours);
    /// The text for an offset: as many digits as it has, so that 5.75 shows as "5.75".
    static QString textOf(float hours);
    /// The half hour that a step reaches from `hours`.
    static float stepped(float hours, int steps);

    void stepBy(int steps) override;

signals:
    /// The user stepped to a new offset.
    void hoursStepped(float hours);

protected:
    StepEnabled stepEnabled() const override;

private:
    float m_hours = 0;
};

} // namespace zek::toolhall
