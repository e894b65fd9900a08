#include "console/links/device_link.h"

#include "console/links/comm_versions.h"
#include "console/links/connect_through.h"
#include "console/links/cooperative_group.h"
#include "console/settings/console_settings.h"
#include "console/system_doc.h"
#include "device_comms/link/answer_wait.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"

#include <cstring>

namespace zek::bridgedeck {

using namespace keelson;

namespace {
constexpr std::uint16_t storageFailureFlag = 1;
}

DeviceLink::DeviceLink() : m_commVersionLimit(GetCommVersionLimit()) {}

DeviceLink::~DeviceLink() = default;

bool DeviceLink::open(cIEDDef& device, const LinkDisplay& display)
{
    const std::optional<cIEDDef> path = device.generation == CooperativeGroup ? connectThroughDevice(device) : device;
    if (!path)
        return false;
    if (path->linkType == ConnectThroughLink) {
        m_connectThrough = ConnectThrough::open(*path, display, "logon");
        if (!m_connectThrough)
            return false;
    }
    if (!establish(device, *path, display))
        close();
    return isOpen();
}

bool DeviceLink::establish(cIEDDef& device, const cIEDDef& path, const LinkDisplay& display)
{
    m_connection = std::make_unique<linkwell::cIEDConnection>(device.name);
    // Skiffer's reason goes into the one box that tells of the failure.
    m_connection->ShowServerErrors(false);
    if (!dial(*m_connection, path, display)) {
        QString reason = m_connection->LastServerError();
        if (reason.startsWith("ERROR;"))
            reason.remove(0, int(std::strlen("ERROR;")));
        prompts::warn(format("Could not connect to IED %s", device.name) +
                      (reason.isEmpty() ? QString() : "\n\nCommunications Server returned error\n" + reason));
        return false;
    }
    cSystemDoc& document = cSystemDoc::get();
    document.SetConnected(true);

    sIED_Identification identification;
    const int unansweredBefore = linkwell::cCommBase::UnansweredCount();
    linkwell::Result identified = linkwell::result::Ok;
    bool cancelled = false;
    {
        // A silent recorder keeps the connect waiting for as long as a request may take: the window counts it, and
        // its Cancel gives the connect up. Nothing was asked to change, so nothing is in doubt.
        linkwell::cAnswerWait wait(display.parent, format("Connecting to %s", device.name),
                                   "Getting IED Identification", linkwell::cAnswerWait::Shown::OnceNoticed);
        identified = m_connection->GetIED_Identification(identification);
        cancelled =
            identified == linkwell::result::Cancelled || (identified != linkwell::result::Ok && wait.isCancelled());
        wait.end();
    }
    if (identified != linkwell::result::Ok) {
        // Skiffer reached the recorder's port, but the recorder itself is silent.
        if (!cancelled && linkwell::cCommBase::UnansweredCount() != unansweredBefore)
            prompts::warn(format("Could not connect to IED %s\n\nThe IED did not answer.", device.name));
        return false;
    }
    document.SetIED_Identification(identification);
    if (!isAcceptable(device, identification))
        return false;
    if (device.generation != CooperativeGroup)
        return true;

    const bool usable = setUpCooperativeGroup(device, path, *m_connection, identification.commVersion);
    document.mCurrentIED = document.mActiveIED = device;
    return usable;
}

bool DeviceLink::isAcceptable(const cIEDDef& device, const sIED_Identification& identification) const
{
    const int version = identification.commVersion;
    if (version > m_commVersionLimit) {
        prompts::error(format("This firmware installed on %s requires a later version\n"
                              "of Bridgedeck than this one.  Contact Tarnwick to request\n"
                              "an update (CommVersion %d, Supported %d). ",
                              device.name, version, m_commVersionLimit),
                       "Incompatible Comm Version");
        return false;
    }
    if (device.generation == CooperativeGroup && version < comm_version::Routes) {
        prompts::error("This VORAN does not support Cooperative Mode.", "Unsupported Feature");
        return false;
    }
    if (version >= comm_version::FirstR3 && (identification.statusFlags & storageFailureFlag)) {
        prompts::error("VORAN is reporting a storage media failure.\nPlease refer to the User Manual for instructions.",
                       "Storage Media Failure");
        return false;
    }
    return true;
}

void DeviceLink::close()
{
    // Destroying a connection disconnects it.
    m_connection.reset();
    m_connectThrough.reset();
    cSystemDoc::get().SetConnected(false);
}

} // namespace zek::bridgedeck
