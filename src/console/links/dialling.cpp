#include "console/links/dialling.h"

#include "console_framework/ui/dialogs/dly_can_dlg.h"
#include "device_comms/services/ied_connection.h"
#include "platform/core/prompts.h"

namespace zek::bridgedeck {

using namespace keelson;
using linkwell::eConnectMode;

bool isDialUp(const cIEDDef& device)
{
    return device.linkType == SerialLink || device.linkType == ModemLink;
}

bool dial(linkwell::cIEDConnection& connection, const cIEDDef& device, const LinkDisplay& display)
{
    cDlyCanDlg waitBox("Connecting", "Attempting to connect to IED, please wait", display.parent);
    if (!isDialUp(device))
        return connection.Connect(eConnectMode::Network, display.statusPane, device.GetIPAddressText(), &waitBox);
    const eConnectMode mode = device.linkType == SerialLink ? eConnectMode::Serial : eConnectMode::Modem;
    return connection.Connect(mode, display.statusPane, device.phoneNumber, &waitBox);
}

std::optional<cIEDDef> connectThroughDevice(const cIEDDef& device)
{
    cIEDDef through;
    if (!device.connectThrough.isEmpty() && through.ReadFromRegistry(device.connectThrough))
        return through;
    prompts::warn("'Connect Through' IED is blank. Please choose one before connecting.");
    return std::nullopt;
}

} // namespace zek::bridgedeck
