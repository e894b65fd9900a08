// The request for the identity of the recorder's settings, which two services make.
#pragma once

#include "device_comms/link/message.h"
#include "device_comms/link/requests.h"
#include "platform/core/wait.h"

namespace zek::linkwell {

/// The request's only word.
inline constexpr std::uint16_t presentSettings = 1;

} // namespace zek::linkwell
