// How the recorder calls out when it makes a new recording: by modem or over the network, how often it retries, and
// from which priority on.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/filer/filer_section.h"
#include "config_model/filer/value_text.h"
#include "device_comms/blocks/settings_blocks.h"
#include "device_comms/link/message.h"
#include "device_comms/results.h"

#include <QString>

#include <optional>

namespace zek::keelson {
class cPlugInDocument;
}

namespace zek::toolhall {

class cNotify : public voran::CFiler {
public:
    enum Mode { DoNotConnect = 0, Modem = 1, Lan = 2, InternalModem = 3 };
    static constexpr int classNumber = 5;
    /// The characters of the phone number that the recorder's field holds.
    static constexpr int phoneWidth = 32;

    explicit cNotify(voran::cFilerContainer* owner = nullptr) : CFiler(owner) {}
    /// Copies the settings and keeps its own owner.
    cNotify& operator=(const cNotify& other);
    cNotify(const cNotify& other) = default;

    int GetClass() const override { return classNumber; }

    void FromNotifyInfo(const linkwell::sNotifyInfo& info);
    void ToNotifyInfo(linkwell::sNotifyInfo& info) const;
    bool IsChanged(const cNotify& other) const;

    /// The section "NOTIFY" of the utilities backup; it lives as long as the program.
    static const voran::CFilerSection& CreateFilerSection();

    /// 145 without a service, 130 without a connection, else the recorder's answer. With `AccessCheck::Skip` no
    /// password is asked for.
    linkwell::Result ReadFromIED(keelson::cPlugInDocument* document);
    linkwell::Result WriteToIED(keelson::cPlugInDocument* document,
                                linkwell::AccessCheck access = linkwell::AccessCheck::Apply);

    QString phoneNumber;
    voran::uIPAddress ipAddress;
    /// The recorder's own text of an address that does not read whole as four numbers of 0 to 255 (`ipAddress` is
    /// then 0); it goes back as it came until the user gives an address. Empty for one that reads whole.
    QString unreadAddress;
    int connectionMode = DoNotConnect;
    int redialInterval = 0;
    int maxAttempts = 0;
    int newRecordFlag = 0;
    int minPriority = 0;
};

/// What of the recorder's ports bears on notification.
struct NotifyPorts {
    bool modem = false;          ///< port 2 has a modem
    bool modemInstalled = false; ///< an internal modem
    bool lanInstalled = false;
    int pmuMode = 0; ///< 1 the internal modem, 2 port 2
};

/// The dotted text of an address whose first octet is the most significant byte; 0 for a text of fewer than four
/// parts.
std::uint32_t parseAddress(const QString& text);
/// The address when the text is exactly four numbers of 0 to 255 as `addressText` writes them.
std::optional<std::uint32_t> parseWholeAddress(const QString& text);
QString addressText(std::uint32_t address);

} // namespace zek::toolhall
