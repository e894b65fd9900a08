// Reading the configuration that the editor is opened on.
#pragma once

#include "config_model/voran_cfg.h"

#include <memory>

namespace zek::keelson {
struct sIEDDef;
}

namespace zek::cfgedit {

struct OpenedConfiguration {
    /// Always there; its `readResult()` tells whether the file could be read.
    std::unique_ptr<voran::CVoranCfg> cfg;
    /// The device's fixed parameters changed something, so the configuration must be saved.
    bool importedChanges = false;
};

/// The source that the identification shows: "Direct from IED", or the file's name without ".vrs".
QString sourceText(const QString& path, bool fromRecorder);

/// Reads the file and shows the error of one that cannot be read. A configuration from a file takes over the device's
/// fixed parameters; one from the recorder already has them.
OpenedConfiguration openConfiguration(const QString& path, bool fromRecorder, const QString& deviceName,
                                      const keelson::sIEDDef& device);

} // namespace zek::cfgedit
