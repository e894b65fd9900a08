#include "plugins/config_editor/tables/table_helpers.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include "plugins/config_editor/cells/reference/grid_i_channel_number.h"
#include "plugins/config_editor/cells/reference/grid_ref_element_name.h"
#include "plugins/config_editor/cells/reference/grid_ref_types_entry.h"
#include "plugins/config_editor/cells/scaled/grid_f_scaled_float.h"
#include "plugins/config_editor/cells/scaled/grid_f_scaled_roc_neg.h"
#include "plugins/config_editor/cells/scaled/grid_f_scaled_roc_pos.h"
#include "plugins/config_editor/cells/scaled/grid_str_scaled_unit.h"
#include "plugins/config_editor/cells/value/grid_f_delay.h"
#include "plugins/config_editor/cells/value/grid_max_min.h"
#include "plugins/config_editor/cells/value/grid_str_const.h"
#include "plugins/config_editor/cells/value/grid_str_description.h"

namespace zek::cfgedit::tables {

using namespace voran;

namespace {

constexpr unsigned limitCaption = 12010;
constexpr unsigned delayCaption = 12011;
constexpr unsigned elementCaption = 12001;
constexpr unsigned typeCaption = 12002;
constexpr unsigned descriptionCaption = 12008;
constexpr unsigned channelCaption = 12041;
constexpr int elementControl = controls::function::element;
constexpr int descriptionControl = controls::function::description;
constexpr int channelControl = controls::function::channel;

template <typename Field>
MemberRef detectorField(const QString& key, const DetectorOf& detector, Field Detector::*field)
{
    return MemberRef::ofPointer<CFiler>(key, [detector, field](CFiler& model) -> Field* {
        Detector* found = detector(model);
        return found ? &(found->*field) : nullptr;
    });
}

} // namespace

void addDetector(cGridSection& section, const DetectorRow& row, int systemFrequency, bool first)
{
    const QString limitKey = row.limitKey.isEmpty() ? row.stem + "_T" + row.tail : row.limitKey;
    const QString delayKey = row.delayKey.isEmpty() ? row.stem + "_D" + row.tail : row.delayKey;
    const QString actionKey = row.stem + "_A" + row.tail;
    const unsigned limitFlags = row.flags | (first ? PrintBlock : 0u);
    const MemberRef limit = detectorField(limitKey, row.detector, &Detector::threshold);
    const auto limitStyle = [&](const char* own) { return QString(row.limitStyle ? row.limitStyle : own); };
    switch (row.limit) {
    case LimitKind::Scaled:
        section.add<cGridfScaledFloat>(row.caption, limitCaption, limitStyle(style::Float), limit, row.limitControl,
                                       limitFlags);
        break;
    case LimitKind::RisingRate:
        section.add<cGridfScaledROCPos>(row.caption, limitCaption, limitStyle(style::Float), limit, row.limitControl,
                                        limitFlags);
        break;
    case LimitKind::FallingRate:
        section.add<cGridfScaledROCNeg>(row.caption, limitCaption, limitStyle(style::Float), limit, row.limitControl,
                                        limitFlags);
        break;
    case LimitKind::Percent:
        section.add<cGridMaxMin>(row.caption, limitCaption, limitStyle(style::Float), limit, row.limitControl,
                                 limitFlags, row.maximumLimit, row.minimumLimit, GE_TYPE_FLOAT);
        break;
    case LimitKind::Plain:
    case LimitKind::NegativePlain:
        section.add<cGridEntry>(row.caption, limitCaption, limitStyle(style::Float), limit, row.limitControl,
                                limitFlags, row.limit == LimitKind::Plain ? GE_TYPE_FLOAT : GE_TYPE_NEGFLOAT);
        break;
    }
    if (row.hasLimitUnit && row.fixedUnit.isEmpty())
        section.add<cGridstrScaledUnit>(0, unitCaption, style::ReadOnly, MemberRef("PRI_UNIT"), 0, row.flags,
                                        row.scaledUnit);
    else if (row.hasLimitUnit)
        section.add<cGridstrConst>(0, unitCaption, style::ReadOnly, row.fixedUnit, row.flags);
    if (row.hasDelay) {
        section.add<cGridfDelay>(0, delayCaption, style::DefDelay,
                                 detectorField(delayKey, row.detector, &Detector::delay), row.delayControl, row.flags,
                                 1, systemFrequency, row.maximumDelay, row.minimumDelay);
        section.add<cGridstrConst>(0, unitCaption, style::ReadOnly, "sec", row.flags);
    } else {
        section.add<cGridstrConst>(0, delayCaption, style::ReadOnly, " ", row.flags);
        section.add<cGridstrConst>(0, unitCaption, style::ReadOnly, " ", row.flags);
    }
    const DetectorOf detector = row.detector;
    CreateABGridEntries(
        section, actionKey,
        [detector](CFiler& model) -> CActionBlock* {
            Detector* found = detector(model);
            return found ? &found->action : nullptr;
        },
        0, 1, row.flags, row.flags != GridBlock);
}

void addElement(cGridSection& section)
{
    section.add<cGridrefElementName>(0, elementCaption, style::ReadOnly, named("ELEMENT"), elementControl, 0u);
}

void addType(cGridSection& section, int typeControl)
{
    section.add<cGridrefTypesEntry>(0, typeCaption, style::ReadOnly, named("TYPE"), typeControl, 0u);
}

void addDescription(cGridSection& section)
{
    section.add<cGridstrDescription>(0, descriptionCaption, style::GridDefault, named("DESC"), descriptionControl, 0u);
}

void addChannel(cGridSection& section)
{
    section.add<cGridiChannelNumber>(0, channelCaption, style::ComboBox, named("INDEX"), channelControl, 0u);
}

std::unique_ptr<cGridSection> newSection(eVoranCfgClass modelClass, const QString& view, SectionLayout layout)
{
    return std::make_unique<cGridSection>(modelClass, view, view, layout);
}

std::unique_ptr<cGridSection> newFunctionSection(eVoranCfgClass modelClass, const QString& view, SectionLayout layout,
                                                 int typeControl)
{
    auto section = newSection(modelClass, view, layout);
    addElement(*section);
    if (typeControl != 0)
        addType(*section, typeControl);
    addDescription(*section);
    addChannel(*section);
    return section;
}

} // namespace zek::cfgedit::tables
