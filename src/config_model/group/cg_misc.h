// A channel group's own settings, as they stand in the file.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"

namespace zek::voran {

class cCGMisc : public CFiler {
public:
    /// Tells a recorder with a PMU module to measure angles against absolute time.
    static constexpr int absoluteReference = 888;

    static const CFilerSection& section();
    int GetClass() const override { return ChannelGroupClass; }

    int number = 1;
    int referenceIndex = 0; ///< The channel index of the analog input that angles are measured against.
};

} // namespace zek::voran
