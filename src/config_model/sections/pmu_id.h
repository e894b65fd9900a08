// The settings that all PMU phasors share.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"

#include <QString>

namespace zek::voran {

class CPMUId : public CFiler {
public:
    static const CFilerSection& section();
    int GetClass() const override { return PMUIdClass; }

    QString name; ///< Not in the file.
    QString header;
    int reportingRate = 10;
};

} // namespace zek::voran
