#include "plugins/config_manager/core/config_files.h"

#include "config_model/config_file_name.h"
#include "config_model/filer/value_text.h"
#include "config_model/rules/settings_version.h"
#include "config_model/rules/user_settings.h"
#include "error_handler/bridgedeck_mishap.h"
#include "platform/core/date_time.h"
#include "platform/core/profile.h"
#include "platform/core/prompts.h"
#include "platform/core/wait.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

#include <algorithm>

#include <unistd.h>

namespace zek::setkeeper {

namespace {

/// The longest path that the configurations folder takes, in characters.
constexpr qsizetype maxPathLength = 260;
constexpr char managerCaption[] = "Config Manager";

/// The table's text, and under it the system's reason when there is one.
void raiseConfigError(std::uint8_t number, const QString& cause = {})
{
    if (cause.isEmpty()) {
        mishap::cBridgedeckMishap(mishap::ConfigurationModule, number, /*log*/ true, /*throws*/ false,
                                  /*display*/ true);
        return;
    }
    mishap::cBridgedeckMishap handler;
    handler.SetError(mishap::ConfigurationModule, number, /*log*/ true, /*throws*/ false, /*display*/ true);
    handler.SetErrorString("%s\n%s", handler.GetErrorString(), cause);
}

std::uint8_t readErrorNumber(voran::eFilerError error)
{
    using voran::eFilerError;
    switch (error) {
    case eFilerError::CannotOpen:
        return mishap::config_error::CannotOpen;
    case eFilerError::BadCheckWord:
        return mishap::config_error::InvalidFile;
    case eFilerError::CannotWrite:
        return mishap::config_error::CannotWrite;
    case eFilerError::CannotRead:
    case eFilerError::None:
        break;
    }
    return mishap::config_error::CannotRead;
}

bool canBeWritten(const QString& path)
{
    const QFileInfo target(path);
    if (target.exists())
        return target.isFile() && !isReadOnly(path) && QFileInfo(target.absolutePath()).isWritable();
    return QFileInfo(target.absolutePath()).isWritable();
}

/// Why `canBeWritten` refused the file, in the system's words where it has them.
QString whyNotWritable(const QString& path)
{
    if (path.size() > maxPathLength)
        return QStringLiteral("the path is longer than %1 characters").arg(maxPathLength);
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("it is not a file");
    const QString folder = target.absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    if (target.exists() && isReadOnly(path))
        return QStringLiteral("the file is read-only");
    return QStringLiteral("%1 cannot be written in").arg(folder);
}

void refuseName()
{
    prompts::show({.text = voran::invalidConfigNameMessage(),
                   .caption = "Rename Configuration file",
                   .icon = prompts::Icon::Error});
}

QString lastComponent(const QString& path)
{
    return path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

} // namespace

std::int64_t systemClock()
{
    return QDateTime::currentSecsSinceEpoch();
}

QString timedConfigName(std::int64_t utcSeconds)
{
    return formatTime(utcTime(utcSeconds), "%Y-%m-%d_%H.%M.%S") + voran::configExtension;
}

QString nextFreeTimedPath(const QString& folder, const Clock& clock)
{
    for (;;) {
        const std::int64_t now = clock();
        QString path = joinPath(folder, timedConfigName(now));
        if (!QFileInfo::exists(path))
            return path;
        waitUntil([&] { return clock() != now; }, 2s);
    }
}

bool hasConfigsFolder(const QString& folder)
{
    if (!folder.trimmed().isEmpty())
        return true;
    prompts::show({.text = "No configurations folder is set for this IED, so no configuration can be stored.",
                   .caption = managerCaption,
                   .icon = prompts::Icon::Error});
    return false;
}

std::optional<QString> placePresentSettings(const QString& fetched, const QString& folder)
{
    const QString name = QFileInfo(fetched).fileName();
    const QString target = joinPath(folder, name);
    const auto cleanUp = qScopeGuard([&] { QFile::remove(fetched); });
    if (!hasConfigsFolder(folder))
        return std::nullopt;
    if (QFileInfo::exists(target) && readFile(target) != readFile(fetched)) {
        const QString shown = voran::configDisplayName(name);
        const auto answer = prompts::show({.text = QStringLiteral("A configuration named %1 exists already.\nReplace "
                                                                  "existing file %1?")
                                                       .arg(shown),
                                           .caption = managerCaption,
                                           .icon = prompts::Icon::Question,
                                           .buttons = prompts::Buttons::OkCancel,
                                           .defaultAnswer = prompts::Answer::Cancel});
        if (answer != prompts::Answer::Ok)
            return std::nullopt;
    }
    if (const Status moved = moveFile(fetched, target, Overwrite::Yes); !moved) {
        prompts::show({.text = moved.error, .caption = managerCaption, .icon = prompts::Icon::Error});
        return std::nullopt;
    }
    return target;
}

std::optional<QString> getFromIED(const QString& folder, const std::function<linkwell::Result(QString& path)>& fetch,
                                  const Clock& clock)
{
    if (!hasConfigsFolder(folder))
        return std::nullopt;
    QString path = nextFreeTimedPath(folder, clock);
    if (fetch(path) != linkwell::result::Ok) {
        prompts::show({.text = "An Error occurred fetching the IED config file", .icon = prompts::Icon::None});
        return std::nullopt;
    }
    return path;
}

QByteArray newConfigTemplate(int generation, const QString& serialNumber, int versionLimit)
{
    QByteArray text = "NoCh\r\n\r\n[ID]\r\nNEWFILE=1\r\n";
    if (generation <= voran::generation::r2TwoGroups) {
        text += fmt::sprintf("SETTINGS_VERS=%d\r\nNUM_BANKS=%d\r\n", voran::settings_version::lastR2, generation);
    } else {
        const int analogChannels = generation == voran::generation::r3With36Channels ? 36 : 18;
        text += fmt::sprintf("SETTINGS_VERS=%d\r\nNUM_BANKS=%d\r\nNUM_A_CHANNELS=%d\r\nSAMPLE_RATE=%d\r\n",
                             versionLimit, 1, analogChannels, 96);
    }
    if (!serialNumber.isEmpty())
        text += "SERIAL_NUM=" + serialNumber.toLatin1() + "\r\n";
    return text;
}

std::optional<QString> createNewConfig(const QString& folder, int generation, const QString& serialNumber,
                                       const Clock& clock)
{
    if (!hasConfigsFolder(folder))
        return std::nullopt;
    const QString path = nextFreeTimedPath(folder, clock);
    const QByteArray text = newConfigTemplate(generation, serialNumber, voran::SettingVersionLimit());
    if (const Status written = replaceFile(path, text); !written) {
        raiseConfigError(mishap::config_error::CannotCreate, path + ": " + written.error);
        return std::nullopt;
    }
    return path;
}

QString suggestedImportName(const QString& source)
{
    QString name = lastComponent(source);
    if (name.size() > 4 && name.endsWith(voran::configExtension, Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

std::optional<QString> acceptImportName(const QString& folder, const QString& name)
{
    if (!voran::isValidConfigName(name)) {
        refuseName();
        return std::nullopt;
    }
    QString path = joinPath(folder, name + voran::configExtension);
    // A name that differs from an existing one in letter case only names that file, as the list sees it.
    if (const auto existing = findIgnoringCase(path)) {
        path = *existing;
        const auto answer = prompts::show({.text = QStringLiteral("Replace existing file %1?").arg(name),
                                           .icon = prompts::Icon::Question,
                                           .buttons = prompts::Buttons::OkCancel,
                                           .defaultAnswer = prompts::Answer::Cancel});
        if (answer != prompts::Answer::Ok)
            return std::nullopt;
    }
    // A path too long to open is told like any other that cannot be opened for writing.
    while (path.size() > maxPathLength || !canBeWritten(path)) {
        const auto answer =
            prompts::show({.text = QStringLiteral("Unable to open %1 for writing\n%2").arg(name, whyNotWritable(path)),
                           .icon = prompts::Icon::Warning,
                           .buttons = prompts::Buttons::RetryCancel});
        if (answer != prompts::Answer::Retry)
            return std::nullopt;
    }
    return path;
}

std::unique_ptr<voran::CVoranCfg> readConfiguration(const QString& path)
{
    auto configuration = std::make_unique<voran::CVoranCfg>(path, false);
    if (configuration->readResult() != voran::eFilerError::None) {
        raiseConfigError(readErrorNumber(configuration->readResult()));
        return nullptr;
    }
    return configuration;
}

namespace {

/// Nothing for bytes that cannot be read whole.
std::unique_ptr<voran::CVoranCfg> readWhole(QByteArrayView bytes)
{
    auto configuration = std::make_unique<voran::CVoranCfg>();
    if (configuration->ReadCfgFile(bytes, /*noCheck*/ true) != voran::eFilerError::None ||
        configuration->isReadInPart())
        return nullptr;
    return configuration;
}

/// Every value in the one form that the configuration writes it.
std::optional<Profile> asWritten(const voran::CVoranCfg* configuration, int version)
{
    const std::optional<QByteArray> written = configuration ? configuration->fileContents(version) : std::nullopt;
    return written ? std::optional(Profile::fromBytes(*written)) : std::nullopt;
}

/// Significant digits of the shortest text that gives the number back.
int significantDigits(double number)
{
    QString digits = QString::number(number, 'g', QLocale::FloatingPointShortest);
    digits.truncate(digits.indexOf('e') < 0 ? digits.size() : digits.indexOf('e'));
    digits.remove('-').remove('.');
    while (digits.startsWith('0'))
        digits.remove(0, 1);
    return int(digits.size());
}

/// Numbers that the file's seven digits make alike differ where the value sent gives more digits than that: a
/// recorder may hold them apart.
bool sameToTheDigitsSent(const QString& held, const QString& sent)
{
    bool heldIsNumber = false;
    bool sentIsNumber = false;
    const double heldNumber = held.trimmed().toDouble(&heldIsNumber);
    const double sentNumber = sent.trimmed().toDouble(&sentIsNumber);
    if (!heldIsNumber || !sentIsNumber)
        return true;
    const int digits = std::max(voran::writtenFloatDigits, significantDigits(sentNumber));
    return QString::number(heldNumber, 'g', digits) == QString::number(sentNumber, 'g', digits);
}

} // namespace

bool holdsEverySetting(QByteArrayView recorder, QByteArrayView sent)
{
    // The reader tells of keys that it does not know; here that is no news for the user.
    const prompts::Silence quiet;
    const Profile sentText = Profile::fromBytes(sent);
    const Profile recorderText = Profile::fromBytes(recorder);
    const std::unique_ptr<voran::CVoranCfg> sentConfiguration = readWhole(sent);
    const int version = sentConfiguration ? sentConfiguration->ownSettingsVersion() : 0;
    std::optional<Profile> sentRead = asWritten(sentConfiguration.get(), version);
    const std::optional<Profile> recorderRead = asWritten(readWhole(recorder).get(), version);
    if (!recorderRead)
        sentRead.reset();

    for (const QString& section : sentText.sections()) {
        for (const QString& key : sentText.keys(section)) {
            // A key that the recorder's file lacks would be read as its default: no sign that the change is there.
            const std::optional<QString> held = recorderText.value(section, key);
            const std::optional<QString> read = sentRead ? sentRead->value(section, key) : std::nullopt;
            const bool same = held && (read ? recorderRead->value(section, key) == read &&
                                                  sameToTheDigitsSent(*held, *sentText.value(section, key))
                                            : held == sentText.value(section, key));
            if (!same)
                return false;
        }
    }
    return true;
}

bool writeConfiguration(const voran::CVoranCfg& configuration, const QString& target)
{
    if (!configuration.confirmWrite())
        return false;
    Status written;
    writeUnreported(
        [&] { return bool(written = configuration.WriteCfgFile(target, voran::CVoranCfg::PartialWrite::Agreed)); });
    if (!written)
        raiseConfigError(mishap::config_error::CannotWrite, written.error);
    return bool(written);
}

QString freeCopyPath(const QString& folder, const QString& name)
{
    QString path = joinPath(folder, name);
    if (!QFileInfo::exists(path))
        return path;
    const QString stem = voran::configDisplayName(name);
    const QString extension = name.mid(stem.size());
    for (int copy = 1;; ++copy) {
        const QString suffix = copy == 1 ? QStringLiteral(" - Copy") : QStringLiteral(" - Copy (%1)").arg(copy);
        path = joinPath(folder, stem + suffix + extension);
        if (!QFileInfo::exists(path))
            return path;
    }
}

std::optional<QString> copyInPlace(const QString& path)
{
    const QFileInfo source(path);
    const QString target = freeCopyPath(source.absolutePath(), source.fileName());
    if (const Status copied = copyFile(path, target, Overwrite::No); !copied) {
        prompts::show({.text = copied.error, .caption = managerCaption, .icon = prompts::Icon::None});
        return std::nullopt;
    }
    return target;
}

std::optional<QString> copyFromOtherIED(const QString& source, const QString& folder)
{
    const QString name = lastComponent(source);
    const auto failed = [&](const QString& reason) -> std::optional<QString> {
        if (!reason.isEmpty())
            prompts::show({.text = reason, .caption = managerCaption, .icon = prompts::Icon::None});
        prompts::show({.text = QStringLiteral("Failed to copy file %1 to the current IED").arg(name),
                       .caption = "Copy from ...",
                       .icon = prompts::Icon::Information});
        return std::nullopt;
    };
    if (!isBareFileName(name) || folder.size() + 1 + name.size() > maxPathLength - 1)
        return failed({});
    const QString target = freeCopyPath(folder, name);
    if (const Status copied = copyFile(source, target, Overwrite::No); !copied)
        return failed(copied.error);
    return target;
}

bool deleteConfigFile(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return true;
    prompts::show({.text = file.errorString(), .caption = managerCaption, .icon = prompts::Icon::Error});
    return false;
}

RenameOutcome renameConfig(cConfigMgrLocalConfig& entry, const QString& text, const QString& folder)
{
    if (text.isEmpty())
        return RenameOutcome::Rejected;
    if (!voran::isValidConfigName(text)) {
        refuseName();
        return RenameOutcome::Rejected;
    }
    const QString target = joinPath(folder, text + voran::configExtension);
    if (target.size() > maxPathLength || target.compare(entry.path(), Qt::CaseInsensitive) == 0)
        return RenameOutcome::Rejected;
    if (QFileInfo::exists(target) || findIgnoringCase(target)) {
        prompts::show({.text = QStringLiteral("A configuration named %1 exists already.").arg(text),
                       .caption = "Rename Configuration file",
                       .icon = prompts::Icon::Error});
        return RenameOutcome::Rejected;
    }
    if (const Status moved = moveFile(entry.path(), target, Overwrite::No); !moved) {
        prompts::show({.text = moved.error, .caption = "Rename Configuration file", .icon = prompts::Icon::Error});
        return RenameOutcome::Rejected;
    }
    entry.moved(target);
    return RenameOutcome::Renamed;
}

} // namespace zek::setkeeper
