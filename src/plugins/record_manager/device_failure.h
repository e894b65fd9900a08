// Tells the user that a request to the recorder failed, and why.
#pragma once

#include "device_comms/results.h"

#include <QString>

namespace zek::stackroom {

/// `what` says what could not be done; the reason follows it on a line of its own.
void showDeviceFailure(const QString& what, linkwell::Result failure);
/// A request that got no answer, which the recorder may have carried out all the same.
void showUnconfirmed(const QString& text);
/// A read-back that found such a request carried out.
void showConfirmed(const QString& text);

} // namespace zek::stackroom
