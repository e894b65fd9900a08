// How a configuration is read and completed.
#include "config_model/voran_cfg.h"

#include "config_model/filer/filer_lines.h"
#include "config_model/filer/value_text.h"
#include "config_model/rules/user_settings.h"
#include "platform/core/text.h"

#include <QFile>

namespace zek::voran {

eFilerError CVoranCfg::ReadCfgFile(const QString& path, bool noCheck)
{
    m_readResult = sections().ReadCfgFile(path, noCheck);
    if (m_readResult == eFilerError::None) {
        takeReadGaps();
        PostLoadProcess();
        if (identification.newFile == 1)
            QFile::remove(path);
    } else {
        Initialize();
    }
    m_fileName = path;
    return m_readResult;
}

eFilerError CVoranCfg::ReadCfgFile(QByteArrayView bytes, bool noCheck)
{
    m_readResult = sections().ReadCfgFile(bytes, noCheck);
    if (m_readResult == eFilerError::None) {
        takeReadGaps();
        PostLoadProcess();
    } else {
        Initialize();
    }
    return m_readResult;
}

void CVoranCfg::ReadCfgFile(const QStringList& lines)
{
    sections().ReadCfgFile(lines);
    m_readResult = eFilerError::None;
    takeReadGaps();
    PostLoadProcess();
}

void CVoranCfg::takeReadGaps()
{
    keepReadGaps(
        {sections().unreadSection(), sections().unreadValues(), sections().unknownKeys(), sections().repeatedLines()});
}

/// Sections may stand before the identification, and they need to know the recorder too.
void CVoranCfg::beginReading(const QStringList& lines)
{
    Initialize();
    const QHash<QString, int*> recorderKeys{{"SETTINGS_VERS", &m_nSetVer},
                                            {"NUM_BANKS", &m_nBank},
                                            {"NUM_A_CHANNELS", &m_nAChan},
                                            {"SAMPLE_RATE", &m_nSRate},
                                            {"SYSTEM_FREQUENCY", &identification.systemFrequency}};
    for (const QString& text : lines) {
        const std::optional<KeyLine> line = KeyLine::parse(text);
        // A value that is no number is told when its section is read, and the default stays meanwhile.
        if (int* value = line ? recorderKeys.value(line->key) : nullptr)
            *value = parsedValue<int>(line->value).value_or(*value);
    }
    identification.systemFrequency = repairedSystemFrequency(identification.systemFrequency);
    deriveGeneration();
}

std::unique_ptr<CFiler> CVoranCfg::ConstructChild(int classNumber)
{
    return classNumber >= 0 && classNumber < classCount ? classTable[classNumber].create() : nullptr;
}

void CVoranCfg::place(int classNumber, std::unique_ptr<CFiler> object)
{
    const bool isFirst = (m_classesRead >> classNumber & 1) == 0;
    m_classesRead |= 1u << classNumber;

    if (classNumber == MeterGroupClass) {
        m_meterGroups.push_back(takeAs<CMeterGroup>(std::move(object)));
    } else if (classNumber == PMUIdClass) {
        pmuIds.push_back(static_cast<const CPMUId&>(*object));
    } else if (classNumber == CDRIdClass) {
        cdrIds.push_back(static_cast<const CCDRId&>(*object));
    } else if (classNumber == TrendClass && isFirst) {
        trend = static_cast<const cTrend&>(*object);
    } else if (classNumber == LimitsClass && isFirst) {
        limits = static_cast<const CVoranLimitsCfg&>(*object);
    } else if (classNumber == IdentificationClass && isFirst) {
        identification = static_cast<const CIdCfg&>(*object);
        takeRecorderFromIdentification();
    }
}

void CVoranCfg::takeRecorderFromIdentification()
{
    identification.systemFrequency = repairedSystemFrequency(identification.systemFrequency);
    m_nSetVer = identification.settingsVersion;
    m_nBank = identification.numBanks;
    m_nAChan = identification.numAnalogChannels;
    m_nSRate = identification.sampleRate;
    deriveGeneration();
}

void CVoranCfg::PostLoadProcess()
{
    if (identification.settingsVersion == 0)
        identification.settingsVersion = SettingVersionLimit();
    identification.numBanks = m_iIedGen;
    identification.sampleRate = m_nSRate;
    m_ownVersion = identification.settingsVersion;

    for (const auto& group : m_groups)
        group->PostLoadProcess();

    // The PMU's meter group is made anew at every write.
    if (const auto found = std::ranges::find_if(m_meterGroups, &CMeterGroup::isPmuGroup); found != m_meterGroups.end())
        m_meterGroups.erase(found);
    for (CrefMeter* meter : meterReferences())
        meter->resolve(*this);

    storageAlarms.recordAlarm = limits.recordAlarm;
    if (trend) {
        storageAlarms.trendAlarm = trend->alarmContact;
        for (ceTrendOption& slot : trend->meters) {
            if (slot.option > Maximum)
                slot.option = Damped;
        }
    }
}

std::optional<CVoranCfg::MeterPlace> CVoranCfg::ResolveMeterIndex(int number, int version, int iedGen)
{
    const int numbersPerGroup = GetMeterSize(version);
    const int groupIndex = number / numbersPerGroup;
    if (number < 0 || groupIndex >= DspsByGen(iedGen))
        return std::nullopt;

    for (const eVoranCfgClass candidate : functionClasses) {
        const int span = GetMeterSpanByGen(candidate, iedGen, version);
        const int distance = number % numbersPerGroup - GetMeterOffsetByGen(candidate, iedGen, version);
        if (span == 0 || distance < 0 || distance / span >= FunctionsPerDspByGen(candidate, iedGen))
            continue;

        const bool hasAngles = candidate == SequenceClass && version >= settings_version::withPMU;
        return MeterPlace{candidate, groupIndex, distance / span + 1, distance % span / (hasAngles ? 2 : 1)};
    }
    return std::nullopt;
}

} // namespace zek::voran
