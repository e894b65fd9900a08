#include "config_model/sections/trend.h"

#include "config_model/filer/filer_section.h"

namespace zek::voran {

const CFilerSection& cTrend::section()
{
    static const CFilerSection schema = [] {
        CFilerSection section("EXTENDED_TREND", TrendClass);
        section.LoadCfgType(&cTrend::interval, "INTERVAL")
            .LoadCfgType(&cTrend::alarmContact, "ALMCONTACT")
            .LoadCfgType(&cTrend::events, "EVENTS")
            .LoadCfgType(&cTrend::count, "COUNT");
        for (int slot = 0; slot < slotCount; ++slot) {
            const QString number = QString::number(slot + 1);
            section.LoadCfgType(MemberPath(&cTrend::meters, slot), "IX" + number)
                .LoadCfgType(MemberPath(&cTrend::meters, slot, &ceTrendOption::option),
                             "OP" + number.rightJustified(2, '0'), AfterPrevious);
        }
        return section;
    }();
    return schema;
}

} // namespace zek::voran
