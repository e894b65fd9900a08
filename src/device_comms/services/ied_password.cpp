#include "device_comms/services/ied_password.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/link/block_exchange.h"
#include "device_comms/link/requests.h"
#include "device_comms/services/ied_config.h"
#include "platform/core/files.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace zek::linkwell {

namespace {

constexpr std::int16_t fileExists = 1;
constexpr std::int16_t noFile = -1;

std::unique_ptr<QTemporaryDir> localFolder;

bool firmwareHasPasswordFile()
{
    keelson::cBridgedeckDocBase* document = cCommBase::GetSystemDoc();
    const keelson::cVersion* version = document ? document->GetIEDVersion() : nullptr;
    return version && version->IsAtLeast(8, 1, 7);
}

void removeLocalCopies()
{
    if (!localFolder || !localFolder->isValid())
        return;
    for (const QFileInfo& file : QDir(localFolder->path()).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::remove(file.filePath());
}

} // namespace

cIEDpassword::cIEDpassword(const QString& deviceName) : cCommBase(deviceName, "Passwords") {}

cIEDpassword::~cIEDpassword()
{
    removeLocalCopies();
}

QString cIEDpassword::privateFolder()
{
    if (!localFolder || !QFileInfo::exists(localFolder->path()))
        localFolder = std::make_unique<QTemporaryDir>(joinPath(runtimeFolder(), "passwords-XXXXXX"));
    return localFolder->path();
}

Result cIEDpassword::GetPasswordFileName(QString& name, AccessCheck access)
{
    if (!IsConnected())
        return result::NotConnected;
    m_fileStatus = result::NoFileAccess;
    sUnitIdent unit;
    if (const Result failure = cIEDconfig(deviceName()).GetUnitID(unit, access))
        return failure;
    if (!firmwareHasPasswordFile() && commVersion() < since_version::passwordFile)
        return result::NoFileAccess;

    FileLocation file;
    if (const Result failure = readBlock(file, pbGetPasswordFile, {}, access))
        return failure;
    if (!isBareFileName(file.name))
        return result::NoFileAccess;
    m_remoteFolder = file.folder;
    name = m_fileName = file.name;
    if (file.word == fileExists || file.word == noFile)
        m_fileStatus = file.word == fileExists ? result::Ok : result::NoMoreFiles;
    return m_fileStatus;
}

Result cIEDpassword::GetPasswordFile(QString& localPath)
{
    if (!IsConnected())
        return result::NotConnected;
    removeLocalCopies();
    if (m_fileStatus != result::Ok)
        return m_fileStatus;
    if (privateFolder().isEmpty())
        return result::NoFileAccess;

    localPath = joinPath(privateFolder(), m_fileName);
    const Result outcome = GetFile("Retrieving Passwords from IED", remotePath(), localPath);
    QFile::setPermissions(localPath, QFile::ReadOwner | QFile::WriteOwner);
    return outcome;
}

Result cIEDpassword::PutPasswordFile()
{
    const auto cleanUp = qScopeGuard(removeLocalCopies);
    if (!IsConnected())
        return result::NotConnected;
    if (m_fileStatus != result::Ok) {
        QString name;
        const Result outcome = GetPasswordFileName(name);
        if (outcome != result::Ok && outcome != result::NoMoreFiles)
            return outcome;
    }
    if (privateFolder().isEmpty())
        return result::NoFileAccess;

    const Result outcome = PutFile("Sending Password file to IED", remotePath(), joinPath(privateFolder(), m_fileName));
    m_fileSent = m_fileSent || outcome == result::Ok;
    return outcome;
}

QString cIEDpassword::remotePath() const
{
    return m_remoteFolder + '/' + m_fileName;
}

} // namespace zek::linkwell
