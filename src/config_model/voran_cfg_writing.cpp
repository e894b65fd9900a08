// How a configuration is converted to a settings version and written.
#include "config_model/voran_cfg.h"

#include "config_model/filer/filer_lines.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/read_in_part.h"

#include <QDateTime>
#include <QFileInfo>

#include <set>

namespace zek::voran {

bool CVoranCfg::WriteCfgFile(const QString& path, int version)
{
    if (!canBeWrittenAt(version))
        return false;
    if (!writeCopy(path, version, QDateTime::currentSecsSinceEpoch())) {
        prompts::warn("Unable to open the file - no permission to open the file for writing");
        return false;
    }
    m_sampleRateAtWrite = identification.sampleRate;
    if (isOwnFile(path)) {
        m_unreadSection.reset();
        m_unreadValues.clear();
    }
    return true;
}

bool CVoranCfg::WriteCfgFile(const QString& path) const
{
    const int version = identification.settingsVersion;
    return canBeWrittenAt(version) && writeCopy(path, version, setTimeAsRead());
}

bool CVoranCfg::isOwnFile(const QString& path) const
{
    return isSameFile(path, m_fileName) ||
           (!m_fileName.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(m_fileName).absoluteFilePath());
}

namespace {

bool confirmPartial(const std::optional<QString>& section, const QStringList& values, const QString& consequence,
                    const QString& question, const QString& caption)
{
    return prompts::confirmReadInPart({.subject = "This configuration", .stoppedAt = section, .values = values},
                                      consequence, question, caption);
}

} // namespace

bool CVoranCfg::confirmWrite() const
{
    return !isReadInPart() || confirmPartial(m_unreadSection, m_unreadValues, "Saving it now writes",
                                             "Save it all the same?", "Save Configuration");
}

bool CVoranCfg::confirmSend() const
{
    return !isReadInPart() || confirmPartial(m_unreadSection, m_unreadValues, "Sending it now gives the recorder",
                                             "Send it all the same?", "Send Configuration");
}

QString CVoranCfg::readInPartNote() const
{
    QStringList parts;
    if (m_unreadSection)
        parts << QStringLiteral("stopped at [%1]").arg(*m_unreadSection);
    if (!m_unreadValues.isEmpty())
        parts << (m_unreadValues.size() == 1 ? m_unreadValues.front() + " not read"
                                             : QStringLiteral("%1 values not read").arg(m_unreadValues.size()));
    return parts.isEmpty() ? QString() : "Read in part: " + parts.join("; ");
}

std::optional<QByteArray> CVoranCfg::fileContents(int version) const
{
    if (!canBeWrittenAt(version))
        return std::nullopt;
    CVoranCfg copy(*this);
    copy.PreDumpProcess(version, setTimeAsRead());
    return sealLines(copy.sections().lines(version, identification.systemFrequency));
}

bool CVoranCfg::writeCopy(const QString& path, int version, qint64 setTime) const
{
    CVoranCfg copy(*this);
    copy.PreDumpProcess(version, setTime);
    return copy.sections().WriteCfgFile(path, version, identification.systemFrequency) == eFilerError::None;
}

bool CVoranCfg::canBeWrittenAt(int version) const
{
    return settings_version::isR3(version) ||
           (settings_version::isR2(version) && !settings_version::isR3(m_ownVersion));
}

qint64 CVoranCfg::setTimeAsRead() const
{
    return CCfgTime::parse(identification.setDateText).value_or(identification.loadDate);
}

/// The identification may already name the R3 recorder that an R2 configuration is being converted
/// for; that must not cost the second group.
int CVoranCfg::groupsToWrite() const
{
    if (settings_version::isR3(m_nSetVer))
        return 1;
    if (declaredGeneration() < generation::r3With18Channels)
        return channelGroupCount();
    return m_nBank == maxChannelGroups ? maxChannelGroups : 1;
}

void CVoranCfg::PreDumpProcess(int version, qint64 setTime)
{
    prepareGroups(version);
    identification.setDate.time = setTime;
    limits.recordAlarm = storageAlarms.recordAlarm;

    ResolvePMU(version);
    UpdatePMUInfo();
    prepareMeterGroups(version);
    prepareTrend(version);

    if (settings_version::isR3(version)) {
        if (identification.sampleRate == highSampleRate)
            MarkPhasorsAsDirty(analogChannelsPerBank);
        else if (identification.sampleRate == highestSampleRate)
            MarkPhasorsAsDirty(NO_ANALOG_FOR_384);
        // States are numbered by the capacities that a reader of the file will find.
        m_nSRate = identification.sampleRate;
    }
    UpdateCDRInfo(version);
}

void CVoranCfg::prepareGroups(int version)
{
    const int groupCount = groupsToWrite();
    const bool isR3 = settings_version::isR3(version);

    // From here on the rules are those of the recorder that the file is for.
    if (!settings_version::isR3(m_nSetVer))
        m_nAChan = groupCount * analogChannelsPerBank;
    m_nAChan = m_nAChan <= analogChannelsPerBank ? analogChannelsPerBank : 2 * analogChannelsPerBank;
    m_nBank = isR3 ? 1 : groupCount;
    m_nSetVer = version;
    deriveGeneration();
    identification.settingsVersion = version;
    identification.numBanks = m_nBank;
    identification.numAnalogChannels = m_nAChan;

    for (int index = 0; index < maxChannelGroups; ++index) {
        if (index < groupCount)
            channelGroup(index).PreDumpProcess(version);
        else
            channelGroup(index).clear();
    }
    channelGroup(1).RemoveAllPMU();
    channelGroup(1).RemoveAllCDR();
    if (isR3)
        mergeGroups();
}

void CVoranCfg::mergeGroups()
{
    cVoranDspCfg& first = channelGroup(0);
    cVoranDspCfg& second = channelGroup(1);

    std::vector<CPhasor*> frequencies = first.placedFunctions(FrequencyClass);
    std::ranges::copy(second.placedFunctions(FrequencyClass), std::back_inserter(frequencies));
    first.ModifyFreq(frequencies);
    second.renumberBehind(first);
}

void CVoranCfg::prepareMeterGroups(int version)
{
    if (const int allowed = CMeterGroup::maxGroupsAt(version); std::ssize(m_meterGroups) > allowed)
        m_meterGroups.resize(allowed);

    int number = 0;
    for (const auto& group : m_meterGroups) {
        group->number = ++number;
        group->count = static_cast<int>(std::ranges::count_if(
            group->meters, [](const CrefMeter& meter) { return meter.function && meter.function->IsValidChannel(); }));
    }
}

void CVoranCfg::prepareTrend(int version)
{
    if (!IsClassSupported(TrendClass, version))
        trend.reset();
    if (!trend)
        return;

    trend->alarmContact = storageAlarms.trendAlarm;
    trend->count = 0;
    std::set<std::pair<int, eTrendOption>> trended;
    for (ceTrendOption& slot : trend->meters) {
        const std::optional<int> number = slot.GetMeterIndex(version);
        if (!number)
            continue;
        if (trended.emplace(*number, slot.option).second || settings_version::isR3(version)) {
            ++trend->count;
        } else {
            prompts::error("Removing duplicate entry in Trend List:\n " + slot.function->GetMeterName(slot.meter) + '.',
                           "Writing Setting file");
            slot.function = nullptr;
        }
    }
}

void CVoranCfg::MarkPhasorsAsDirty(int highestAnalogChannel)
{
    constexpr int highestExternalInput = 32;

    const auto markIf = [this](eVoranCfgClass functionClass, auto condition) {
        for (const auto& group : m_groups) {
            for (CPhasor* function : group->placedFunctions(functionClass)) {
                if (condition(*function))
                    function->markForRemoval();
            }
        }
    };
    markIf(AnalogInputClass, [=](const CPhasor& input) { return input.GetChannelNumber() > highestAnalogChannel; });
    markIf(ExternalInputClass, [](const CPhasor& input) { return input.GetChannelNumber() > highestExternalInput; });
    for (const eVoranCfgClass computed : {FrequencyClass, SummationClass, SequenceClass, WattsVarsClass, LogicClass,
                                          FaultLocatorClass, PowerFactorClass, ImpedanceClass})
        markIf(computed, [](const CPhasor& function) { return !function.AreInputsDefined(); });

    for (CCDR& channel : channelGroup(0).cdrChannels) {
        if (channel.inputIndex >= highestAnalogChannel || channel.number > highestAnalogChannel)
            channel.inputIndex = CCDR::noInput;
    }
}

std::vector<const CFiler*> CVoranCfg::objectsToWrite(int classNumber) const
{
    switch (classNumber) {
    case IdentificationClass:
        return {&identification};
    case MeterGroupClass:
        return addressesOf(m_meterGroups);
    case TrendClass:
        return addressesOf(trend);
    case LimitsClass:
        return {&limits};
    case PMUIdClass:
        return addressesOf(pmuIds);
    case CDRIdClass:
        return addressesOf(cdrIds);
    default:
        return {};
    }
}

} // namespace zek::voran
