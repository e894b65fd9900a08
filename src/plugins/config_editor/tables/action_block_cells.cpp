#include "plugins/config_editor/tables/action_block_cells.h"

#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/cells/choice/grid_alarm.h"
#include "plugins/config_editor/cells/choice/grid_bool_ab_log.h"
#include "plugins/config_editor/cells/value/grid_max_min.h"

namespace zek::cfgedit {

using voran::CActionBlock;

namespace {

constexpr unsigned enableCaption = 12038;
constexpr unsigned faultCaption = 12014;
constexpr unsigned swingCaption = 12015;
constexpr unsigned logCaption = 12053;
constexpr unsigned notifyCaption = 12054;
constexpr unsigned crossTriggerCaption = 12055;
constexpr unsigned priorityCaption = 12061;
constexpr unsigned alarmCaption = 12062;
constexpr double highestPriority = 3;

template <typename Field>
MemberRef blockField(const QString& key, const char* name, const ActionBlockOf& block, Field CActionBlock::*field)
{
    return MemberRef::ofPointer<voran::CFiler>(actionField(key, name), [block, field](voran::CFiler& model) -> Field* {
        CActionBlock* found = block(model);
        return found ? &(found->*field) : nullptr;
    });
}

} // namespace

QString actionField(const QString& key, const char* field)
{
    return key + "." + field;
}

void CreateABGridEntries(cGridSection& section, const QString& key, const ActionBlockOf& block, unsigned groupCaption,
                         int firstControl, unsigned flags, bool sameControl)
{
    int control = firstControl;
    const auto next = [&] { return sameControl ? firstControl : control++; };
    const auto whole = MemberRef::ofPointer<voran::CFiler>(actionField(key, "log"), block);
    // A sag or swell detector cannot notify below the version that has notifications, so its notify cell stays
    // an ordinary check box; every other block greys it out with the version.
    const char* notifyStyle = flags & AcVoltagesOnly ? style::TrueFalse : style::Notify;
    section.add<cGridEntry>(groupCaption, enableCaption, style::TrueFalse,
                            blockField(key, "enable", block, &CActionBlock::enable), next(), flags, GE_TYPE_BOOL);
    section.add<cGridEntry>(0, faultCaption, style::TrueFalse,
                            blockField(key, "fault", block, &CActionBlock::faultRecording), next(), flags,
                            GE_TYPE_BOOL);
    section.add<cGridEntry>(0, swingCaption, style::TrueFalse,
                            blockField(key, "swing", block, &CActionBlock::swingRecording), next(), flags,
                            GE_TYPE_BOOL);
    section.add<cGridboolABLog>(0, logCaption, style::TrueFalse, whole, next(), flags);
    section.add<cGridEntry>(0, notifyCaption, notifyStyle, blockField(key, "notify", block, &CActionBlock::notify),
                            next(), flags, GE_TYPE_BOOL);
    section.add<cGridEntry>(0, crossTriggerCaption, style::TrueFalse,
                            blockField(key, "crossTrigger", block, &CActionBlock::crossTrigger), next(), flags,
                            GE_TYPE_BOOL);
    section.add<cGridMaxMin>(0, priorityCaption, style::ABPriCombo,
                             blockField(key, "priority", block, &CActionBlock::priority), next(), flags,
                             highestPriority, 0.0, GE_TYPE_UINT);
    section.add<cGridAlarm>(0, alarmCaption, style::ABAlmCombo,
                            MemberRef::ofPointer<voran::CFiler>(actionField(key, "alarm"), block), next(), flags);
    for (const char* field : {"enable", "fault", "swing", "notify", "crossTrigger"})
        section.LinkEntries(actionField(key, field), actionField(key, "log"));
}

} // namespace zek::cfgedit
