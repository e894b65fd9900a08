// The listing of a whole configuration: each section, channel group, element, function, meter group and the trend,
// with the values of the fields that its grid section binds.
#pragma once

#include "console_framework/ui/printing/bridgedeck_print.h"

#include "config_model/rules/class_table.h"

#include <functional>

namespace zek::voran {
class CFiler;
class CVoranCfg;
} // namespace zek::voran

namespace zek::cfgedit {

class cGridSection;

/// The section that binds the fields of a class; null for none.
using SectionOf = std::function<cGridSection*(voran::eVoranCfgClass)>;

/// Frequency functions, PMU and continuous-recording definitions are left out.
QList<keelson::TextTable> configurationListing(voran::CVoranCfg& configuration, const SectionOf& sectionOf);

/// The tables that list one object's fields, in the order of its section.
QList<keelson::TextTable> objectTables(voran::CFiler& object, cGridSection& section);

} // namespace zek::cfgedit
