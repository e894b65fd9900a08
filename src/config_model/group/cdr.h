// One channel of continuous disturbance recording.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"

namespace zek::voran {

class CCDR : public CFiler {
public:
    static constexpr int perRecorder = 36;
    static constexpr int noInput = -1;

    static const CFilerSection& section();
    int GetClass() const override { return CDRClass; }
    bool hasInput() const { return inputIndex != noInput; }

    int number = 0;           ///< From 0; the header counts from 1.
    int inputIndex = noInput; ///< The channel index of an analog input.
};

} // namespace zek::voran
