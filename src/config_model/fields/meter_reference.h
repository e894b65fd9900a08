// A reference to one metered quantity of a function.
#pragma once

#include "config_model/filer/filer_element.h"

namespace zek::voran {

class CPhasor;
class CVoranCfg;

class CrefMeter : public CFilerElement {
public:
    static constexpr int unassigned = -1;

    CrefMeter() = default;
    CrefMeter(CPhasor* meteredFunction, int meterIndex) : function(meteredFunction), meter(meterIndex) {}

    bool ConvertIn(CFiler& owner, const QString& text, int systemFrequency) override;
    /// A meter that has no number is left out, except in a trend, where it is "-1".
    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;

    /// Turns the number that was read into a function of `configuration` and one of its meters.
    void resolve(const CVoranCfg& configuration);

    /// The recorder's number for the meter; nothing unless the function is complete.
    std::optional<int> GetMeterIndex(int version) const;
    /// The same, except that the PMU meter group counts a sequence function's angles as meters too.
    std::optional<int> RecalcMeterIndex(int version, const CFiler& owner) const;

    CPhasor* function = nullptr;
    /// The index of an `sMeterChoice` of the function's class; until resolved, the number that was read.
    int meter = unassigned;

private:
    std::optional<int> indexWithStep(int version, int step) const;
};

} // namespace zek::voran
