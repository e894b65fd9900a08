// The two "almost full" alarm contacts, which the file keeps in the limits and in the trend.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/rules/class_table.h"

namespace zek::voran {

class cStorageAlarms : public CFiler {
public:
    int GetClass() const override { return StorageAlarmsClass; }

    // 0 for no contact.
    unsigned recordAlarm = 0;
    unsigned trendAlarm = 0;
};

} // namespace zek::voran
