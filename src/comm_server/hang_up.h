// Hanging up a dial-up link without holding up the server.
#pragma once

#include "platform/net/dial_up.h"

#include <functional>

class QObject;

namespace zek::skiffer {

/// Calls `then` when the line is free, or after 3 s, unless `context` is gone by then.
void hangUp(const net::DialUpLink& link, QObject* context, const std::function<void()>& then);

} // namespace zek::skiffer
