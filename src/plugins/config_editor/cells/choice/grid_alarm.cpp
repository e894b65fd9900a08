#include "plugins/config_editor/cells/choice/grid_alarm.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/voran_cfg.h"
#include "plugins/config_editor/cells/cell_numbers.h"

#include <algorithm>
#include <array>

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr std::array<int, 7> contactOfPosition{0, 2, 3, 5, 6, 7, 8};
constexpr std::array<unsigned, 10> positionOfContact{0, 0, 1, 2, 0, 3, 4, 5, 6, 0};
constexpr unsigned lastPosition = 6;
constexpr int recordAlarmFrom = 6;

/// The last position that a recorder of the configuration's generation has.
unsigned lastPositionOf(const CVoranCfg& configuration)
{
    switch (configuration.iedGeneration()) {
    case generation::r2OneGroup:
    case generation::r2TwoGroups:
        return 5;
    case generation::r3With18Channels:
        return 2;
    default:
        return lastPosition;
    }
}

/// Every position that an action block of a function of the configuration uses.
std::vector<unsigned> positionsOfFunctions(const CVoranCfg& configuration)
{
    std::vector<unsigned> used;
    for (int index = 0; index < configuration.channelGroupCount(); ++index) {
        for (const auto& function : configuration.channelGroup(index).functions()) {
            for (const sStateChoice& state : function->schema().states()) {
                if (state.onEntering)
                    used.push_back(state.onEntering(*function).alarmContact);
                if (state.onLeaving)
                    used.push_back(state.onLeaving(*function).alarmContact);
            }
        }
    }
    return used;
}

} // namespace

int cGridAlarm::contactAt(unsigned position)
{
    return position <= lastPosition ? contactOfPosition[position] : 0;
}

unsigned cGridAlarm::positionOf(int contact)
{
    return contact >= 0 && contact < static_cast<int>(positionOfContact.size()) ? positionOfContact[contact] : 0;
}

unsigned* cGridAlarm::contactIn(CFiler& model) const
{
    if (auto* contact = memberIn<unsigned>(model))
        return contact;
    if (auto* block = memberIn<CActionBlock>(model))
        return &block->alarmContact;
    return nullptr;
}

std::optional<std::vector<unsigned>> cGridAlarm::available(CFiler& model) const
{
    if (dynamic_cast<cTrend*>(&model))
        return std::nullopt;
    const CVoranCfg* configuration = configurationOf(model);
    std::vector<unsigned> positions;
    if (!configuration)
        return positions;
    std::vector<unsigned> excluded;
    const cStorageAlarms& alarms = configuration->storageAlarms;
    if (auto* storage = dynamic_cast<cStorageAlarms*>(&model)) {
        excluded = positionsOfFunctions(*configuration);
        const unsigned* own = contactIn(model);
        excluded.push_back(own == &storage->recordAlarm ? storage->trendAlarm : storage->recordAlarm);
    } else if (functionOf(model)) {
        excluded = {alarms.recordAlarm, alarms.trendAlarm};
    } else {
        return positions;
    }
    const bool firstGeneration = configuration->iedGeneration() == generation::r2OneGroup;
    // A contact beyond those the recorder's list offers stays available, so a setting read from a file is kept.
    for (unsigned position = 1; position <= lastPosition; ++position) {
        if (firstGeneration && position >= 3)
            continue;
        if (std::ranges::find(excluded, position) == excluded.end())
            positions.push_back(position);
    }
    return positions;
}

int cGridAlarm::GetText(CFiler& model, QString& text, unsigned& state)
{
    const unsigned range = rangeTest(model, flags() & (AcVoltagesOnly | AcInputsOnly));
    const bool limitsTooOld = dynamic_cast<CVoranLimitsCfg*>(&model) && settingsVersionOf(model) < recordAlarmFrom;
    if ((range & NotApplicable) || limitsTooOld) {
        text.clear();
        state = NotApplicable;
        return 0;
    }
    state |= range;
    const unsigned* contact = contactIn(model);
    const std::optional<std::vector<unsigned>> positions = available(model);
    const bool usable =
        contact && *contact != 0 && (!positions || std::ranges::find(*positions, *contact) != positions->end());
    text = usable ? QString::number(contactAt(*contact)) : QString(cell_text::noContact);
    return 1;
}

unsigned cGridAlarm::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    const unsigned range = rangeTest(model, flags() & (AcVoltagesOnly | AcInputsOnly));
    const bool limitsTooOld = dynamic_cast<CVoranLimitsCfg*>(&model) && settingsVersionOf(model) < recordAlarmFrom;
    if ((range & NotApplicable) || limitsTooOld)
        return NotApplicable | Accepted;
    unsigned* contact = contactIn(model);
    const std::optional<std::vector<unsigned>> positions = available(model);
    if (!contact || !positions)
        return Applicable;
    unsigned position = 0;
    if (!text.isEmpty() && text != cell_text::noContact) {
        // A contact is a digit; a text that is no number chooses none.
        const std::optional<long long> typed = wholeInt(text);
        if (!typed)
            return Applicable;
        position = positionOf(static_cast<int>(std::clamp<long long>(*typed, -1, 10)));
    }
    if (std::ranges::find(*positions, position) == positions->end())
        position = 0;
    unsigned bits = Applicable | Accepted;
    const QString canonical = position ? QString::number(contactAt(position)) : QString(cell_text::noContact);
    if (canonical != text) {
        text = canonical;
        bits |= Normalised;
    }
    if (position != *contact) {
        *contact = position;
        bits |= Changed;
    }
    return bits;
}

std::optional<QStringList> cGridAlarm::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    const std::optional<std::vector<unsigned>> positions = available(model);
    if (!positions)
        return std::nullopt;
    QStringList choices{cell_text::noContact};
    const CVoranCfg* configuration = configurationOf(model);
    const unsigned offered = configuration ? lastPositionOf(*configuration) : 0;
    for (const unsigned position : *positions) {
        if (position <= offered)
            choices.append(QString::number(contactAt(position)));
    }
    return choices;
}

int cGridAlarm::Refresh(CFiler& model, QString& text, unsigned& state)
{
    if (!(flags() & (AcVoltagesOnly | AcInputsOnly)))
        return cGridEntry::Refresh(model, text, state);
    return GetText(model, text, state);
}

} // namespace zek::cfgedit
