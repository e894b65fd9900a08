// The short names under which meter channels are shown.
#pragma once

#include <QString>

namespace zek::linkwell {

/// Such as "Feeder:IaHar:3" for "Feeder:Ia:3:Har". A name without a known quantity stays as it is.
QString shortMeterName(const QString& longName);

} // namespace zek::linkwell
