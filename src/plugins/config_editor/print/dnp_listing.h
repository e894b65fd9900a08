// The DNP3 points that a recorder with this configuration reports, as headings and tables for printing.
#pragma once

#include "console_framework/ui/printing/bridgedeck_print.h"

namespace zek::voran {
class CIdCfg;
class CVoranCfg;
} // namespace zek::voran

namespace zek::cfgedit {

/// `identification` decides the settings version; it may be an edited copy of the configuration's own.
QList<keelson::TextTable> dnpListing(const voran::CVoranCfg& configuration, const voran::CIdCfg& identification);

} // namespace zek::cfgedit
