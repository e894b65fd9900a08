// One phasor that the recorder reports as a phasor measurement unit.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"

#include <QString>

namespace zek::voran {

class CPMU : public CFiler {
public:
    static constexpr int perGroup = 12;
    static constexpr int noInput = -1;

    enum InputType : int { AnalogInput, PositiveSequence, NegativeSequence, ZeroSequence, Summation };

    static const CFilerSection& section();
    int GetClass() const override { return PMUClass; }
    bool hasInput() const { return inputIndex != noInput; }

    int number = 1; ///< 1 to 12.
    QString name = "PMU";
    int inputIndex = noInput; ///< The channel index of a function of channel group 1.
    InputType inputType = AnalogInput;
    int units = 0;
    // Worked out from the input when the configuration is written.
    float scale = 10;
    int pdcScale = 1;
};

} // namespace zek::voran
