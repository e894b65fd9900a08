// The eight cells of an action block, which every detector of the tables ends with.
#pragma once

#include "config_model/fields/action_block.h"
#include "plugins/config_editor/cells/grid_section.h"

#include <functional>

namespace zek::cfgedit {

/// Finds the block in a model object; null when the object has none.
using ActionBlockOf = std::function<voran::CActionBlock*(voran::CFiler& model)>;

/// Appends the cells under the member name `key` ("H_MAG_A"), with the group caption on the first, control ids from
/// `firstControl` on (1 for all when `sameControl`) and `flags` on each, then links every action to the log flag.
/// The fields are named `key` + ".enable" and the like.
void CreateABGridEntries(cGridSection& section, const QString& key, const ActionBlockOf& block, unsigned groupCaption,
                         int firstControl, unsigned flags = GridBlock, bool sameControl = false);
QString actionField(const QString& key, const char* field);

} // namespace zek::cfgedit
