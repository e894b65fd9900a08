// How the reference cells find the functions of a configuration.
#pragma once

#include "config_model/rules/types_table.h"
#include "plugins/config_editor/cells/cell_bits.h"

#include <QStringList>

#include <vector>

namespace zek::voran {
class CFiler;
class CPhasor;
class cVoranDspCfg;
} // namespace zek::voran

namespace zek::cfgedit {

/// The channel group that the model object is, or belongs to.
voran::cVoranDspCfg* groupOf(voran::CFiler& model);
/// The functions of the group that meet the mask, in scan order.
std::vector<voran::CPhasor*> scanGroup(const voran::cVoranDspCfg& group, voran::TypeFlags mask);
/// Whether the group owns the function, as opposed to a working copy of it.
bool isListed(const voran::CPhasor& function);
/// The function that the model object stands for in its group: itself, or the original of a working copy.
const voran::CPhasor* originalOf(const voran::CPhasor& function);
/// Whether the model may take the candidate as an input: a function of its own class only with a lower number.
bool mayFeed(const voran::CPhasor& candidate, const voran::CFiler& model);

/// A reference cell's choices: the names of its candidates, in their order, then the unassigned text.
template <typename Candidates>
QStringList choicesOf(const Candidates& candidates)
{
    QStringList names;
    for (const auto& candidate : candidates)
        names.append(candidate.name);
    names.append(cell_text::unassigned);
    return names;
}

} // namespace zek::cfgedit
