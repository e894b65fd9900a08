#include "plugins/config_manager/core/config_entry.h"

#include "config_model/config_file_name.h"
#include "config_model/voran_cfg.h"
#include "platform/core/profile.h"
#include "platform/core/prompts.h"

#include <QFileInfo>

namespace zek::setkeeper {

namespace {

constexpr char idSection[] = "ID";
constexpr int analogChannelsOf18 = 18;
constexpr int analogChannelsOf36 = 36;

ConvertResult convertResultOf(voran::eFilerError error)
{
    using voran::eFilerError;
    switch (error) {
    case eFilerError::None:
        return ConvertResult::Done;
    case eFilerError::CannotOpen:
        return ConvertResult::CannotOpen;
    case eFilerError::CannotRead:
        return ConvertResult::CannotRead;
    case eFilerError::BadCheckWord:
        return ConvertResult::BadCheckWord;
    case eFilerError::CannotWrite:
        break;
    }
    return ConvertResult::Failed;
}

/// Reads for a check of the load's own. What the reader says of the file is no news here: the question before a send
/// names what matters, and a conversion reads the file aloud.
std::unique_ptr<voran::CVoranCfg> readQuietly(const QString& path)
{
    const prompts::Silence quiet;
    return std::make_unique<voran::CVoranCfg>(path, false);
}

} // namespace

bool writeUnreported(const std::function<bool()>& write)
{
    const prompts::Silence quiet;
    return write();
}

cConfigMgrLocalConfig::cConfigMgrLocalConfig(QString path) : m_path(std::move(path))
{
    read();
}

QString cConfigMgrLocalConfig::displayName() const
{
    return voran::configDisplayName(m_path);
}

void cConfigMgrLocalConfig::read()
{
    m_stamp = fileStamp(m_path);
    const Profile profile = Profile::load(m_path).value_or(Profile());
    m_date = cSettingsDate::parse(profile.text(idSection, "SET_DATE", "0"));
    m_comment = profile.text(idSection, "COMMENTS");
    m_version = profile.integer(idSection, "SETTINGS_VERS", 0);
    m_generation = profile.integer(idSection, "NUM_BANKS", 0);
    if (m_version > 200) {
        const int analogChannels = profile.integer(idSection, "NUM_A_CHANNELS", analogChannelsOf36);
        if (analogChannels == analogChannelsOf18)
            m_generation = voran::generation::r3With18Channels;
        else if (analogChannels == analogChannelsOf36)
            m_generation = voran::generation::r3With36Channels;
    }
    m_frequency = profile.integer(idSection, "SYSTEM_FREQUENCY", 60);
}

bool cConfigMgrLocalConfig::refresh()
{
    if (fileStamp(m_path) == m_stamp)
        return false;
    read();
    return true;
}

bool cConfigMgrLocalConfig::exists() const
{
    return QFileInfo(m_path).isFile();
}

void cConfigMgrLocalConfig::moved(QString path)
{
    m_path = std::move(path);
    m_stamp = fileStamp(m_path);
}

int cConfigMgrLocalConfig::ReadSampleRate() const
{
    const auto configuration = readQuietly(m_path);
    return configuration->readResult() == voran::eFilerError::None ? configuration->identification.sampleRate
                                                                   : voran::defaultSampleRate;
}

bool cConfigMgrLocalConfig::IsCDRDefined() const
{
    const auto configuration = readQuietly(m_path);
    return configuration->readResult() == voran::eFilerError::None && configuration->channelGroup(0).IsCDRValid();
}

bool cConfigMgrLocalConfig::confirmSendAsItStands() const
{
    const auto configuration = readQuietly(m_path);
    return configuration->readResult() != voran::eFilerError::None || configuration->confirmSendAsItStands();
}

ConvertResult cConfigMgrLocalConfig::ConvertToVersion(int version, int generation, const ConfirmLosses& confirm,
                                                      ConvertPurpose purpose, const QString& sendCopy,
                                                      ConvertedFile* converted)
{
    voran::CVoranCfg configuration(m_path, false);
    if (configuration.readResult() != voran::eFilerError::None)
        return convertResultOf(configuration.readResult());

    configuration.identification.numBanks = generation;
    configuration.UpdateIedGen(generation);
    const QStringList losses = configuration.PreDumpScan(version);
    if (!losses.isEmpty() && losses.first() == voran::CVoranCfg::downwardConversionError)
        return ConvertResult::Refused;
    if (!losses.isEmpty() && !(confirm && confirm(losses)))
        return ConvertResult::Declined;

    if (!(purpose == ConvertPurpose::Send ? configuration.confirmSend() : configuration.confirmWrite()))
        return ConvertResult::Declined;
    configuration.identification.settingsVersion = version;
    // What the reader left out is still in the user's file, which is the only whole copy of it.
    const bool aside = purpose == ConvertPurpose::Send && configuration.isReadInPart();
    if (aside && sendCopy.isEmpty())
        return ConvertResult::CannotWrite;
    const QString target = aside ? sendCopy : m_path;
    Status written;
    writeUnreported([&] {
        return bool(written = configuration.WriteCfgFile(target, version, voran::CVoranCfg::PartialWrite::Agreed));
    });
    if (converted)
        *converted = {.path = written ? target : QString(), .failure = written.error};
    if (!written)
        return ConvertResult::CannotWrite;
    if (!aside)
        read();
    return ConvertResult::Done;
}

} // namespace zek::setkeeper
