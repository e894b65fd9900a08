// The request for the identity of the recorder's settings, which two services make.
#pragma once

#include "device_comms/link/message.h"
#include "platform/core/wait.h"

namespace zek::linkwell {

inline constexpr sPBReadFromIED pbGetSettingsInfo{"CNFG", "GSIN", "GSIN", 162, 20s, "Getting Settings Info"};
/// The request's only word.
inline constexpr std::uint16_t presentSettings = 1;

} // namespace zek::linkwell
