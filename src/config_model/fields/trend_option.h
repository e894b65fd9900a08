// One slot of the trend: a meter, and the way its values are condensed.
#pragma once

#include "config_model/fields/meter_reference.h"

namespace zek::voran {

enum eTrendOption : unsigned { Damped, Undamped, Average, Minimum, Maximum };

class ceTrendOption : public CrefMeter {
public:
    static constexpr int optionCount = 5;
    static constexpr char Choices[] = "Damped\r\nUndamped\r\nAvg\r\nMin\r\nMax\r\n";

    /// The option's name as it fits a field of `size` bytes: at most `size` - 1 characters.
    static std::optional<QString> GetChoice(int option, int size = sizeof(Choices));

    /// The option's bit in a mask of options; 0 for a number that is no option.
    unsigned optionBit() const { return option <= Maximum ? 1u << option : 0; }

    eTrendOption option = Damped;
};

} // namespace zek::voran
