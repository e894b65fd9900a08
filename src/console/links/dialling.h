// Making a link in the way that a device definition describes.
#pragma once

#include "console_framework/core/ied_def.h"

class QLabel;
class QWidget;

namespace zek::linkwell {
class cIEDConnection;
}

namespace zek::bridgedeck {

/// Where an attempt to connect shows itself.
struct LinkDisplay {
    QWidget* parent = nullptr;
    QLabel* statusPane = nullptr;
};

bool isDialUp(const keelson::cIEDDef& device);

/// Shows the wait box for as long as the attempt runs.
bool dial(linkwell::cIEDConnection& connection, const keelson::cIEDDef& device, const LinkDisplay& display);

/// The definition that the device's connect-through field names. Tells the user when there is none.
std::optional<keelson::cIEDDef> connectThroughDevice(const keelson::cIEDDef& device);

} // namespace zek::bridgedeck
