// What a recorder tells about itself, read over a link that is made for the purpose.
#pragma once

#include "console/links/dialling.h"
#include "console_framework/core/unit_ident.h"

namespace zek::bridgedeck {

struct DeviceReport {
    /// Connects as `device` describes, reads and disconnects. Nothing when the recorder cannot be reached or read.
    static std::optional<DeviceReport> read(const keelson::cIEDDef& device, const LinkDisplay& display);

    /// Everything but the name.
    void applyTo(keelson::cIEDDef& device) const;

    keelson::sUnitIdent unit;
    int commVersion = 0;
    std::optional<std::uint32_t> ipAddress;
    std::optional<bool> hasPmuModule;
};

} // namespace zek::bridgedeck
