// How a configuration is converted to a settings version and written.
#include "config_model/voran_cfg.h"

#include "config_model/filer/filer_lines.h"
#include "error_handler/bridgedeck_mishap.h"
#include "platform/core/files.h"
#include "platform/core/partial_read.h"
#include "platform/core/prompts.h"

#include <QDateTime>
#include <QFileInfo>

#include <set>

namespace zek::voran {

Status CVoranCfg::refusedReadInPart(PartialWrite partial) const
{
    if (partial == PartialWrite::Agreed || !isReadInPart())
        return {};
    return Status::failure(
        QStringLiteral("%1 was read only in part, and writing it was not agreed to").arg(m_fileName));
}

Status CVoranCfg::WriteCfgFile(const QString& path, int version, PartialWrite partial)
{
    if (!canBeWrittenAt(version))
        return refusedVersion(version);
    if (Status refused = refusedReadInPart(partial); !refused)
        return refused;
    if (Status written = writeCopy(path, version, QDateTime::currentSecsSinceEpoch()); !written) {
        prompts::warn("Unable to open the file - no permission to open the file for writing\n" + written.error);
        return written;
    }
    m_sampleRateAtWrite = identification.sampleRate;
    if (isOwnFile(path)) {
        keepReadGaps({});
    }
    return {};
}

Status CVoranCfg::WriteCfgFile(const QString& path, PartialWrite partial) const
{
    const int version = identification.settingsVersion;
    if (!canBeWrittenAt(version))
        return refusedVersion(version);
    if (Status refused = refusedReadInPart(partial); !refused)
        return refused;
    return writeCopy(path, version, setTimeAsRead());
}

Status CVoranCfg::refusedVersion(int version) const
{
    return Status::failure(QStringLiteral("a configuration of settings version %1 cannot be written at version %2")
                               .arg(m_ownVersion)
                               .arg(version));
}

bool CVoranCfg::isOwnFile(const QString& path) const
{
    return isSameFile(path, m_fileName) ||
           (!m_fileName.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(m_fileName).absoluteFilePath());
}

namespace {

bool askYesNo(const QString& text, const QString& caption)
{
    return prompts::show({.text = text,
                          .caption = caption,
                          .icon = prompts::Icon::Warning,
                          .buttons = prompts::Buttons::YesNo,
                          .defaultAnswer = prompts::Answer::No}) == prompts::Answer::Yes;
}

} // namespace

bool CVoranCfg::confirmPartial(const ReadGaps& gaps, const QString& consequence, const QString& question,
                               const QString& caption)
{
    return gaps.empty() || prompts::confirmReadInPart({.subject = "This configuration",
                                                       .stoppedAt = gaps.section,
                                                       .values = gaps.values,
                                                       .keys = gaps.keys,
                                                       .repeated = gaps.repeated},
                                                      consequence, question, caption);
}

bool CVoranCfg::confirmWrite() const
{
    return confirmPartial(readGaps(), "Saving it now writes", "Save it all the same?", "Save Configuration");
}

bool CVoranCfg::confirmSend() const
{
    return confirmPartial(readGaps(), "Sending it now gives the recorder", "Send it all the same?",
                          "Send Configuration");
}

QStringList CVoranCfg::valuesNotReadWhole(QStringList lines)
{
    const prompts::Silence quiet;
    // The read stops at a section that it does not know; that header is passed over as any other line, and the
    // read is made again, until one goes to the end. Each read names the values of those before it too.
    for (qsizetype passes = 0; passes <= lines.size(); ++passes) {
        const CVoranCfg scratch(lines);
        const std::optional<qsizetype> stoppedAt = scratch.sections().unreadSectionPosition();
        if (!stoppedAt || *stoppedAt < 0 || *stoppedAt >= lines.size())
            return scratch.m_unreadValues;
        lines[*stoppedAt].clear();
    }
    return {};
}

bool CVoranCfg::confirmSendAsItStands() const
{
    // The same rule as every write and conversion: any line that the model did not take asks first.
    if (!isReadInPart())
        return true;
    // Past a section that this program does not know, the read took nothing, yet those sections go to the recorder
    // too.
    QStringList values = m_unreadValues;
    if (m_unreadSection && !m_fileName.isEmpty())
        if (const FilerLines file = linesOfFile(m_fileName, /*noCheck*/ true); file.error == eFilerError::None)
            values = valuesNotReadWhole(file.lines);
    QStringList named = values;
    for (const QString& key : m_unknownKeys)
        named << key + " is not known";
    for (const QString& line : m_repeatedLines)
        named << line + " is given twice";
    if (m_unreadSection)
        named << QStringLiteral("[%1] and every section after it are not known").arg(*m_unreadSection);
    // Each is named, one a line, up to what a box can show.
    constexpr qsizetype shown = 12;
    QStringList lines = named.mid(0, shown);
    if (named.size() > shown)
        lines << QStringLiteral("and %1 more").arg(named.size() - shown);
    if (named.size() == values.size()) {
        const QString text =
            QString(values.size() > 1 ? "These values of the configuration are no values of their kinds:\n%1\n\n"
                                        "Sending it now gives the recorder those values as the file holds them, "
                                        "and the recorder reads them as it will.\n\nSend it all the same?"
                                      : "This value of the configuration is no value of its kind:\n%1\n\n"
                                        "Sending it now gives the recorder that value as the file holds it, and "
                                        "the recorder reads it as it will.\n\nSend it all the same?")
                .arg(lines.join('\n'));
        return askYesNo(text, "Send Configuration");
    }
    const QString text = QString("This configuration was read only in part:\n%1\n\nSending it now gives the "
                                 "recorder those lines as the file holds them, and the recorder reads them as it "
                                 "will: a key that it does not know, or a line given twice, may leave it running "
                                 "without the value written there.\n\nSend it all the same?")
                             .arg(lines.join('\n'));
    return askYesNo(text, "Send Configuration");
}

QString CVoranCfg::readInPartNote() const
{
    QStringList parts;
    if (m_unreadSection)
        parts << QStringLiteral("stopped at [%1]").arg(*m_unreadSection);
    if (!m_unreadValues.isEmpty())
        parts << (m_unreadValues.size() == 1 ? m_unreadValues.front() + " not read"
                                             : QStringLiteral("%1 values not read").arg(m_unreadValues.size()));
    if (!m_unknownKeys.isEmpty())
        parts << (m_unknownKeys.size() == 1 ? m_unknownKeys.front() + " not known"
                                            : QStringLiteral("%1 keys not known").arg(m_unknownKeys.size()));
    if (!m_repeatedLines.isEmpty())
        parts << (m_repeatedLines.size() == 1
                      ? m_repeatedLines.front() + " given twice"
                      : QStringLiteral("%1 keys or sections given twice").arg(m_repeatedLines.size()));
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

Status CVoranCfg::writeCopy(const QString& path, int version, qint64 setTime) const
{
    CVoranCfg copy(*this);
    copy.PreDumpProcess(version, setTime);
    Status written = copy.sections().writeFile(path, version, identification.systemFrequency);
    if (!written)
        mishap::cBridgedeckMishap(mishap::ConfigurationModule, mishap::config_error::CannotOpen, /*log*/ true,
                                  /*throws*/ false, /*display*/ true);
    return written;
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
