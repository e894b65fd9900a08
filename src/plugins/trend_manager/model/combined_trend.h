// The linked trend record that shows several days of trend files as one record in the viewer.
#pragma once

#include "plugins/trend_manager/model/trend_file.h"

#include <QString>

#include <optional>
#include <vector>

namespace zek::drifter {

struct DateRange;

/// Its from and to, as local days since 1899-12-30.
std::pair<double, double> combinedPeriodOf(const DateRange& range);

/// Writes the record of the files that have a local copy, in the given order, under a new name in `folder`, and
/// gives its path. Reports why when there is nothing to show or the record cannot be written, and then leaves
/// nothing behind.
std::optional<QString> writeCombinedTrend(const QString& folder, const std::vector<TrendFile*>& files,
                                          const DateRange& range);

} // namespace zek::drifter
