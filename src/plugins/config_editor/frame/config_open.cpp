#include "plugins/config_editor/frame/config_open.h"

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
