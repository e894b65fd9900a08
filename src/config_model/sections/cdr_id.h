// The settings that all continuous-recording channels share.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"

namespace zek::voran {

class CCDRId : public CFiler {
public:
    static const CFilerSection& section();
    int GetClass() const override { return CDRIdClass; }

    int reportingRate = 6;
};

} // namespace zek::voran
