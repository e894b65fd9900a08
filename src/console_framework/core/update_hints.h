// The hints that the shared document sends to the views of the console and its plug-ins.
#pragma once

namespace zek::keelson {

enum UpdateHint : int {
    HintInitialUpdate = 0,
    HintDeviceChanged = 2,
    HintConnected = 300,
    HintDisconnected = 301,
    /// New settings are about to be loaded into the device.
    HintLoadingSettings = 302,
    HintPortSettingsChanged = 303,
};

} // namespace zek::keelson
