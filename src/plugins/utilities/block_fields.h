// The fields of each settings block that a utility page sends, for laying the user's edits over a fresh read.
#pragma once

#include "console_framework/core/unit_ident.h"
#include "device_comms/blocks/settings_blocks.h"
#include "plugins/utilities/edited_fields.h"

#include <QString>

#include <array>

namespace zek::toolhall {

class cCommPort;
class cNotify;

/// The password of each level, View, Change and Service; empty for none.
using PasswordTexts = std::array<QString, 3>;

template <>
const cBlockFields<keelson::sUnitIdent>& blockFields();
template <>
const cBlockFields<linkwell::sICRecTrendParams>& blockFields();
template <>
const cBlockFields<linkwell::sTimeCoord>& blockFields();
template <>
const cBlockFields<PasswordTexts>& blockFields();
template <>
const cBlockFields<cCommPort>& blockFields();
template <>
const cBlockFields<cNotify>& blockFields();

} // namespace zek::toolhall
