#include "plugins/config_editor/frame/config_open.h"

#include "config_model/rules/user_settings.h"
#include "console_framework/core/ied_def_data.h"
#include "error_handler/bridgedeck_mishap.h"
#include "error_handler/error_codes.h"

#include <QFileInfo>

namespace zek::cfgedit {

namespace {

void showReadError(voran::eFilerError error)
{
    std::uint8_t number = 0;
    switch (error) {
    case voran::eFilerError::CannotOpen:
        number = mishap::config_error::CannotOpen;
        break;
    case voran::eFilerError::CannotRead:
        number = mishap::config_error::CannotRead;
        break;
    case voran::eFilerError::BadCheckWord:
        number = mishap::config_error::InvalidFile;
        break;
    default:
        return;
    }
    mishap::cBridgedeckMishap(mishap::ConfigurationModule, number, /*log*/ false, /*throws*/ false, /*display*/ true);
}

} // namespace

QString sourceText(const QString& path, bool fromRecorder)
{
    if (fromRecorder)
        return "Direct from IED";
    QString name = QFileInfo(path).fileName();
    if (name.size() > 4 && name.endsWith(".vrs", Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

OpenedConfiguration openConfiguration(const QString& path, bool fromRecorder, const QString& deviceName,
                                      const keelson::sIEDDef& device)
{
    OpenedConfiguration opened{std::make_unique<voran::CVoranCfg>(path, false), false};
    if (opened.cfg->readResult() == voran::eFilerError::None &&
        opened.cfg->identification.settingsVersion > voran::SettingVersionLimit()) {
        // A newer format than this program writes: saving it would lose what the reader could not place. It is
        // refused like any other version the reader does not know, and the file is left as it is. The model is
        // emptied by a read that cannot succeed (its folder), so that everything sees a configuration not read.
        opened.cfg->ReadCfgFile(QFileInfo(path).absolutePath(), true);
        showReadError(voran::eFilerError::CannotRead);
        return opened;
    }
    voran::CVoranCfg& cfg = *opened.cfg;
    if (cfg.readResult() != voran::eFilerError::None) {
        showReadError(cfg.readResult());
        return opened;
    }
    cfg.identification.deviceName = deviceName;
    cfg.identification.source = sourceText(path, fromRecorder);
    if (!fromRecorder)
        opened.importedChanges = cfg.ImportParametersFromDatabase(device);
    return opened;
}

} // namespace zek::cfgedit
