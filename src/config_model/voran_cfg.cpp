#include "config_model/voran_cfg.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/rules/unit.h"
#include "config_model/rules/user_settings.h"
#include "console_framework/core/ied_def_data.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"

#include <QRegularExpression>

namespace zek::voran {

namespace {

bool canBeTrended(const CPhasor& function)
{
    return function.hasType(~(type_mask::externalInput | type_mask::logic | type_mask::faultLocator));
}

void freeAllTrendOptions(CPhasor& function)
{
    constexpr unsigned allOptions = (1u << ceTrendOption::optionCount) - 1;

    std::vector<sTrnMeterItem>& items = function.GetpMeterItems();
    items.clear();
    for (const sMeterChoice& meter : function.schema().meters())
        items.push_back(function.hasType(meter.typeMask) ? sTrnMeterItem{&function, &meter, allOptions}
                                                         : sTrnMeterItem{});
}

} // namespace

CVoranCfg::CVoranCfg()
{
    for (const CFilerSection* section :
         {&CIdCfg::section(), &CFilerSection::nestedList(), &CMeterGroup::section(), &cTrend::section(),
          &CVoranLimitsCfg::section(), &CPMUId::section(), &CCDRId::section(), &CFilerSection::end()})
        AddFilerSection(*section);
    Initialize();
}

CVoranCfg::CVoranCfg(const QString& path, bool noCheck) : CVoranCfg()
{
    if (!path.isEmpty())
        ReadCfgFile(path, noCheck);
}

CVoranCfg::CVoranCfg(const QStringList& lines) : CVoranCfg()
{
    ReadCfgFile(lines);
}

CVoranCfg::CVoranCfg(const CVoranCfg& other) : CVoranCfg()
{
    *this = other;
}

CVoranCfg::~CVoranCfg() = default;

CVoranCfg& CVoranCfg::operator=(const CVoranCfg& other)
{
    if (this == &other)
        return *this;

    CapacityRules::operator=(other);
    for (int index = 0; index < maxChannelGroups; ++index)
        channelGroup(index) = other.channelGroup(index);
    identification = other.identification;
    limits = other.limits;
    storageAlarms = other.storageAlarms;
    trend = other.trend;
    pmuIds = other.pmuIds;
    cdrIds = other.cdrIds;
    adoptSections();
    m_meterGroups.clear();
    for (const auto& group : other.m_meterGroups)
        m_meterGroups.emplace_back(std::make_unique<CMeterGroup>(*group))->setOwner(this);
    for (CrefMeter* meter : meterReferences()) {
        if (meter->function)
            meter->function = channelGroup(meter->function->GetParent()->GetDspIndex()).counterpartOf(meter->function);
    }

    m_fileName = other.m_fileName;
    m_unreadSection = other.m_unreadSection;
    m_unreadValues = other.m_unreadValues;
    m_unknownKeys = other.m_unknownKeys;
    m_repeatedLines = other.m_repeatedLines;
    m_readResult = other.m_readResult;
    m_ownVersion = other.m_ownVersion;
    m_sampleRateAtWrite = other.m_sampleRateAtWrite;
    return *this;
}

void CVoranCfg::Initialize()
{
    CapacityRules::operator=({});
    identification = {};
    limits = {};
    storageAlarms = {};
    trend.reset();
    pmuIds.clear();
    cdrIds.clear();
    adoptSections();
    m_meterGroups.clear();
    for (int index = 0; index < maxChannelGroups; ++index)
        m_groups[index] = std::make_unique<cVoranDspCfg>(this, index);
    m_classesRead = 0;
    m_fileName.clear();
    m_unreadSection.reset();
    m_unreadValues.clear();
    m_unknownKeys.clear();
    m_repeatedLines.clear();
    m_ownVersion = identification.settingsVersion;
    m_sampleRateAtWrite = defaultSampleRate;
}

void CVoranCfg::adoptSections()
{
    identification.setOwner(this);
    limits.setOwner(this);
    storageAlarms.setOwner(this);
    if (trend)
        trend->setOwner(this);
    adopt(pmuIds);
    adopt(cdrIds);
}

std::vector<cFilerContainer*> CVoranCfg::nestedContainers() const
{
    return {m_groups[0].get(), m_groups[1].get()};
}

int CVoranCfg::declaredGeneration() const
{
    return generation::exists(identification.numBanks) ? identification.numBanks : m_iIedGen;
}

CMeterGroup& CVoranCfg::addMeterGroup(const QString& name)
{
    CMeterGroup& group = *m_meterGroups.emplace_back(std::make_unique<CMeterGroup>());
    group.setOwner(this);
    group.name = name;
    return group;
}

std::unique_ptr<CMeterGroup> CVoranCfg::Remove(const CMeterGroup& group)
{
    return takeFrom(m_meterGroups, group);
}

CMeterGroup* CVoranCfg::VerifyMeterGroupNamed(const QString& name, const CMeterGroup* skip) const
{
    for (const auto& group : m_meterGroups) {
        if (group.get() != skip && equalsIgnoreCase(group->name, name))
            return group.get();
    }
    return nullptr;
}

std::vector<CrefMeter*> CVoranCfg::meterReferences()
{
    std::vector<CrefMeter*> references;
    for (const auto& group : m_meterGroups) {
        for (CrefMeter& meter : group->meters)
            references.push_back(&meter);
    }
    if (trend) {
        for (CrefMeter& meter : trend->meters)
            references.push_back(&meter);
    }
    return references;
}

void CVoranCfg::Remove(const CPhasor& function)
{
    for (CrefMeter* meter : meterReferences()) {
        if (meter->function == &function)
            *meter = {};
    }
}

void CVoranCfg::RefreshTrendMasks(const cTrend& definition, const CrefMeter* leaveOut)
{
    for (const auto& group : m_groups) {
        for (const auto& function : group->functions()) {
            if (canBeTrended(*function))
                freeAllTrendOptions(*function);
        }
    }
    for (const ceTrendOption& slot : definition.meters) {
        if (&slot != leaveOut && slot.function && slot.function->GetTrendOptionMask(slot.meter) != 0)
            slot.function->GetpMeterItems()[slot.meter].optionMask &= ~slot.optionBit();
    }
}

bool CVoranCfg::UpdateIedGen(int iedGen)
{
    if (!generation::exists(iedGen))
        return false;

    const bool changed = iedGen != m_iIedGen;
    identification.numBanks = iedGen;
    setGeneration(iedGen);
    // The capacities stay those of the configuration's recorder family until it is written for the other.
    deriveGeneration();
    return changed;
}

bool CVoranCfg::ImportParametersFromDatabase(const keelson::sIEDDef& device)
{
    QString& serialNumber = identification.serialNumber;
    const bool differs = !device.serialNumber.isEmpty() && !equalsIgnoreCase(device.serialNumber, serialNumber);
    if (differs) {
        if (!serialNumber.isEmpty()) {
            prompts::inform("Modifying Serial Number \"" + serialNumber + "\"to\r\n match the Serial Number \"" +
                            device.serialNumber + "\" stored in database.");
        }
        serialNumber = device.serialNumber;
    }
    // The configuration keeps its own generation, whatever the device's is.
    if (generation::exists(device.generation))
        UpdateIedGen(m_iIedGen);
    return differs;
}

bool CVoranCfg::IsClassSupported(eVoranCfgClass cfgClass) const
{
    return IsClassSupported(cfgClass, identification.settingsVersion);
}

bool CVoranCfg::IsDCSupported() const
{
    return IsDCSupported(identification.settingsVersion);
}

QStringList CVoranCfg::unitChoices(TypeFlags mask, int version) const
{
    if (version < 0)
        version = identification.settingsVersion;
    if (!(mask & type_mask::acAnalog) && version >= settings_version::withUserUnits) {
        const QStringList units = GetDCUnits();
        return units.isEmpty() ? units : QStringList(QString()) + units;
    }

    QStringList names;
    for (const cUnit& unit : cUnit::builtIn()) {
        if (unit.typeMask & mask)
            names << unit.name.toString();
    }
    return names;
}

bool CVoranCfg::UnitIsDefined(const QString& name, TypeFlags mask, int version) const
{
    return unitChoices(mask, version).contains(name);
}

QStringList CVoranCfg::GetDCUnits()
{
    return storedDCUnits();
}

bool CVoranCfg::IsValidDCUnit(const QString& name)
{
    // The last four are the superscripts two and three, the micro sign and the middle dot.
    static const QRegularExpression form(R"(\A[A-Za-z0-9/._\-\xB2\xB3\xB5\xB7]{0,6}\z)");
    return form.match(name).hasMatch();
}

bool CVoranCfg::AddDCUnit(const QString& name) const
{
    if (identification.settingsVersion < settings_version::withUserUnits)
        return false;
    const QStringList units = GetDCUnits();
    return name.isEmpty() || units.contains(name) || storeDCUnits(units + QStringList(name));
}

} // namespace zek::voran
