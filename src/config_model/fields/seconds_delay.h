// A delay, held in seconds and filed in whole fractions of a power-system cycle.
#pragma once

#include "config_model/filer/filer_element.h"

namespace zek::voran {

class cfSecondsDelay : public CFilerElement {
public:
    // Steps a cycle.
    static constexpr int halfCycles = 2;
    static constexpr int eighthCycles = 8;

    explicit cfSecondsDelay(int factor, float initialSeconds = 0) : seconds(initialSeconds), m_factor(factor) {}

    bool ConvertIn(CFiler& owner, const QString& text, int systemFrequency) override;
    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;

    /// Steps a second.
    float GetScaleFactor(int systemFrequency) const { return static_cast<float>(m_factor * systemFrequency); }

    float seconds;

private:
    int m_factor;
};

} // namespace zek::voran
