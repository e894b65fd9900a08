#include "plugins/config_editor/close/save_target.h"

#include "config_model/voran_cfg.h"
#include "platform/core/prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace zek::cfgedit {

namespace {

bool isPlainName(const QString& name)
{
    return !name.contains('/') && !name.contains('\\') && name != "." && name != "..";
}

/// Tries what the write will do, without changing an existing file: empty when it can, else the system's reason.
QString whyNotWritable(const QString& path)
{
    if (QFileInfo::exists(path)) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite | QIODevice::Append) ? QString() : path + ": " + file.errorString();
    }
    const QString folder = QFileInfo(path).absolutePath();
    QTemporaryFile probe(folder + "/.probe-XXXXXX");
    return probe.open() ? QString() : folder + ": " + probe.errorString();
}

} // namespace

QString savePath(const QString& folder, const QString& name)
{
    return (folder.isEmpty() ? QString() : folder + '/') + name + ".vrs";
}

std::optional<QString> checkSaveTarget(const SaveRequest& request, const QString& name,
                                       const ConfirmConversion& confirmConversion)
{
    if (name.isEmpty())
        return std::nullopt;
    if (!isPlainName(name)) {
        prompts::show({.text = QString("\"%1\" is not a valid file name: it may not hold \"/\" or \"\\\".").arg(name),
                       .icon = prompts::Icon::Error});
        return std::nullopt;
    }
    const QString path = savePath(request.folder, name);
    if (QFileInfo::exists(path)) {
        const prompts::Answer replace = prompts::show({.text = QString("Replace existing file %1?").arg(name),
                                                       .icon = prompts::Icon::Question,
                                                       .buttons = prompts::Buttons::OkCancel});
        if (replace != prompts::Answer::Ok)
            return std::nullopt;
    }
    if (request.cfg && request.settingsVersion != request.cfg->ownSettingsVersion() && request.settingsVersion <= 200) {
        const QStringList warnings = request.cfg->PreDumpScan(request.settingsVersion);
        // Such a configuration cannot be written at that version at all.
        if (!warnings.isEmpty() && warnings.first() == voran::CVoranCfg::downwardConversionError) {
            prompts::show({.text = "This version of Bridgedeck does not support setting file conversion\nfrom VORAN R3 "
                                   "to older VORAN R2 setting file due to incompatible\nhardware configuration",
                           .caption = "Invalid setting conversion",
                           .icon = prompts::Icon::Error});
            return std::nullopt;
        }
        if (!warnings.isEmpty() && !(confirmConversion && confirmConversion(warnings)))
            return std::nullopt;
    }
    for (QString why = whyNotWritable(path); !why.isEmpty(); why = whyNotWritable(path)) {
        const prompts::Answer retry =
            prompts::show({.text = QString("Unable to open %1 for writing.\n%2").arg(name, why),
                           .icon = prompts::Icon::Warning,
                           .buttons = prompts::Buttons::RetryCancel});
        if (retry != prompts::Answer::Retry)
            return std::nullopt;
    }
    return path;
}

QStringList savedConfigurationNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths) {
        QString name = QFileInfo(path).fileName();
        if (name.size() >= 4 && name.at(name.size() - 4) == '.')
            name.chop(4);
        names << name;
    }
    return names;
}

} // namespace zek::cfgedit
