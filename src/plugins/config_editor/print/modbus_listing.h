// The Modbus coils, inputs and registers that a recorder with this configuration serves, as tables for printing.
#pragma once

#include "console_framework/ui/printing/bridgedeck_print.h"

namespace zek::voran {
class CIdCfg;
class CVoranCfg;
} // namespace zek::voran

namespace zek::cfgedit {

/// `identification` decides the settings version and the banks; it may be an edited copy of the configuration's own.
QList<keelson::TextTable> modbusListing(const voran::CVoranCfg& configuration, const voran::CIdCfg& identification);

} // namespace zek::cfgedit
