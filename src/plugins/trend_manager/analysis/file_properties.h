// What the properties window tells of one trend or trend-event file.
#pragma once

#include "plugins/trend_manager/model/trend_file.h"

#include <QStringList>

namespace zek::drifter {

struct FileProperty {
    QString caption;
    QString text;
};

/// In the order of the window: "IsLocal", "IsRemote", "Local Filename", "Record Type", ... "WeekDay".
std::vector<FileProperty> fileProperties(const TrendFile& file);
/// "Trend File Properties" or "Event File Properties".
QString propertiesCaption(const TrendFile& file);
/// "Avg" for 2, "Damped" for 0; the number for an option that has none.
QString optionChoice(std::uint16_t option);
/// "2008-08-12-09:15:02".
QString analysisTime(LocalSeconds time);
/// The local path, or the identifier as "48a0d280 1a2b 0005 03 22".
QString fileItemText(const TrendFile& file);

} // namespace zek::drifter
